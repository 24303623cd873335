#include "toolkit/widgets/radio_group.h"

#include "toolkit/widgets/toggle_control.h"

namespace toolkit {

RadioGroup::RadioGroup(Window* parent, int x, int y) : Window(parent, x, y, 0, 0, nullptr) {}

void RadioGroup::HandleEvent() {
    Window::HandleEvent();
    // A press or a hot key focuses a button before it posts, so a Command from the group
    // always comes from its focused child.
    Control* chosen = GetFocusChild();
    if (chosen == nullptr || !chosen->WasCommanded()) return;
    for (Control* c = Children().First(); c != nullptr; c = c->next) {
        auto* button = dynamic_cast<ToggleControl*>(c);
        if (c == chosen || button == nullptr || button->checked == 0) continue;
        button->checked = 0;
        button->Draw();
    }
}

}  // namespace toolkit
