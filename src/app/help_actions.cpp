/*
 * Keeps at most one help window over the editor; a non-null helpWindow in AppState marks it as
 * there. While it is set, helpStep claims each pass, and closeHelp gives the passes back by
 * clearing it.
 */
#include "app/help_actions.h"

#include <new>

#include "app/app_state.h"
#include "app/display_cycle.h"
#include "help/help_window.h"
#include "platform/keys.h"
#include "toolkit/core/screen_session.h"
#include "toolkit/widgets/push_button.h"

namespace app {

namespace {

constexpr const char* kHelpTitle = "Help";

}  // namespace

bool helpStep() {
    AppState& app = TheAppState();
    if (app.helpWindow == nullptr) return false;
    if (app.helpWindow->CloseState() == help::HelpWindow::kCloseRequested ||
        closeRequestedOutsideDrag()) {
        closeHelp();
    }
    // Also true in the pass that closes the window, so the key that closed it does not reach the
    // editor's buttons.
    return true;
}

void editorHelpStep() {
    AppState& app = TheAppState();
    if (app.helpButton == nullptr || app.helpWindow != nullptr ||
        !commandFired(*app.helpButton, keys::AltKey('H'))) {
        return;
    }
    app.helpWindow =
        new (std::nothrow) help::HelpWindow(app.editorWindow, kHelpTitle, app.helpPath, 0);
    if (app.helpWindow == nullptr) toolkit::FatalError(toolkit::fatal::kHelpViewer);
    app.helpWindow->Show();
    app.helpWindow->gotoPage(0);
}

void closeHelp() {
    AppState& app = TheAppState();
    if (app.helpWindow == nullptr) return;
    // A window that is no longer open is only deleted.
    if (app.helpWindow->open) app.helpWindow->Hide();
    delete app.helpWindow;
    app.helpWindow = nullptr;
}

}  // namespace app
