#pragma once

#include "app/app_state.h"
#include "platform/keyboard.h"
#include "resources/color_scheme.h"
#include "resources/font_registry.h"
#include "toolkit/core/control.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/screen_session.h"

// The program's globals back in their start state, as before a run of the editor.
inline void ResetProgram() {
    platform::ResetKeyboard();
    toolkit::ResetScreenSession();
    resources::ResetFontRegistry();
    resources::ResetLiveScheme();
    toolkit::ResetEventPump();
    toolkit::ResetControlIds();
    app::ResetAppState();
}
