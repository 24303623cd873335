#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "resources/color_scheme.h"
#include "resources/data_library.h"
#include "resources/font_registry.h"
#include "resources/library_builder.h"
#include "tests/support/kit_test.h"
#include "toolkit/core/control.h"
#include "toolkit/core/event_pump.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/screen_session.h"
#include "toolkit/core/window.h"

// What the probes below did, in order: "name:gained", "name:lost", "name:draw",
// "name:handle", "name:gone".
using ProbeLog = std::vector<std::string>;

// The smallest concrete control: it logs its hooks and acts on nothing.
class Probe : public toolkit::Control {
public:
    Probe(toolkit::Window* parent, const char* name, ProbeLog* log = nullptr, int x = 0, int y = 0,
          int width = 10, int height = 10, const char* caption = nullptr)
        : Control(parent, x, y, width, height, caption), name_(name), log_(log) {}
    ~Probe() override { Note("gone"); }

    void HandleEvent() override { Note("handle"); }
    void Draw() override { Note("draw"); }
    void FocusGained() override { Note("gained"); }
    void FocusLost() override { Note("lost"); }

private:
    void Note(const char* what) {
        if (log_ != nullptr) log_->push_back(name_ + ":" + what);
    }

    std::string name_;
    ProbeLog* log_;
};

// A window that logs the same hooks as a Probe, and then does what a Window does.
class ProbeWindow : public toolkit::Window {
public:
    ProbeWindow(toolkit::Window* parent, const char* name, ProbeLog* log = nullptr, int x = 0,
                int y = 0, int width = 100, int height = 100)
        : Window(parent, x, y, width, height, nullptr), name_(name), log_(log) {}
    ~ProbeWindow() override { Note("gone"); }

    void HandleEvent() override {
        Note("handle");
        Window::HandleEvent();
    }
    void Draw() override {
        Note("draw");
        Window::Draw();
    }
    void FocusGained() override {
        Note("gained");
        Window::FocusGained();
    }
    void FocusLost() override {
        Note("lost");
        Window::FocusLost();
    }

private:
    void Note(const char* what) {
        if (log_ != nullptr) log_->push_back(name_ + ":" + what);
    }

    std::string name_;
    ProbeLog* log_;
};

// Every toolkit test starts from a machine just switched on, no session, no fonts, the
// built-in colours, an empty EventRecord and no control ids taken.
class ToolkitTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        ResetToolkit();
    }
    void TearDown() override {
        ResetToolkit();
        KitTest::TearDown();
    }

    static void ResetToolkit() {
        toolkit::ResetScreenSession();
        resources::ResetFontRegistry();
        resources::ResetLiveScheme();
        toolkit::ResetEventPump();
        toolkit::ResetControlIds();
    }

    static toolkit::EventRecord& Record() { return toolkit::TheEventRecord(); }

    // A keystroke as the poll leaves it: plain characters with scan 0, extended keys with
    // character 0.
    static void PendingKey(uint8_t character, uint8_t scan) {
        Record().keyReady = 1;
        Record().keyChar = character;
        Record().keyScan = scan;
    }
};

// A small-layout font image whose glyphs are all solid blocks 4 pixels wide and 6 high.
inline std::vector<uint8_t> BlockFont() {
    std::vector<uint8_t> image(2 + 96 + 96 + 96 * 6, 0xF0);
    image[0] = 1;  // cells of 1 x 6 bytes
    image[1] = 6;
    for (size_t i = 0; i < 96; ++i) {
        image[2 + i] = 4;
        image[98 + i] = 6;
    }
    return image;
}

// A screen session started in mode 18 (640 x 480) on a library that holds both fonts, for
// what depends on the screen's size.
class SessionTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "chromat_toolkit_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        const std::string path = (dir_ / "LODESTAR.DAT").string();
        const std::vector<uint8_t> font = BlockFont();
        ASSERT_TRUE(resources::LibraryBuilder()
                        .Add("systm12.cff", font)
                        .Add("systm12b.cff", font)
                        .WriteFile(path));
        handle_ = resources::TheDataLibrary().openLibrary(path);
        ASSERT_NE(handle_, 0);
        toolkit::StartSession(18, 0, handle_);
        ASSERT_EQ(toolkit::ScreenWidth(), 640);
        ASSERT_EQ(toolkit::ScreenHeight(), 480);
    }
    void TearDown() override {
        toolkit::StopSession();
        if (handle_ != 0) resources::TheDataLibrary().closeLibrary(handle_);
        resources::ResetDataLibrary();
        std::filesystem::remove_all(dir_);
        ToolkitTest::TearDown();
    }

private:
    std::filesystem::path dir_;
    int handle_ = 0;
};
