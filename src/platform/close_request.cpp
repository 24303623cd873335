/*
 * One flag holds the close request; repeats before it is taken merge.
 */
#include "platform/close_request.h"

namespace platform {

namespace {

bool requested = false;

}  // namespace

void RequestClose() {
    requested = true;
}

bool TakeCloseRequest() {
    const bool was = requested;
    requested = false;
    return was;
}

// Leaves the request pending.
bool CloseRequested() {
    return requested;
}

}  // namespace platform
