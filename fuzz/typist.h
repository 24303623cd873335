#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/keyboard.h"

// The user of a fuzz target: presses the given keys, one every few passes as a person types,
// then Esc a few times, which takes away any box and leaves the editor. A dialog that outlives
// all of them is a hang, and stops the run as a crash would.
class Typist : public platform::Backend {
public:
    static constexpr platform::BiosKey kEsc{0x01, 27};
    static constexpr platform::BiosKey kEnter{0x1C, 13};

    explicit Typist(std::vector<platform::BiosKey> keys, int escapes = 6) : keys_(std::move(keys)) {
        keys_.insert(keys_.end(), static_cast<size_t>(escapes), kEsc);
    }

    void BeginPoll() override { Next(); }
    void WaitForKey() override { Next(); }
    int32_t ClockTicks() override { return 1000 + passes_ / 2; }

private:
    static constexpr int kPassesPerKey = 3;

    void Next() {
        if (++passes_ % kPassesPerKey != 0) return;
        const size_t key = static_cast<size_t>(passes_ / kPassesPerKey - 1);
        if (key >= keys_.size()) __builtin_trap();
        platform::TheKeyboard().Push(keys_[key]);
    }

    std::vector<platform::BiosKey> keys_;
    int passes_ = 0;
};
