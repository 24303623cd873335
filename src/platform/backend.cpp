/*
 * Owns the current backend in a single slot that is never left empty.
 */
#include "platform/backend.h"

namespace platform {

namespace {

std::unique_ptr<Backend>& Slot() {
    static std::unique_ptr<Backend> backend = std::make_unique<IdleBackend>();
    return backend;
}

}  // namespace

Backend& TheBackend() {
    return *Slot();
}

// Destroys the previous backend, so references from TheBackend() end here.
void InstallBackend(std::unique_ptr<Backend> backend) {
    Slot() = backend ? std::move(backend) : std::make_unique<IdleBackend>();
}

}  // namespace platform
