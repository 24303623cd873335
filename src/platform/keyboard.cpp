/*
 * Holds the one keystroke queue of the process as a ring, in which head_ marks the oldest key and
 * the free slot follows from head_ and count_.
 */
#include "platform/keyboard.h"

namespace platform {

namespace {

Keyboard& Instance() {
    static Keyboard keyboard;
    return keyboard;
}

}  // namespace

bool Keyboard::Push(BiosKey key) {
    if (lowLevel_ || count_ == kCapacity) return false;
    // With head_ 13 and count_ 4, the slot is 17 % 15 = 2.
    ring_[(head_ + count_) % kCapacity] = key;
    ++count_;
    return true;
}

std::optional<BiosKey> Keyboard::Pop() {
    if (count_ == 0) return std::nullopt;
    const BiosKey key = ring_[head_];
    head_ = (head_ + 1) % kCapacity;
    --count_;
    return key;
}

Keyboard& TheKeyboard() {
    return Instance();
}

void ResetKeyboard() {
    Instance() = Keyboard();
}

}  // namespace platform
