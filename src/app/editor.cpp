#include "app/editor.h"

#include <new>

#include "app/app_state.h"
#include "toolkit/controls/desktop_window.h"
#include "toolkit/core/frame_window.h"

namespace app {

namespace {

constexpr int kEditorWidth = 335;
constexpr int kEditorHeight = 385;
constexpr const char* kEditorTitle = "Chromat";

}  // namespace

void buildEditor() {
    AppState& app = TheAppState();
    if (app.editorWindow != nullptr) teardownEditor();
    app.currentLabel = {};
    app.editorWindow = new (std::nothrow)
        toolkit::FrameWindow(app.sampleWindow, 0, 0, kEditorWidth, kEditorHeight, kEditorTitle, 0);
    if (app.editorWindow == nullptr) return;
    app.editorWindow->CentreHorizontally();
    app.editorWindow->CentreVertically();
    app.editorWindow->Show();
}

void teardownEditor() {
    AppState& app = TheAppState();
    if (app.editorWindow == nullptr) return;
    app.editorWindow->Hide();
    delete app.editorWindow;
    app.editorWindow = nullptr;
}

}  // namespace app
