/*
 * Drives the program from a script instead of a real keyboard, mouse and display. Each pass either
 * lets a quiet pass go by or walks the steps: checks run at once, one after another, until an
 * input step is delivered, which ends the pass. Checks therefore see what the program did with the
 * input before them. A failed check ends the process with its own exit status, as does running out
 * of steps. The modifiers of a coming key are set at the end of the pass before it and taken back
 * on delivery.
 */
#include "platform/headless_backend.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/bios_keys.h"
#include "platform/close_request.h"
#include "platform/cp437.h"
#include "platform/faults.h"
#include "platform/frame_renderer.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/png_file.h"
#include "platform/screen.h"

namespace platform {

namespace {

using Kind = ScriptStep::Kind;

// Kinds listed here go to Deliver and end the pass, the rest go to Check within the same pass. A
// new kind has to be handled on the side this picks, since the other side's default case ignores
// it.
bool TakesPass(Kind kind) {
    return kind == Kind::Key || kind == Kind::Move || kind == Kind::Button || kind == Kind::Idle ||
           kind == Kind::Tick || kind == Kind::Close;
}

bool InTextMode() {
    return TheScreen().Mode().family == ModeFamily::Text;
}

std::string Hex(uint32_t value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

// Palette indices read best in decimal, 5-6-5 colours and text cells in hexadecimal.
std::string CellText(uint32_t value) {
    if (TheScreen().Mode().family == ModeFamily::Colours16 ||
        TheScreen().Mode().family == ModeFamily::Colours256) {
        return std::to_string(value);
    }
    return "0x" + Hex(value, 4);
}

std::string At(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string ScreenSize(int width, int height) {
    return "no such point on the " + std::to_string(width) + " x " + std::to_string(height) +
           " screen";
}

// A text row as UTF-8, trailing blanks removed. Character 0 shows as a blank, so it is one.
std::string TextRow(int row) {
    const Screen& screen = TheScreen();
    std::string out;
    size_t kept = 0;
    for (int column = 0; column < screen.Width(); ++column) {
        const uint8_t ch = screen.Row(row)[column] & 0xFF;
        AppendUtf8(out, ch == 0 ? U' ' : Cp437ToUnicode(ch));
        // Counts bytes rather than columns, as one character may take several bytes in UTF-8.
        if (ch != ' ' && ch != 0) kept = out.size();
    }
    out.resize(kept);
    return out;
}

// False with errno set when the file cannot be opened or read (a directory, for one).
bool ReadWholeFile(const std::string& path, std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    // Saved because fclose may overwrite errno, which the caller reports.
    const int readErrno = errno;
    std::fclose(file);
    errno = readErrno;
    return !failed;
}

std::string NotTextMode(const std::string& command) {
    return "expected text mode for " + command + ", found mode " +
           std::to_string(TheScreen().Mode().number);
}

}  // namespace

HeadlessBackend::HeadlessBackend(Script script) : steps_(std::move(script.steps)) {
    // Only the steps were moved out of the script, so its faults are still whole here. The
    // assignment replaces the entire fault state, including a countdown armed earlier.
    TheFaults() = script.faults;
    if (script.faults.noMouse) TheMouse().SetPresent(false);
    // The first input may be a key, and no pass has run yet that could put its modifiers down.
    HoldModifiersOfNextKey();
}

void HeadlessBackend::ModeChanged() {
    const Screen& screen = TheScreen();
    // In text mode the screen's size counts character cells, not pixels, so the mouse limits stay
    // as they were.
    if (!InTextMode()) TheMouse().SetLimits(screen.Width(), screen.Height());
}

void HeadlessBackend::RunPass() {
    // A step with passes = 2 is delivered in one pass, the next two bring nothing, and the fourth
    // goes on with the script.
    if (quietPasses_ > 0) {
        --quietPasses_;
    } else {
        for (;;) {
            // Tested inside the loop, so checks after the last input still run before the script
            // counts as ended. An exit step is what ends a run with status 0.
            if (next_ == steps_.size()) {
                std::cerr << "script ended while the program was still running\n";
                std::exit(kScriptEndedStatus);
            }
            const ScriptStep& step = steps_[next_++];
            if (TakesPass(step.kind)) {
                Deliver(step);
                quietPasses_ = step.passes;
                break;
            }
            Check(step);
        }
    }
    HoldModifiersOfNextKey();
}

// The program reads the shift-state word before it takes a key, so the modifiers of a key go
// down one pass ahead of it, as they do on a real keyboard, and come up once it is delivered.
void HeadlessBackend::HoldModifiersOfNextKey() {
    // During quiet passes the key is still too far off; the pass that brings the count to 0 sets
    // the modifiers, one pass ahead of the key. A saved state means they are down already, and
    // saving again would record them as the state to restore.
    if (quietPasses_ > 0 || shiftToRestore_) return;
    for (size_t i = next_; i < steps_.size(); ++i) {
        // Checks are skipped because they take no pass, so those standing just before a key run
        // with its modifiers already down.
        if (!TakesPass(steps_[i].kind)) continue;
        if (steps_[i].kind != Kind::Key) return;
        const KeyStroke& stroke = steps_[i].key;
        uint16_t state = TheKeyboard().ShiftState();
        // The BIOS turns the Insert bit over as the key goes down.
        if (stroke.key == NamedKeyCode(NamedKey::Insert, stroke.shiftState)) state ^= kShiftInsert;
        // Saved after the Insert bit is turned over but before the modifiers are added, so the
        // toggle outlasts the key and the modifiers do not.
        shiftToRestore_ = state;
        TheKeyboard().SetShiftState(state | stroke.shiftState);
        return;
    }
}

void HeadlessBackend::Deliver(const ScriptStep& step) {
    switch (step.kind) {
        case Kind::Key:
            TheKeyboard().Push(step.key.key);
            if (shiftToRestore_) TheKeyboard().SetShiftState(*shiftToRestore_);
            // Left set, this would stop HoldModifiersOfNextKey from preparing any later key.
            shiftToRestore_.reset();
            break;
        case Kind::Move:
            TheMouse().MoveTo(step.x, step.y);
            break;
        case Kind::Button:
            TheMouse().SetButton(step.button, step.down);
            break;
        case Kind::Tick:
            ++clock_;
            break;
        case Kind::Close:
            RequestClose();
            break;
        // An idle step ends up here: it uses up its pass and delivers nothing.
        default:
            break;
    }
}

void HeadlessBackend::Check(const ScriptStep& step) {
    const Screen& screen = TheScreen();
    switch (step.kind) {
        case Kind::Shot: {
            Frame frame;
            // Blinking characters are drawn as lit, so the picture does not depend on a blink
            // phase. The mouse pointer is not drawn in.
            RenderScreen(screen, true, frame);
            std::string error;
            if (!WritePng(step.text, frame, &error)) Fail(step, "shot: " + error);
            break;
        }
        case Kind::Text: {
            if (!InTextMode()) Fail(step, NotTextMode("text"));
            std::ofstream out(step.text, std::ios::binary);
            for (int row = 0; row < screen.Height(); ++row) out << TextRow(row) << '\n';
            // Closed before the test, as buffered output may fail only when it is flushed.
            out.close();
            if (!out) Fail(step, "text: " + step.text + ": " + std::strerror(errno));
            break;
        }
        // Compares the raw cell, so in text mode x and y are column and row and the value holds
        // character and attribute together.
        case Kind::ExpectPixel: {
            const std::string expected =
                "expected " + CellText(step.value) + " at " + At(step.x, step.y) + ", found ";
            // Has to precede the read of the cell; Fail does not return, so a point off the screen
            // never reaches it.
            if (!screen.Contains(step.x, step.y)) {
                Fail(step, expected + ScreenSize(screen.Width(), screen.Height()));
            }
            const uint16_t cell = screen.Row(step.y)[step.x];
            if (cell != step.value) Fail(step, expected + CellText(cell));
            break;
        }
        // Here x and y are pixels of the rendered frame: in text mode the cell at column 10, row 2
        // covers pixels 80 to 87 across and 32 to 47 down.
        case Kind::ExpectRgb: {
            Frame frame;
            RenderScreen(screen, true, frame);
            const std::string expected =
                "expected " + Hex(step.value, 6) + " at " + At(step.x, step.y) + ", found ";
            if (step.x < 0 || step.y < 0 || step.x >= frame.width || step.y >= frame.height) {
                Fail(step, expected + ScreenSize(frame.width, frame.height));
            }
            // Drops the alpha byte, as the expected value is given as RRGGBB.
            const uint32_t rgb =
                frame.pixels[static_cast<size_t>(step.y) * frame.width + step.x] & 0xFFFFFF;
            if (rgb != step.value) Fail(step, expected + Hex(rgb, 6));
            break;
        }
        case Kind::ExpectText: {
            if (!InTextMode()) Fail(step, NotTextMode("expect-text"));
            const std::string row = TextRow(static_cast<int>(step.value));
            if (row.find(step.text) == std::string::npos) {
                Fail(step, "expected row " + std::to_string(step.value) + " to contain \"" +
                               step.text + "\", found \"" + row + "\"");
            }
            break;
        }
        case Kind::ExpectMode:
            if (screen.Mode().number != static_cast<int>(step.value)) {
                Fail(step, "expected mode " + std::to_string(step.value) + ", found mode " +
                               std::to_string(screen.Mode().number));
            }
            break;
        case Kind::FileFault:
            // Counting starts with the next file operation, and arming again replaces an earlier
            // countdown, even one that has already hit.
            ArmFileFault(static_cast<int>(step.value), step.forGood);
            break;
        case Kind::Exit:
            std::exit(0);
        default:
            break;
    }
}

// Ends the process. The cases in Check rely on that and carry on without a return after calling
// it.
void HeadlessBackend::Fail(const ScriptStep& step, const std::string& message) {
    std::cerr << "script line " << step.line << ": " << message << "\n";
    std::exit(kCheckFailedStatus);
}

// Gives null after writing the reason to err when the script cannot be read or parsed.
std::unique_ptr<HeadlessBackend> LoadHeadlessScript(const std::string& path, std::ostream& err) {
    std::string text;
    if (!ReadWholeFile(path, text)) {
        err << "script " << path << ": cannot be read: " << std::strerror(errno) << "\n";
        return nullptr;
    }
    std::string error;
    std::optional<Script> script = ParseScript(text, error);
    if (!script) {
        err << error << "\n";
        return nullptr;
    }
    // Screenshots and text dumps land where the run was started, even when the program then
    // works in another directory.
    std::error_code noCwd;
    const std::filesystem::path started = std::filesystem::current_path(noCwd);
    for (ScriptStep& step : script->steps) {
        const bool writes =
            step.kind == ScriptStep::Kind::Shot || step.kind == ScriptStep::Kind::Text;
        // Started in /tmp/run, "a.png" becomes "/tmp/run/a.png". Absolute paths stay as written,
        // and so do all paths when the current directory cannot be found out.
        if (writes && !noCwd && std::filesystem::path(step.text).is_relative()) {
            step.text = (started / step.text).string();
        }
    }
    return std::make_unique<HeadlessBackend>(std::move(*script));
}

}  // namespace platform
