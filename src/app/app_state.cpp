/*
 * Keeps the one AppState, built on first use, and resets it.
 */
#include "app/app_state.h"

namespace app {

AppState& TheAppState() {
    static AppState state;
    return state;
}

void ResetAppState() {
    TheAppState() = AppState();
    resources::ResetLiveScheme();
}

}  // namespace app
