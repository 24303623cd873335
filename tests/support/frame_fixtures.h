#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "resources/color_scheme.h"
#include "resources/data_library.h"
#include "resources/library_builder.h"
#include "tests/support/toolkit_test.h"
#include "toolkit/core/frame_window.h"
#include "toolkit/core/screen_session.h"

// A control that paints its rectangle in one colour and counts the passes it saw.
class Block : public toolkit::Control {
public:
    Block(toolkit::Window* parent, int x, int y, int width, int height, unsigned colour)
        : Control(parent, x, y, width, height, nullptr), colour_(colour) {}

    void HandleEvent() override { ++passes; }
    void Draw() override {
        kit::SetColour(colour_);
        kit::FillRect(x, x + width - 1, y, y + height - 1);
    }

    int passes = 0;

private:
    unsigned colour_;
};

// A frame window with a background of its own, so that tests can tell windows apart on the
// screen.
class PaintedFrame : public toolkit::FrameWindow {
public:
    PaintedFrame(toolkit::Window* parent, int x, int y, int width, int height, unsigned background,
                 const char* caption = nullptr, uint16_t flags = 0)
        : FrameWindow(parent, x, y, width, height, caption, flags), background_(background) {}

    unsigned BackgroundColour() override { return background_; }

private:
    unsigned background_;
};

// A screen session in any mode on a temporary library with both fonts (the block font: every
// glyph 4 x 6, so the title bar is 12 pixels high) and the given extra entries. Stopped and
// removed again at the end of the scope.
class LibrarySession {
public:
    explicit LibrarySession(int mode,
                            const std::map<std::string, std::vector<uint8_t>>& entries = {}) {
        const std::vector<uint8_t> font = BlockFont();
        resources::LibraryBuilder builder;
        builder.Add("systm12.cff", font).Add("systm12b.cff", font);
        for (const auto& [name, data] : entries) builder.Add(name, data);
        const std::string path = dir_.File("LODESTAR.DAT");
        EXPECT_TRUE(builder.WriteFile(path));
        handle_ = resources::TheDataLibrary().openLibrary(path);
        EXPECT_NE(handle_, 0);
        toolkit::StartSession(mode, 0x20, handle_);
    }
    LibrarySession(const LibrarySession&) = delete;
    LibrarySession& operator=(const LibrarySession&) = delete;
    ~LibrarySession() {
        toolkit::StopSession();
        if (handle_ != 0) resources::TheDataLibrary().closeLibrary(handle_);
        resources::ResetDataLibrary();
    }

private:
    TempDir dir_;
    int handle_ = 0;
};

// Colours that tell every part of a frame window apart in mode 18.
inline void UseDistinctFrameColours() {
    using resources::ColorRole;
    resources::ColorScheme& s = resources::TheLiveScheme();
    s[ColorRole::Desktop] = 3;
    s[ColorRole::Dialog] = 7;
    s[ColorRole::DialogHighlight] = 15;
    s[ColorRole::DialogShadowOne] = 8;
    s[ColorRole::DialogShadowTwo] = 0;
    s[ColorRole::ActiveTitleBar] = 1;
    s[ColorRole::ActiveTitleBarText] = 14;
    s[ColorRole::InactiveTitleBar] = 6;
    s[ColorRole::InactiveTitleBarText] = 11;
}
