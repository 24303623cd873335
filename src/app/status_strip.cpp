#include "app/status_strip.h"

#include <cstdio>
#include <optional>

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

}  // namespace

std::string statusStripText(int width) {
    const AppState& app = TheAppState();
    const resources::ColorRole role = SelectedRole(app);
    const uint16_t value = app.liveScheme()[role];
    const platform::Rgb rgb = resources::ShownColour(value, app.currentMode);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer,
                  resources::IsDirectColourMode(app.currentMode) ? ": 0x%04X (#%02X%02X%02X)"
                                                                 : ": %u (#%02X%02X%02X)",
                  unsigned{value}, unsigned{rgb.r}, unsigned{rgb.g}, unsigned{rgb.b});
    const std::string named = Label(role) + buffer;
    const std::optional<resources::TextPair> unreadable =
        resources::FirstFailingPair(app.liveScheme(), app.currentMode);
    if (!unreadable) return named;
    const double ratio = resources::RatePair(app.liveScheme(), *unreadable, app.currentMode).ratio;
    std::snprintf(buffer, sizeof buffer, ": %.1f:1", ratio);
    const std::string warning =
        Label(unreadable->text) + " on " + Label(unreadable->background) + buffer;
    // Long labels do not fit one line together: the value goes first, then the role, which
    // the role list shows anyway; the warning is what the user must not miss.
    const std::string texts[] = {named + kGap + warning, Label(role) + kGap + warning, warning};
    toolkit::SelectRegularFont();
    const resources::FontRegistry& fonts = resources::TheFontRegistry();
    for (const std::string& text : texts) {
        if (fonts.textWidth(text.c_str(), static_cast<int>(text.size())) <= width) return text;
    }
    return warning;
}

bool fillStatusStrip(toolkit::StaticText& strip) {
    const std::string text = statusStripText(TextRoom(strip));
    const char* shown = strip.Line(0);
    if (shown != nullptr && text == shown) return false;
    strip.SetLines(text.c_str());
    return true;
}

void updateStatusStrip() {
    toolkit::StaticText* strip = TheAppState().stripText;
    // The strip repaints its background under the new text.
    if (strip != nullptr && fillStatusStrip(*strip) && strip->parent != nullptr) {
        strip->parent->Draw();
    }
}

}  // namespace app
