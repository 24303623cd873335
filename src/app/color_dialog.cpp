/*
 * Lets the user pick a new colour for one 16-bit slot in a modal dialog, either from a grid of
 * palette cells or, in the direct-colour modes, from three number fields and a painted colour
 * area. Both dialogs take the same path: open a centred window, add the controls, show it, then
 * run pumpOnce in a loop of their own and poll the controls until a choice or Cancel. The window
 * is taken down before ShowChoice redraws everything and marks the scheme changed. Creating a
 * window or control can yield null, so the pointers are tested before use.
 */
#include "app/color_dialog.h"

#include <array>
#include <new>

#include "app/app_state.h"
#include "app/color_field.h"
#include "app/display_cycle.h"
#include "platform/keys.h"
#include "platform/kit.h"
#include "resources/contrast.h"
#include "resources/settings_entry.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/frame_window.h"
#include "toolkit/widgets/color_button.h"
#include "toolkit/widgets/push_button.h"
#include "toolkit/widgets/spin_field.h"

namespace app {

namespace {

constexpr const char* kTitle = "Color Selection";

constexpr int kCellsPerRow = 16;
// Sixteen cells at this pitch span 400 pixels, which with 10 on either side makes kPaletteWidth,
// so these values change together.
constexpr int kCellPitch = 25;
constexpr int kCellSize = 20;
constexpr int kGridLeft = 10;
constexpr int kGridTop = 35;
constexpr int kPaletteWidth = 420;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 24;

// The colour area covers 10 to 265 across and 35 to 290 down inside the window, which leaves room
// for the number fields at x 286 and the buttons at y 306.
constexpr int kRgbWidth = 356;
constexpr int kRgbHeight = 336;

using Cells = std::array<toolkit::ColorButton*, 256>;

// What a pass of the palette dialog's loop decided.
enum class PaletteOutcome { kGoOn, kCancelled, kChosen };

// Where an arrow key takes the focus from cell `from` (-1 = no cell focused): a cell index,
// kToCancel, or kStay for another key.
constexpr int kToCancel = -1;
constexpr int kStay = -2;

// With no cell focused, Up enters at column 8 of the last row (248 of 256) and Down at column 8 of
// the first, while Left and Right enter at the last and the first cell. A step off the grid leads
// to Cancel; 16 cells make a single row, so there Up and Down go from a cell straight to Cancel.
// Left and Right run on across row ends: from 16, Left goes to 15.
int ArrowTarget(uint8_t scan, int from, int count) {
    switch (scan) {
        case keys::kScanUp:
            if (from < 0) return count - 8;
            return from < kCellsPerRow ? kToCancel : from - kCellsPerRow;
        case keys::kScanDown:
            if (from < 0) return 8;
            return from < count - kCellsPerRow ? from + kCellsPerRow : kToCancel;
        case keys::kScanLeft:
            if (from < 0) return count - 1;
            return from == 0 ? kToCancel : from - 1;
        case keys::kScanRight:
            if (from < 0) return 0;
            return from < count - 1 ? from + 1 : kToCancel;
        default:
            return kStay;
    }
}

// Returns null when memory runs out. The y position is worked out from the dialog's height at this
// moment, 30 pixels above its lower edge.
toolkit::PushButton* AddButton(toolkit::FrameWindow* dialog, int x, const char* caption,
                               uint8_t hotChar) {
    auto* button = new (std::nothrow)
        toolkit::PushButton(dialog, x, dialog->height - 30, kButtonWidth, kButtonHeight, caption);
    if (button != nullptr) button->hotChar = hotChar;
    return button;
}

// Returns null when memory runs out. The window is centred before it is handed back because
// BuildRgbControls takes screen coordinates from its position.
toolkit::FrameWindow* OpenDialog(int width, int height, uint16_t flags) {
    auto* dialog = new (std::nothrow)
        toolkit::FrameWindow(TheAppState().editorWindow, 0, 0, width, height, kTitle, flags);
    if (dialog == nullptr) return nullptr;
    dialog->CentreHorizontally();
    dialog->CentreVertically();
    return dialog;
}

// The controls were created with this window as their parent and are not deleted one by one, so
// whatever is needed from them must be read before this call.
void CloseDialog(toolkit::FrameWindow* dialog) {
    dialog->Hide();
    delete dialog;
}

// Every window shows the new colour at once.
void ShowChoice() {
    redrawAll();
    TheAppState().changed = 1;
}

// Cancel is asked first, so it wins over a cell commanded in the same pass. The first commanded
// cell is written to slot at once; after that the scan goes on only to find the focused cell for
// the arrow keys.
PaletteOutcome PalettePass(toolkit::FrameWindow& dialog, toolkit::PushButton* cancel,
                           const Cells& cells, int count, uint16_t& slot) {
    pumpOnce();
    if (cancel != nullptr && cancel->WasCommanded()) return PaletteOutcome::kCancelled;
    PaletteOutcome outcome = PaletteOutcome::kGoOn;
    int focused = -1;
    for (int i = 0; i < count; ++i) {
        if (cells[i] == nullptr) continue;
        if (outcome == PaletteOutcome::kGoOn && cells[i]->WasCommanded()) {
            slot = static_cast<uint16_t>(i);
            outcome = PaletteOutcome::kChosen;
        }
        if (cells[i]->focusState != 0) focused = i;
    }
    // The scan code is that of the key pumpOnce has just read, and 0 without one, which gives
    // kStay. Both special results are negative, so the test for target >= 0 keeps them from being
    // used as an index.
    const int target = ArrowTarget(TheAppState().lastScanCode, focused, count);
    if (target == kToCancel && cancel != nullptr) {
        dialog.SetFocusChild(cancel);
    } else if (target >= 0 && cells[target] != nullptr) {
        dialog.SetFocusChild(cells[target]);
    }
    return outcome;
}

// Black or white, whichever stands out more on cell i: the keyboard cursor and the mark of the
// current colour are drawn in it, so both show on every cell.
uint16_t ContrastingIndex(uint16_t i, unsigned mode) {
    constexpr uint16_t kBlack = 0, kWhite = 15;
    const platform::Rgb face = resources::ShownColour(i, mode);
    // Equal ratios give black.
    return resources::ContrastRatio(face, resources::ShownColour(kBlack, mode)) >=
                   resources::ContrastRatio(face, resources::ShownColour(kWhite, mode))
               ? kBlack
               : kWhite;
}

// The cell showing the slot's colour is marked and has the keyboard cursor.
void MarkCurrentCell(toolkit::FrameWindow& dialog, const Cells& cells, int count, uint16_t value) {
    const unsigned mode = TheAppState().currentMode;
    for (int i = 0; i < count; ++i) {
        if (cells[i] != nullptr) {
            cells[i]->markColour = ContrastingIndex(static_cast<uint16_t>(i), mode);
        }
    }
    // The kit shows a value beyond the palette as the value's low bits.
    toolkit::ColorButton* current = cells[value % count];
    // A slot value of 200 among 16 cells picks cell 8, so the index is in range for every value;
    // the cell itself can still be null.
    if (current == nullptr) return;
    current->marked = true;
    dialog.SetFocusChild(current);
}

struct RgbDialog {
    toolkit::FrameWindow* window = nullptr;
    std::array<toolkit::SpinField*, 3> fields{};  // red, green, blue
    toolkit::ColorButton* sample = nullptr;
    toolkit::PushButton* ok = nullptr;
    toolkit::PushButton* cancel = nullptr;
    int fieldLeft = 0;
    int fieldTop = 0;
};

void BuildRgbControls(RgbDialog& d) {
    static constexpr std::array<const char*, 3> kCaptions{
        "\x7f"
        "R",
        "\x7f"
        "G",
        "\x7f"
        "B"};
    static constexpr std::array<int, 3> kSteps{8, 4, 8};  // the 5-6-5 resolution
    const int right = d.window->width - 70;
    for (size_t i = 0; i < d.fields.size(); ++i) {
        d.fields[i] = new (std::nothrow)
            toolkit::SpinField(d.window, right, 70 + 25 * static_cast<int>(i), 40, kCaptions[i]);
        if (d.fields[i] != nullptr) d.fields[i]->SetRange(0, 255, kSteps[i]);
    }
    d.sample = new (std::nothrow) toolkit::ColorButton(d.window, right, 40, 58, 24, "Sample");
    if (d.sample != nullptr) d.sample->SetDisabled(1);
    // In the 356-pixel window OK covers 98 to 172 and Cancel 183 to 257: two buttons of 75 with 10
    // between them.
    d.ok = AddButton(d.window, (d.window->width - 160) / 2, "OK", keys::kEnter);
    if (d.ok != nullptr) d.ok->hotScan = keys::kScanF10;
    d.cancel = AddButton(d.window, d.window->width / 2 + 5, "Cancel", keys::kEsc);
    // These are screen coordinates taken once. DrawColourField paints at them and InField compares
    // the mouse with them, so the window must not move while it is open; hence kFlagNoDrag in
    // chooseRgbColor.
    d.fieldLeft = d.window->x + 10;
    d.fieldTop = d.window->y + 35;
}

// The first call comes before the window is shown and only sets the colours; calls from the loop
// also draw.
void ShowSample(const RgbDialog& d, uint16_t value, bool draw) {
    if (d.sample == nullptr) return;
    d.sample->setColours(value, value, value, 0, value);
    if (draw) d.sample->Draw();
}

void SetFields(const RgbDialog& d, const std::array<uint8_t, 3>& rgb) {
    for (size_t i = 0; i < d.fields.size(); ++i) {
        if (d.fields[i] != nullptr) d.fields[i]->SetValue(rgb[i]);
    }
}

bool InField(const RgbDialog& d, int x, int y) {
    return x >= d.fieldLeft && x <= d.fieldLeft + kColourFieldSize - 1 && y >= d.fieldTop &&
           y <= d.fieldTop + kColourFieldSize - 1;
}

}  // namespace

void chooseColor(uint16_t& slot) {
    const AppState& app = TheAppState();
    if (resources::IsDirectColourMode(app.currentMode)) {
        chooseRgbColor(slot);
        return;
    }
    const int count = resources::IsSixteenColourMode(app.currentMode) ? 16 : 256;
    // The height is 95 for the single row of 16 cells and 470 for the 16 rows of 256.
    toolkit::FrameWindow* dialog =
        OpenDialog(kPaletteWidth, count / kCellsPerRow * kCellPitch + 70, 0);
    if (dialog == nullptr) return;
    toolkit::PushButton* cancel =
        AddButton(dialog, (dialog->width - kButtonWidth) / 2, "Cancel", keys::kEsc);
    Cells cells{};
    for (int i = 0; i < count; ++i) {
        const int row = i / kCellsPerRow;
        const int column = i % kCellsPerRow;
        cells[i] = new (std::nothrow)
            toolkit::ColorButton(dialog, column * kCellPitch + kGridLeft,
                                 row * kCellPitch + kGridTop, kCellSize, kCellSize, "*");
        const auto index = static_cast<uint16_t>(i);
        if (cells[i] != nullptr) cells[i]->setColours(index, index, index, index, 0);
    }
    MarkCurrentCell(*dialog, cells, count, slot);
    dialog->Show();
    PaletteOutcome outcome = PaletteOutcome::kGoOn;
    while (outcome == PaletteOutcome::kGoOn) {
        outcome = PalettePass(*dialog, cancel, cells, count, slot);
    }
    CloseDialog(dialog);
    pumpOnce();
    if (outcome == PaletteOutcome::kChosen) ShowChoice();
}

void chooseRgbColor(uint16_t& slot) {
    // The loop works on this copy and the slot is written on OK alone, so Cancel has nothing to
    // undo.
    uint16_t value = slot;
    RgbDialog d;
    d.window = OpenDialog(kRgbWidth, kRgbHeight, toolkit::kFlagNoDrag);
    if (d.window == nullptr) return;
    BuildRgbControls(d);
    ShowSample(d, value, false);
    std::array<uint8_t, 3> rgb{};
    kit::SplitDirectColour(value, rgb[0], rgb[1], rgb[2]);
    // The fields start with the numbers held in rgb, so the loop sees a difference only once the
    // user has changed one.
    SetFields(d, rgb);
    d.window->Show();
    // Painted after Show because it goes straight onto the screen and is not a control the window
    // draws.
    DrawColourField(d.fieldLeft, d.fieldTop);

    const toolkit::EventRecord& event = toolkit::TheEventRecord();
    int pickX = -1;
    int pickY = -1;
    bool chosen = false;
    for (;;) {
        pumpOnce();
        bool marked = false;
        bool blueChanged = false;
        for (size_t i = 0; i < d.fields.size(); ++i) {
            if (d.fields[i] == nullptr) continue;
            // The typed text counts as soon as it is there, so Enter confirms what is shown.
            const int32_t typed = d.fields[i]->GetValue();
            if (typed == rgb[i]) continue;
            rgb[i] = static_cast<uint8_t>(typed);
            marked = true;
            // Blue is the last field, so no later one can clear the flag. A change to blue holds
            // back picking for this pass.
            blueChanged = i == 2;
        }
        // A fresh press always picks, but a held button picks only away from the last picked
        // point, so a resting mouse does not overwrite numbers being typed.
        const bool moved = event.mouseX != pickX || event.mouseY != pickY;
        const bool picking = event.mouseState == toolkit::kMouseLeftDown ||
                             (event.mouseState == toolkit::kMouseLeftHeld && moved);
        if (!blueChanged && picking && InField(d, event.mouseX, event.mouseY)) {
            pickX = event.mouseX;
            pickY = event.mouseY;
            // The pointer is hidden first, or its own pixels could be read in place of the colour
            // under it.
            toolkit::HideMouse();
            const auto pixel = static_cast<uint16_t>(kit::ReadPixel(pickX, pickY));
            toolkit::ShowMouse();
            kit::SplitDirectColour(pixel, rgb[0], rgb[1], rgb[2]);
            // Packed colours are compared, so picking a point of the colour already held does not
            // redraw the sample.
            if (kit::MakeDirectColour(rgb[0], rgb[1], rgb[2]) != value) marked = true;
            SetFields(d, rgb);
        }
        if (marked) {
            value = kit::MakeDirectColour(rgb[0], rgb[1], rgb[2]);
            ShowSample(d, value, true);
        }
        if (d.cancel != nullptr && d.cancel->WasCommanded()) break;
        if (d.ok != nullptr && d.ok->WasCommanded()) {
            slot = value;
            chosen = true;
            break;
        }
    }
    CloseDialog(d.window);
    if (chosen) ShowChoice();
}

}  // namespace app
