#include "app/role_picker.h"

#include <algorithm>
#include <vector>

#include "app/app_state.h"
#include "app/display_cycle.h"
#include "platform/kit.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/frame_window.h"
#include "toolkit/menus/menu_bar.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/list_view.h"

namespace app {

namespace {

// Each role is painted in a code of its own, storage index + 1, so that 0 is no role. The
// 16-colour mode keeps four bits a pixel: there the code is painted one hex digit a pass.
int Passes(platform::ModeFamily family, unsigned& base) {
    base = family == platform::ModeFamily::Colours16 ? 16 : 256;
    return base > static_cast<unsigned>(resources::kColorRoleCount) ? 1 : 2;
}

}  // namespace

std::optional<resources::ColorRole> RoleAtPixel(int x, int y) {
    AppState& app = TheAppState();
    platform::Screen& screen = platform::TheScreen();
    if (app.sampleWindow == nullptr || !screen.Contains(x, y)) return std::nullopt;
    const std::vector<uint16_t> cells(screen.Cells().begin(), screen.Cells().end());
    const platform::DrawState draw = screen.draw;
    const resources::ColorScheme live = app.liveScheme();

    unsigned base = 0;
    const int passes = Passes(screen.Mode().family, base);
    unsigned code = 0;
    unsigned weight = 1;
    for (int pass = 0; pass < passes; ++pass, weight *= base) {
        std::span<uint16_t, 31> values = app.liveScheme().Values();
        for (size_t index = 0; index < values.size(); ++index) {
            values[index] = static_cast<uint16_t>((index + 1) / weight % base);
        }
        redrawAll();
        code += kit::ReadPixel(x, y) % base * weight;
    }

    app.liveScheme() = live;
    std::copy(cells.begin(), cells.end(), screen.Cells().begin());
    screen.draw = draw;
    screen.Touch();
    if (code == 0 || code > static_cast<unsigned>(resources::kColorRoleCount)) return std::nullopt;
    return static_cast<resources::ColorRole>(code - 1);
}

void editorPickStep() {
    const AppState& app = TheAppState();
    const toolkit::EventRecord& event = toolkit::TheEventRecord();
    // A control that takes the right button leaves no press behind; open menus cover the
    // windows that would be painted again.
    if (app.roleList == nullptr || event.mouseState != toolkit::kMouseRightDown ||
        toolkit::MenuMode != 0) {
        return;
    }
    if (auto role = RoleAtPixel(event.mouseX, event.mouseY)) {
        const int position = resources::RoleInfo(*role).listPosition;
        app.roleList->selectIndex(position);
        // A selection made by a button press does not scroll by itself.
        app.roleList->view->scrollIntoView(position);
    }
}

}  // namespace app
