#include "app/status_strip.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/app_state.h"
#include "app/editor.h"
#include "resources/contrast.h"
#include "resources/font_registry.h"
#include "resources/settings_entry.h"
#include "toolkit/core/screen_session.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/static_text.h"

namespace app {

namespace {

// The selected role, or the one that is selected when the editor is built.
resources::ColorRole SelectedRole(const AppState& app) {
    if (app.roleList != nullptr && app.roleList->selectedText() != nullptr) {
        if (auto role = RoleForLabel(app.roleList->selectedText())) return *role;
    }
    return resources::RoleAtListPosition(app.savedSelection).role;
}

// The text keeps as far from the strip's right end as from its left.
constexpr int kMargin = 2;
constexpr const char* kGap = "     ";

// The room from the text's start to the strip's right end.
int TextRoom(const toolkit::StaticText& text) {
    const toolkit::Window* strip = text.parent;
    return strip == nullptr ? 0 : strip->x + strip->width - text.x - kMargin;
}

std::string Label(resources::ColorRole role) {
    return std::string(resources::RoleInfo(role).label);
}

// All the text depends on, besides the fonts of the session.
struct StripInputs {
    resources::ColorRole role;
    resources::ColorScheme scheme;
    uint8_t mode;
    int width;
    bool operator==(const StripInputs&) const = default;
};

StripInputs CurrentInputs(int width) {
    const AppState& app = TheAppState();
    return {SelectedRole(app), app.liveScheme(), app.currentMode, width};
}

// What the status strip says: the selected role with its value and the colour it shows
// ("Desktop: 3 (#00AAAA)", "Desktop: 0xF800 (#FF0000)" in the 64K modes), then the first text
// that its background makes unreadable ("Menu Text on Menu: 1.2:1"), if any. When both do not
// fit in the width of the regular font, the value and then the role are left out.
std::string StripText(const StripInputs& in) {
    const uint16_t value = in.scheme[in.role];
    const platform::Rgb rgb = resources::ShownColour(value, in.mode);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer,
                  resources::IsDirectColourMode(in.mode) ? ": 0x%04X (#%02X%02X%02X)"
                                                         : ": %u (#%02X%02X%02X)",
                  unsigned{value}, unsigned{rgb.r}, unsigned{rgb.g}, unsigned{rgb.b});
    const std::string named = Label(in.role) + buffer;
    const std::optional<resources::RatedPair> unreadable =
        resources::FirstFailingPair(in.scheme, in.mode);
    if (!unreadable) return named;
    std::snprintf(buffer, sizeof buffer, ": %.1f:1", unreadable->rating.ratio);
    const std::string warning =
        Label(unreadable->pair.text) + " on " + Label(unreadable->pair.background) + buffer;
    // Long labels do not fit one line together: the value goes first, then the role, which
    // the role list shows anyway; the warning is what the user must not miss.
    const std::string texts[] = {named + kGap + warning, Label(in.role) + kGap + warning, warning};
    toolkit::SelectRegularFont();
    const resources::FontRegistry& fonts = resources::TheFontRegistry();
    for (const std::string& text : texts) {
        if (fonts.textWidth(text.c_str(), static_cast<int>(text.size())) <= in.width) return text;
    }
    return warning;
}

// The last text with what it came from: every event pass asks for it, and it changes only with
// a selection, a colour or a mode.
struct KeptText {
    StripInputs inputs;
    std::string text;
};
std::optional<KeptText> kept;

const std::string& Keep(const StripInputs& inputs) {
    kept = KeptText{inputs, StripText(inputs)};
    return kept->text;
}

const std::string& KeptOrNew(const StripInputs& inputs) {
    return kept && kept->inputs == inputs ? kept->text : Keep(inputs);
}

// Puts text on the strip without drawing; false when it was there already.
bool Fill(toolkit::StaticText& strip, const std::string& text) {
    const char* shown = strip.Line(0);
    if (shown != nullptr && text == shown) return false;
    strip.SetLines(text.c_str());
    return true;
}

}  // namespace

bool fillStatusStrip(toolkit::StaticText& strip) {
    // A new strip comes with a new session, whose fonts may measure the text differently.
    return Fill(strip, Keep(CurrentInputs(TextRoom(strip))));
}

void updateStatusStrip() {
    toolkit::StaticText* strip = TheAppState().stripText;
    // The strip repaints its background under the new text.
    if (strip != nullptr && Fill(*strip, KeptOrNew(CurrentInputs(TextRoom(*strip)))) &&
        strip->parent != nullptr) {
        strip->parent->Draw();
    }
}

}  // namespace app
