#include "platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>
#include <vector>

#include "platform/bios_keys.h"
#include "platform/close_request.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/screen.h"
#include "platform/sdl_keys.h"
#include "platform/text_font.h"

namespace platform {

namespace {

// Every display session passes through 640 x 480 first, so the automatic scale is chosen for
// that size and kept; only a mode too large for the desktop at that scale gets a smaller one.
constexpr int kReferenceWidth = 640, kReferenceHeight = 480;
constexpr uint64_t kMinFrameGapMs = 15;
constexpr uint64_t kBlinkHalfPeriodMs = 267;
// The BIOS clock counts 1 573 040 ticks a day, about 18.2065 a second.
constexpr int64_t kTicksPerDay = 1573040;
constexpr int64_t kMsPerDay = 86400000;

int64_t MsSinceLocalMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int64_t ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    return ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1000 + ms;
}

bool InTextMode() {
    return TheScreen().Mode().family == ModeFamily::Text;
}

// The size of the frame RenderScreen makes of the screen.
void FrameSize(int& width, int& height) {
    const Screen& screen = TheScreen();
    const bool text = InTextMode();
    width = screen.Width() * (text ? kTextGlyphWidth : 1);
    height = screen.Height() * (text ? kTextGlyphHeight : 1);
}

void PushKeys(const std::vector<BiosKey>& keys) {
    for (const BiosKey& key : keys) TheKeyboard().Push(key);
}

// True when the renderer draws through Mesa's software rasteriser (no GPU, a VM, Xvfb). There a
// scaled frame costs several times what SDL's own software renderer needs for it.
bool OnSoftwareRasteriser(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    const std::string_view name = info.name;
    if (name != "opengl" && name != "opengles2") return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* gl = getString != nullptr ? getString(kGlRenderer) : nullptr;
    if (gl == nullptr) return false;
    const std::string_view glName = reinterpret_cast<const char*>(gl);
    return glName.find("llvmpipe") != glName.npos || glName.find("softpipe") != glName.npos ||
           glName.find("swrast") != glName.npos;
}

bool Fail(std::string* error, const char* what) {
    if (error != nullptr) *error = std::string(what) + ": " + SDL_GetError();
    return false;
}

bool DriverAskedFor() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver != nullptr && *driver != '\0';
}

// Without a display SDL falls back to drivers that show nothing; unless the user asked for one,
// the program would then wait on questions nobody sees.
bool ShowsNothing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver == nullptr || std::string_view(driver) == "offscreen" ||
           std::string_view(driver) == "dummy";
}

bool NoDisplay(std::string* error) {
    if (error != nullptr) {
        *error = "no display: set DISPLAY or WAYLAND_DISPLAY, or use --script FILE";
    }
    return false;
}

}  // namespace

SdlBackend::SdlBackend() : keys_(std::make_unique<SdlKeys>()) {}

SdlBackend::~SdlBackend() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool SdlBackend::Start(const SdlOptions& options, std::string* error) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // The software renderer then writes to the window itself, not through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SIGINT and SIGTERM end the program as they end any other; SDL would turn them into a
    // close request, which waits on the user while a box is open.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool asked = DriverAskedFor();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return asked ? Fail(error, "cannot start SDL") : NoDisplay(error);
    }
    if (!asked && ShowsNothing()) return NoDisplay(error);

    fullscreen_ = options.fullscreen;
    autoScale_ = options.scale <= 0;
    scale_ = autoScale_ ? FitScale(kReferenceWidth, kReferenceHeight) : options.scale;
    int width = 0, height = 0;
    FrameSize(width, height);
    const int scale = ScaleFor(width, height);
    width *= scale;
    height *= scale;
    // Shown once the screen has its first mode, at that mode's size.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    SDL_Rect screen;
    if (fullscreen_ && SDL_GetDisplayBounds(0, &screen) == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Without a window manager to make it full-screen, the window covers the screen itself.
        width = screen.w;
        height = screen.h;
    }
    window_ = SDL_CreateWindow("Chromat", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (window_ == nullptr) return Fail(error, "cannot open a window");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ != nullptr && OnSoftwareRasteriser(renderer_)) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) return Fail(error, "cannot draw in the window");
    // A window resized before its first present goes on being drawn at its old size (SDL 2.26
    // on X11, with either renderer), so an empty frame is presented before any resize.
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    FitToScreen();
    if (texture_ == nullptr) return Fail(error, "cannot make the window's picture");

    // Our pointer is drawn into the frame in place of the system's, while it is over the window.
    SDL_ShowCursor(SDL_DISABLE);
    pointerInWindow_ = SDL_GetMouseFocus() == window_;
    SDL_StartTextInput();
    keys_->SetModifiers(static_cast<uint16_t>(SDL_GetModState()));
    TheKeyboard().SetShiftState(keys_->ShiftState());
    return true;
}

void SdlBackend::BeginPoll() {
    bool input = DrainEvents();
    const bool quiet = !input && TheScreen().Generation() == polledScreen_ &&
                       TheMouse().Generation() == polledPointer_;
    if (quiet) {
        if (Dirty()) Present();
        input = Sleep();
        input = DrainEvents() || input;
    } else if (Dirty() && (inputLastPoll_ || SDL_GetTicks64() - shownAtMs_ >= kMinFrameGapMs)) {
        Present();
    }
    inputLastPoll_ = input;
    polledScreen_ = TheScreen().Generation();
    polledPointer_ = TheMouse().Generation();
}

void SdlBackend::WaitForKey() {
    DrainEvents();
    if (!TheKeyboard().Empty()) return;
    if (Dirty()) Present();
    Sleep();
    DrainEvents();
}

int32_t SdlBackend::ClockTicks() {
    return static_cast<int32_t>(MsSinceLocalMidnight() * kTicksPerDay / kMsPerDay);
}

void SdlBackend::ModeChanged() {
    const Screen& screen = TheScreen();
    if (!InTextMode()) TheMouse().SetLimits(screen.Width(), screen.Height());
    FitToScreen();
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) != 0) SDL_ShowWindow(window_);
}

bool SdlBackend::DrainEvents() {
    bool input = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) input = Handle(event) || input;
    PushKeys(keys_->EndOfEvents());
    return input;
}

bool SdlBackend::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            PushKeys(keys_->KeyDown(event.key.keysym, event.key.repeat != 0));
            TheKeyboard().SetShiftState(keys_->ShiftState());
            return true;
        case SDL_KEYUP:
            PushKeys(keys_->KeyUp(event.key.keysym));
            TheKeyboard().SetShiftState(keys_->ShiftState());
            return true;
        case SDL_TEXTINPUT:
            PushKeys(keys_->Text(event.text.text));
            return true;
        case SDL_MOUSEMOTION:
            // The text screen has no pointer of ours, so the mouse stays where it was.
            if (!InTextMode()) TheMouse().MoveTo(event.motion.x, event.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (!InTextMode() && (event.button.button == SDL_BUTTON_LEFT ||
                                  event.button.button == SDL_BUTTON_RIGHT)) {
                TheMouse().MoveTo(event.button.x, event.button.y);
                TheMouse().SetButton(event.button.button == SDL_BUTTON_LEFT ? MouseDriver::kLeft
                                                                            : MouseDriver::kRight,
                                     event.type == SDL_MOUSEBUTTONDOWN);
            }
            return true;
        case SDL_QUIT:
            RequestClose();
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED) {
                shownAnything_ = false;
            } else if (event.window.event == SDL_WINDOWEVENT_ENTER ||
                       event.window.event == SDL_WINDOWEVENT_LEAVE) {
                pointerInWindow_ = event.window.event == SDL_WINDOWEVENT_ENTER;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                keys_->SetModifiers(static_cast<uint16_t>(SDL_GetModState()));
                TheKeyboard().SetShiftState(keys_->ShiftState());
            }
            return false;
        default:
            return false;
    }
}

bool SdlBackend::Sleep() {
    const int64_t now = MsSinceLocalMidnight();
    const int64_t tick = now * kTicksPerDay / kMsPerDay;
    const int64_t nextTick = ((tick + 1) * kMsPerDay + kTicksPerDay - 1) / kTicksPerDay;
    int64_t timeout = std::max<int64_t>(1, nextTick - now);
    if (HasBlinkingText(TheScreen())) {
        const uint64_t sinceToggle = SDL_GetTicks64() % kBlinkHalfPeriodMs;
        timeout =
            std::min<int64_t>(timeout, static_cast<int64_t>(kBlinkHalfPeriodMs - sinceToggle));
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(timeout)) == 0) return false;
    return Handle(event);
}

bool SdlBackend::Dirty() const {
    if (!shownAnything_ || TheScreen().Generation() != shownScreen_) return true;
    const MouseDriver& mouse = TheMouse();
    if (mouse.Generation() != shownPointer_ && (PointerShown() || shownCursor_)) return true;
    if (PointerShown() != shownCursor_) return true;
    return HasBlinkingText(TheScreen()) && BlinkOn() != shownBlink_;
}

void SdlBackend::Present() {
    Screen& screen = TheScreen();
    const MouseDriver& mouse = TheMouse();
    const bool blinkOn = BlinkOn();
    const bool pointer = PointerShown();
    // A graphics frame shown before needs only what changed since, and where the pointer was
    // and is: a drag or a key in a field then costs its few rows, not the whole screen.
    const bool partial = shownAnything_ && screen.Mode().family != ModeFamily::Text &&
                         frame_.width == screen.Width() && frame_.height == screen.Height();
    ClipRect area{0, screen.Width() - 1, 0, screen.Height() - 1};
    if (partial) {
        area = Union(screen.ChangedArea(), shownPointerArea_);
        RenderArea(screen, area, frame_);
    } else {
        RenderScreen(screen, blinkOn, frame_);
        area = {0, frame_.width - 1, 0, frame_.height - 1};
    }
    screen.ForgetChanges();
    shownPointerArea_ = pointer ? PointerArea(mouse, frame_) : kNoArea;
    if (pointer) CompositePointer(mouse, frame_);
    area = Union(area, shownPointerArea_);

    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect rect{area.x1, area.y1, area.x2 - area.x1 + 1, area.y2 - area.y1 + 1};
    if (!area.Empty() && SDL_LockTexture(texture_, &rect, &pixels, &pitch) == 0) {
        const size_t rowBytes = static_cast<size_t>(rect.w) * sizeof(uint32_t);
        for (int y = 0; y < rect.h; ++y) {
            std::memcpy(
                static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch,
                frame_.pixels.data() + static_cast<size_t>(area.y1 + y) * frame_.width + area.x1,
                rowBytes);
        }
        SDL_UnlockTexture(texture_);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);

    shownAnything_ = true;
    shownScreen_ = screen.Generation();
    shownPointer_ = mouse.Generation();
    shownCursor_ = pointer;
    shownBlink_ = blinkOn;
    shownAtMs_ = SDL_GetTicks64();
}

bool SdlBackend::PointerShown() const {
    return pointerInWindow_ && TheMouse().CursorVisible();
}

bool SdlBackend::BlinkOn() const {
    return (SDL_GetTicks64() / kBlinkHalfPeriodMs) % 2 == 0;
}

// One texture the size of the frame; the window follows it at the kept scale.
void SdlBackend::FitToScreen() {
    int width = 0, height = 0;
    FrameSize(width, height);
    shownAnything_ = false;
    if (texture_ != nullptr && width == textureWidth_ && height == textureHeight_) return;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    textureWidth_ = width;
    textureHeight_ = height;
    if (!fullscreen_) {
        const int scale = ScaleFor(width, height);
        SDL_SetWindowSize(window_, width * scale, height * scale);
        const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
    SDL_RenderSetLogicalSize(renderer_, width, height);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
}

int SdlBackend::FitScale(int width, int height) const {
    const int display = window_ != nullptr ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return 1;
    return std::max(std::min(usable.w / width, usable.h / height), 1);
}

int SdlBackend::ScaleFor(int width, int height) const {
    return autoScale_ ? std::min(scale_, FitScale(width, height)) : scale_;
}

std::unique_ptr<Backend> MakeSdlBackend(const SdlOptions& options, std::string* error) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    if (!backend->Start(options, error)) return nullptr;
    return backend;
}

}  // namespace platform
