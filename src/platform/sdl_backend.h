#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/frame_renderer.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

class SdlKeys;
class WindowPresenter;

struct SdlOptions {
    int scale = 0;  // window pixels per screen pixel; 0 = the largest that fits
    bool fullscreen = false;
};

// The display for users: a window showing the screen integer-scaled, with our own pointer,
// fed by the keyboard and mouse. An idle program sleeps in here rather than spin, and a frame
// is drawn only when the screen, the pointer or the blink phase changed.
class SdlBackend : public Backend {
public:
    ~SdlBackend() override;

    void BeginPoll() override;
    void WaitForKey() override;
    int32_t ClockTicks() override;
    void ModeChanged() override;

private:
    friend std::unique_ptr<Backend> MakeSdlBackend(const SdlOptions& options, std::string* error);

    SdlBackend();
    bool Start(const SdlOptions& options, std::string* error);

    // Takes every queued event; true when any of them was input.
    bool DrainEvents();
    bool Handle(const SDL_Event& event);
    // Sleeps until an event, or the next blink; until the next clock tick too when clock
    // matters. Handles the event.
    bool Sleep(bool clock);

    bool Dirty() const;
    void Present();
    // Moves the mouse to where the system's pointer is, from window coordinates.
    void MovePointer(int x, int y);
    bool BlinkOn() const;
    // Our pointer is drawn while the driver shows it and the system's pointer is over us.
    bool PointerShown() const;
    // The window takes the size of the frame at the kept scale, once per change of its size.
    void FitToScreen(int width, int height);
    // The largest scale at which the frame fits the desktop; at least 1.
    int FitScale(int width, int height) const;
    int ScaleFor(int width, int height) const;

    SDL_Window* window_ = nullptr;  // owned
    std::unique_ptr<WindowPresenter> presenter_;
    int fittedWidth_ = 0, fittedHeight_ = 0;  // the frame size the window was made for
    int scale_ = 1;
    bool autoScale_ = false;
    bool fullscreen_ = false;
    bool pointerInWindow_ = false;
    std::unique_ptr<SdlKeys> keys_;
    Frame frame_;

    // The generations at the end of the last poll: a poll that finds them unchanged and no
    // input waiting is one where the program had nothing to do.
    uint64_t polledScreen_ = 0, polledPointer_ = 0;
    bool inputLastPoll_ = false;
    // A pass that found nothing to do after a busy one waits no longer than a clock tick, in
    // case the program still had a step to take; only the next quiet one sleeps for good.
    bool quietLastPoll_ = false;
    // The program read the clock since the last poll, so it is waiting on ticks: a held arrow
    // or scroll bar repeats as they pass.
    bool clockRead_ = false;

    // What the window shows.
    bool shownAnything_ = false;  // false also after the window lost its contents
    uint64_t shownScreen_ = 0, shownPointer_ = 0;
    bool shownCursor_ = false;
    bool shownBlink_ = true;
    ClipRect shownPointerArea_ = kNoArea;  // where frame_ holds the pointer, not the screen
    uint64_t shownAtMs_ = 0;
};

// nullptr, with the reason in *error, when SDL cannot open a window or finds no display that
// shows one (its offscreen and dummy drivers count only when SDL_VIDEODRIVER asks for them).
// The window stays hidden until the screen is first given a video mode.
std::unique_ptr<Backend> MakeSdlBackend(const SdlOptions& options, std::string* error);

}  // namespace platform
