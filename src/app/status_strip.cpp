#include "app/status_strip.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "app/app_state.h"
#include "app/editor.h"
#include "resources/contrast.h"
#include "resources/settings_entry.h"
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

std::string Label(resources::ColorRole role) {
    return std::string(resources::RoleInfo(role).label);
}

}  // namespace

std::string statusStripText() {
    const AppState& app = TheAppState();
    const resources::ColorRole role = SelectedRole(app);
    const uint16_t value = app.liveScheme()[role];
    const platform::Rgb rgb = resources::ShownColour(value, app.currentMode);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer,
                  resources::IsDirectColourMode(app.currentMode) ? ": 0x%04X (#%02X%02X%02X)"
                                                                 : ": %u (#%02X%02X%02X)",
                  unsigned{value}, unsigned{rgb.r}, unsigned{rgb.g}, unsigned{rgb.b});
    std::string text = Label(role) + buffer;
    const std::optional<resources::TextPair> unreadable =
        resources::FirstFailingPair(app.liveScheme(), app.currentMode);
    if (unreadable) {
        const double ratio =
            resources::RatePair(app.liveScheme(), *unreadable, app.currentMode).ratio;
        std::snprintf(buffer, sizeof buffer, ": %.1f:1", ratio);
        text += "     " + Label(unreadable->text) + " on " + Label(unreadable->background) + buffer;
    }
    return text;
}

void updateStatusStrip() {
    const AppState& app = TheAppState();
    toolkit::StaticText* strip = app.stripText;
    if (strip == nullptr) return;
    const std::string text = statusStripText();
    const char* shown = strip->Line(0);
    if (shown != nullptr && text == shown) return;
    strip->SetLines(text.c_str());
    // The strip repaints its background under the new text.
    if (strip->parent != nullptr) strip->parent->Draw();
}

}  // namespace app
