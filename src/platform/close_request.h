#pragma once

namespace platform {

// The user asked to close the program's window. DOS had no such thing, so the application
// asks for it once per pass and treats it as its own way of leaving.
void RequestClose();
// True once for every request.
bool TakeCloseRequest();
bool CloseRequested();

}  // namespace platform
