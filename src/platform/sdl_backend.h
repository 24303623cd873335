#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/frame_renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace platform {

class SdlKeys;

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
    // Sleeps until an event, the next clock tick or the next blink; handles the event.
    bool Sleep();

    bool Dirty() const;
    void Present();
    bool BlinkOn() const;
    // Our pointer is drawn while the driver shows it and the system's pointer is over us.
    bool PointerShown() const;
    void FitToScreen();
    // The largest scale at which the frame fits the desktop; at least 1.
    int FitScale(int width, int height) const;
    int ScaleFor(int width, int height) const;

    SDL_Window* window_ = nullptr;  // owned, like the renderer and the texture
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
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
