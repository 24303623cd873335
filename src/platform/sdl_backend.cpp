#include "platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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
#include "platform/window_presenter.h"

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
    presenter_.reset();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool SdlBackend::Start(const SdlOptions& options, std::string* error) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // Without a GPU frames are drawn on the window surface (SurfacePresenter), which this keeps
    // from being an OpenGL texture behind SDL_GetWindowSurface.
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
    fittedWidth_ = width;
    fittedHeight_ = height;
    const int scale = ScaleFor(width, height);
    width *= scale;
    height *= scale;
    // Hidden until the first frame is presented (see Present).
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
    presenter_ = MakeWindowPresenter(window_, error);
    if (presenter_ == nullptr) return false;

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
    const bool clock = clockRead_ || !quietLastPoll_;
    clockRead_ = false;
    quietLastPoll_ = quiet;
    if (quiet) {
        if (Dirty()) Present();
        input = Sleep(clock);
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
    Sleep(false);
    DrainEvents();
}

int32_t SdlBackend::ClockTicks() {
    clockRead_ = true;
    return static_cast<int32_t>(MsSinceLocalMidnight() * kTicksPerDay / kMsPerDay);
}

void SdlBackend::ModeChanged() {
    const Screen& screen = TheScreen();
    if (!InTextMode()) TheMouse().SetLimits(screen.Width(), screen.Height());
    shownAnything_ = false;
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
            if (!InTextMode()) MovePointer(event.motion.x, event.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (!InTextMode() && (event.button.button == SDL_BUTTON_LEFT ||
                                  event.button.button == SDL_BUTTON_RIGHT)) {
                MovePointer(event.button.x, event.button.y);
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

bool SdlBackend::Sleep(bool clock) {
    const int64_t now = MsSinceLocalMidnight();
    const int64_t tick = now * kTicksPerDay / kMsPerDay;
    const int64_t nextTick = ((tick + 1) * kMsPerDay + kTicksPerDay - 1) / kTicksPerDay;
    int64_t timeout = clock ? std::max<int64_t>(1, nextTick - now) : -1;
    if (HasBlinkingText(TheScreen())) {
        const int64_t toToggle =
            static_cast<int64_t>(kBlinkHalfPeriodMs - SDL_GetTicks64() % kBlinkHalfPeriodMs);
        timeout = timeout < 0 ? toToggle : std::min(timeout, toToggle);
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
    const bool text = InTextMode();
    const bool blinkOn = BlinkOn();
    const bool pointer = PointerShown();
    int width = 0, height = 0;
    FrameSize(width, height);
    if (width != fittedWidth_ || height != fittedHeight_) FitToScreen(width, height);
    // The window stays hidden until there is a first frame to show, at that frame's size.
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) != 0) SDL_ShowWindow(window_);
    // A frame shown before needs only what changed since, where the pointer was and is, and
    // in text the blinking cells when the phase turned: a drag or a key in a field then costs
    // its few rows, and a blink its own row.
    const bool partial = shownAnything_ && frame_.width == width && frame_.height == height;
    ClipRect area{0, width - 1, 0, height - 1};
    if (!partial) {
        RenderScreen(screen, blinkOn, frame_);
    } else if (text) {
        ClipRect cells = screen.ChangedArea();
        if (blinkOn != shownBlink_) cells = Union(cells, BlinkingCells(screen));
        area = Union(RenderTextArea(screen, blinkOn, TextCellPixels(cells), frame_),
                     RenderTextArea(screen, blinkOn, shownPointerArea_, frame_));
    } else {
        area = Union(screen.ChangedArea(), shownPointerArea_);
        RenderArea(screen, area, frame_);
    }
    screen.ForgetChanges();
    shownPointerArea_ = pointer ? PointerArea(mouse, frame_) : kNoArea;
    if (pointer) CompositePointer(mouse, frame_);
    area = Union(area, shownPointerArea_);
    presenter_->Show(frame_, area, !partial);

    shownAnything_ = true;
    shownScreen_ = screen.Generation();
    shownPointer_ = mouse.Generation();
    shownCursor_ = pointer;
    shownBlink_ = blinkOn;
    shownAtMs_ = SDL_GetTicks64();
}

void SdlBackend::MovePointer(int x, int y) {
    int width = 0, height = 0;
    FrameSize(width, height);
    presenter_->ToFrame(width, height, x, y);
    TheMouse().MoveTo(x, y);
}

bool SdlBackend::PointerShown() const {
    return pointerInWindow_ && TheMouse().CursorVisible();
}

bool SdlBackend::BlinkOn() const {
    return (SDL_GetTicks64() / kBlinkHalfPeriodMs) % 2 == 0;
}

void SdlBackend::FitToScreen(int width, int height) {
    fittedWidth_ = width;
    fittedHeight_ = height;
    shownAnything_ = false;
    if (fullscreen_) return;
    const int scale = ScaleFor(width, height);
    SDL_SetWindowSize(window_, width * scale, height * scale);
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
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
