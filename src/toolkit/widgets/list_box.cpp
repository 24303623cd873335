/*
 * Combines a list view and a scroll bar into one control and passes nearly all work to the view,
 * which also draws and drives the bar. The queries read the view's focused row or scan its rows
 * for notifications of the current pass, so they belong after HandleEvent in that pass.
 */
#include "toolkit/widgets/list_box.h"

#include <new>

#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/screen_session.h"

namespace toolkit {

namespace {

constexpr int kScrollBarWidth = 15;

int BorderFor(uint16_t flags) {
    return (flags & kListThinBorder) ? 1 : 2;
}

}  // namespace

ListBox::ListBox(Window* parent, int x, int y, int width, int height, uint16_t flags,
                 const char* caption)
    : Window(parent, x, y, width, height, caption),
      scrollBar(nullptr),
      owner(nullptr),
      view(nullptr) {
    this->flags = flags;
    const int b = BorderFor(flags);
    // Created before the view, which takes the pointer and works without a bar when it is null.
    // With width 100 and border 2 the bar starts at 100 - 2 - 15 = 83.
    scrollBar = new (std::nothrow) ScrollBar(this, width - b - kScrollBarWidth, b, kScrollBarWidth,
                                             height - 2 * b, 0, 0, 0, nullptr);
    view = new (std::nothrow) ListView(this, 0, 0, width, height, flags, scrollBar);
    if (view == nullptr) FatalError(fatal::kListBoxView);
    // The box's own SetFocusChild never records a child, so the view has to be set this way.
    SetFocusChildQuietly(view);
}

ListBox::~ListBox() {
    // The view goes first: its items report their removal while being deleted, and the view then
    // still updates the bar's range.
    delete view;
    delete scrollBar;
}

void ListBox::SetFocusChild(Control*) {
    if (focusState == 0 && parent != nullptr) parent->SetFocusChild(this);
}

void ListBox::Draw() {
    view->Draw();
    DrawCaption(kCaptionAbove);
}

void ListBox::HandleEvent() {
    if (!active || disabled) return;
    // The focus rules run before the view, which ignores rows and keys while it is unfocused.
    CheckMousePress();
    CheckHotKey();
    view->HandleEvent();
    EventRecord& record = TheEventRecord();
    if (focusState != 0 && IsButtonPress()) record.mouseState = kMouseIdle;
}

void ListBox::Hide() {
    Window::Hide();
    if (parent != nullptr || owner == nullptr || owner->AsWindow() == nullptr) return;
    // Uncover redraws from the top of the tree; the owner's chain leads there.
    parent = owner->AsWindow();
    Uncover();
    // Left set, the parent would make the next Hide return before repainting.
    parent = nullptr;
}

void ListBox::FocusGained() {
    if (active) DrawCaption(kCaptionAbove);
    Window::FocusGained();
}

void ListBox::FocusLost() {
    Window::FocusLost();
    if (active) DrawCaption(kCaptionAbove);
}

ListItem* ListBox::addItem(const char* text, uint16_t itemFlags) {
    return new (std::nothrow) ListItem(view, text, itemFlags);
}

void ListBox::selectIndex(int n) {
    Control* item = view->Children().First();
    if (item == nullptr) return;
    // A zero or negative n selects the first item; n = 5 with three items selects the third.
    for (int i = 0; i < n && item->next != nullptr; ++i) item = item->next;
    view->SetFocusChild(item);
}

int ListBox::selectedIndex() const {
    const ListItem* current = view->currentItem();
    // 0 is also the first item's index, so it does not by itself mean an empty list.
    return current != nullptr ? current->index : 0;
}

const char* ListBox::selectedText() const {
    const ListItem* current = view->currentItem();
    return current != nullptr ? current->caption : nullptr;
}

const Control* ListBox::itemWhere(bool (Control::*notified)() const) const {
    for (const Control* c = view->Children().First(); c != nullptr; c = c->next) {
        if ((c->*notified)()) return c;
    }
    return nullptr;
}

const char* ListBox::commandedText() const {
    const Control* item = itemWhere(&Control::WasCommanded);
    // Also null for a clicked item without a text; wasItemCommanded tells the two cases apart.
    return item != nullptr ? item->caption : nullptr;
}

bool ListBox::wasItemCommanded() const {
    return itemWhere(&Control::WasCommanded) != nullptr;
}

const char* ListBox::activatedText() const {
    const Control* item = itemWhere(&Control::WasDoubleClicked);
    return item != nullptr ? item->caption : nullptr;
}

bool ListBox::wasItemActivated() const {
    return itemWhere(&Control::WasDoubleClicked) != nullptr;
}

bool ListBox::wasItemRightClicked() const {
    return itemWhere(&Control::WasRightClicked) != nullptr;
}

int ListBox::findByChar(int c, int hotKey) {
    return view->findByChar(c, hotKey);
}

int ListBox::findText(const char* text, int exact) {
    return view->findText(text, exact);
}

void ListBox::removeAll() {
    view->removeAll();
}

void ListBox::setWidth(int w) {
    // Nothing is redrawn here, and the rows keep their old width until the view's next layout.
    width = static_cast<int16_t>(w);
    view->width = static_cast<int16_t>(w);
    const int b = BorderFor(flags);
    if (scrollBar != nullptr) scrollBar->MoveTo(w - b - kScrollBarWidth, b);
}

void ListBox::setOwner(Control* control) {
    owner = control;
}

}  // namespace toolkit
