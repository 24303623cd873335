#pragma once

#include <cstdint>
#include <memory>

namespace platform {

// What a display gives the machine model: input into the keyboard buffer and the mouse driver,
// the BIOS clock, and a place to show the screen. The kit calls it; nothing else does.
class Backend {
public:
    virtual ~Backend() = default;

    // The start of one input poll, which is one pass of the program's loop: take in new input
    // and show the screen when it is due.
    virtual void BeginPoll() = 0;
    // The program blocks until a keystroke is in the buffer; called again until there is one.
    virtual void WaitForKey() = 0;
    // BIOS ticks since midnight, 18.2 per second.
    virtual int32_t ClockTicks() = 0;
    // The screen has switched to another video mode.
    virtual void ModeChanged() {}
};

// The display used when none is installed: no input, and a clock that moves only when told.
class IdleBackend : public Backend {
public:
    void BeginPoll() override {}
    void WaitForKey() override {}
    int32_t ClockTicks() override { return ticks_; }
    void SetTicks(int32_t ticks) { ticks_ = ticks; }

private:
    int32_t ticks_ = 1000;
};

Backend& TheBackend();
// Takes ownership; nullptr puts a fresh IdleBackend back.
void InstallBackend(std::unique_ptr<Backend> backend);

}  // namespace platform
