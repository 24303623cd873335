/*
 * Gives script text to ParseScript and compares the steps, or the error message, with expectations
 * written by hand. The builders make expected steps, so that a table row can pair a script with
 * what it expands to, and Parse fetches the steps of a script that should be accepted. Shift
 * state, faults and countdowns are checked field by field in tests of their own, and refused
 * scripts by the beginning of their message. The steps are compared as data and never run against
 * a backend.
 */
#include "platform/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::MouseDriver;
using platform::ScriptStep;
using Kind = ScriptStep::Kind;

// The common start of the other builders. Fields not set here keep what default construction gives
// them, and passes is 0 unless the caller says otherwise.
ScriptStep Step(Kind kind, int line, int passes = 0) {
    ScriptStep step;
    step.kind = kind;
    step.line = line;
    step.passes = passes;
    return step;
}

// The default of 3 passes is what the rows expect when no settle command stands before the key;
// rows with a settle give their own number.
ScriptStep Key(int line, const char* name, int passes = 3) {
    ScriptStep step = Step(Kind::Key, line, passes);
    // The name goes through ParseKeyName, so a row shows that the right key was chosen, not which
    // codes it has. The name must be a known one, as the result is dereferenced unchecked.
    step.key = *platform::ParseKeyName(name);
    return step;
}

ScriptStep Move(int line, int x, int y, int passes = 3) {
    ScriptStep step = Step(Kind::Move, line, passes);
    step.x = x;
    step.y = y;
    return step;
}

ScriptStep Button(int line, bool down, int passes = 3,
                  MouseDriver::Button button = MouseDriver::kLeft) {
    ScriptStep step = Step(Kind::Button, line, passes);
    step.button = button;
    step.down = down;
    return step;
}

// These steps keep 0 passes. The value is the colour, the text row or the mode, depending on the
// kind; kinds without a position leave x and y at 0.
ScriptStep Check(Kind kind, int line, int x, int y, uint32_t value, std::string text = "") {
    ScriptStep step = Step(kind, line);
    step.x = x;
    step.y = y;
    step.value = value;
    step.text = std::move(text);
    return step;
}

// If the script is refused, the parser's message is reported and an empty list comes back, so that
// the caller's comparison fails too and the table goes on with its next row.
std::vector<ScriptStep> Parse(const std::string& text) {
    std::string error;
    const std::optional<platform::Script> script = platform::ParseScript(text, error);
    EXPECT_TRUE(script) << error;
    return script ? script->steps : std::vector<ScriptStep>{};
}

struct GoodCase {
    const char* script;
    std::vector<ScriptStep> steps;
};

TEST(ScriptParser, ExpandsCommandsIntoStepsWithTheirPasses) {
    const bool down = true, up = false;
    // settle makes no step but sets the passes of the commands after it. A drag goes through two
    // points at thirds of the way, rounded towards zero and with 0 passes: from 0,0 to 20,-4 they
    // are 6,-1 and 13,-2. A drag that ends where it began has no moves after the press. A double
    // click keeps its first three button steps to 1 pass and settles on the last. "pass 4" is one
    // idle step with 3 passes, while "pass 0" leaves no step.
    const GoodCase cases[] = {
        {"# a comment\n\n   key Enter\n", {Key(3, "Enter")}},
        {"key a\r\nkey b\r\n", {Key(1, "a"), Key(2, "b")}},
        {"settle 1\nkey a\nsettle 5\nmove 1 2", {Key(2, "a", 1), Move(4, 1, 2, 5)}},
        {"type \"a b\"", {Key(1, "a"), Key(1, "Space"), Key(1, "b")}},
        {"type \"\\\"\\\\\"", {Key(1, "\""), Key(1, "\\")}},
        {"type ok", {Key(1, "o"), Key(1, "k")}},
        {"move 0x1F -5", {Move(1, 31, -5)}},
        {"down\nup right", {Button(1, down), Button(2, up, 3, MouseDriver::kRight)}},
        {"click 5 6 right",
         {Move(1, 5, 6), Button(1, down, 3, MouseDriver::kRight),
          Button(1, up, 3, MouseDriver::kRight)}},
        {"dblclick 1 2",
         {Move(1, 1, 2), Button(1, down, 1), Button(1, up, 1), Button(1, down, 1),
          Button(1, up, 3)}},
        {"drag 0 0 20 -4",
         {Move(1, 0, 0), Button(1, down), Move(1, 6, -1, 0), Move(1, 13, -2, 0), Move(1, 20, -4),
          Button(1, up)}},
        {"drag 5 5 5 5", {Move(1, 5, 5), Button(1, down), Button(1, up)}},
        {"pass 4\npass 0", {Step(Kind::Idle, 1, 3)}},
        {"wait 2", {Step(Kind::Tick, 1, 1), Step(Kind::Tick, 1, 1)}},
        {"shot \"two words.png\"", {Check(Kind::Shot, 1, 0, 0, 0, "two words.png")}},
        {"text screen.txt", {Check(Kind::Text, 1, 0, 0, 0, "screen.txt")}},
        {"expect-pixel 1 2 0xF800", {Check(Kind::ExpectPixel, 1, 1, 2, 0xF800)}},
        {"expect-rgb 3 4 ff8000", {Check(Kind::ExpectRgb, 1, 3, 4, 0xFF8000)}},
        {"expect-text 24 \"Press any key\"",
         {Check(Kind::ExpectText, 1, 0, 0, 24, "Press any key")}},
        {"expect-mode 36\nexit", {Check(Kind::ExpectMode, 1, 0, 0, 36), Step(Kind::Exit, 2)}},
    };
    for (const GoodCase& c : cases) {
        // Names the script in each failure, including one reported inside Parse.
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Parse(c.script), c.steps);
    }
}

TEST(ScriptParser, ShiftKeysCarryTheLeftShiftBit) {
    const std::vector<ScriptStep> steps = Parse("key Shift+Tab");
    ASSERT_EQ(steps.size(), 1u);
    // Shift+Tab has a scan code but character 0, and the held Shift travels beside the keystroke
    // in shiftState.
    EXPECT_EQ(steps[0].key.key, (platform::BiosKey{0x0F, 0}));
    EXPECT_EQ(steps[0].key.shiftState, platform::kShiftLeft);
}

TEST(ScriptParser, CollectsFaultsApartFromTheSteps) {
    std::string error;
    const std::optional<platform::Script> script =
        platform::ParseScript("key a\nfault no-mouse\nfault write\n", error);
    ASSERT_TRUE(script) << error;
    // The two fault lines leave no steps behind; they only set flags for the whole script.
    EXPECT_EQ(script->steps, std::vector<ScriptStep>{Key(1, "a")});
    EXPECT_TRUE(script->faults.noMouse);
    EXPECT_TRUE(script->faults.write);
    EXPECT_FALSE(script->faults.mode18 || script->faults.svga || script->faults.openWrite);
}

TEST(ScriptParser, AFaultCountdownIsAStepWhereItStands) {
    std::string error;
    const std::optional<platform::Script> script =
        platform::ParseScript("key a\nfault-countdown 7\nfault-countdown 0x10 always\n", error);
    ASSERT_TRUE(script) << error;
    // Unlike the plain faults, a countdown keeps its place among the steps, so it takes effect
    // after the key before it. Without a last word it is meant once; "always" sets forGood.
    ASSERT_EQ(script->steps.size(), 3u);
    EXPECT_EQ(script->steps[1].kind, ScriptStep::Kind::FileFault);
    EXPECT_EQ(script->steps[1].value, 7u);
    EXPECT_FALSE(script->steps[1].forGood);
    EXPECT_EQ(script->steps[1].passes, 0);
    EXPECT_EQ(script->steps[2].value, 16u);
    EXPECT_TRUE(script->steps[2].forGood);
}

struct BadCase {
    const char* script;
    // Only the beginning of the message, so a row may leave out its tail, such as the range after
    // "is out of range".
    const char* message;
};

TEST(ScriptParser, RejectsBadLinesNamingTheLine) {
    // Many rows sit just past a limit: text row 25 when 24 is the last, or 0x10000, one more than
    // 16 bits hold. The twenty nines do not fit in 64 bits either, yet must be reported as out of
    // range and not as no number. settle 0 is refused although pass 0 is accepted.
    const BadCase cases[] = {
        {"key a\n\n# note\nfrobnicate 1", "script line 4: unknown command \"frobnicate\""},
        {"key NoSuchKey", "script line 1: unknown key name \"NoSuchKey\""},
        {"key", "script line 1: usage: key NAME"},
        {"move 1", "script line 1: usage: move X Y"},
        {"exit now", "script line 1: usage: exit"},
        {"move x 2", "script line 1: \"x\" is not a number"},
        {"move 0x 2", "script line 1: \"0x\" is not a number"},
        {"move 1 2.5", "script line 1: \"2.5\" is not a number"},
        {"move 1 99999", "script line 1: \"99999\" is out of range (-32768 to 32767)"},
        {"settle 0", "script line 1: \"0\" is out of range"},
        {"pass -1", "script line 1: \"-1\" is out of range"},
        {"wait 99999999999999999999", "script line 1: \"99999999999999999999\" is out of range"},
        {"click 1 2 middle", "script line 1: unknown button \"middle\""},
        {"expect-rgb 1 2 FFF", "script line 1: \"FFF\" is not a colour RRGGBB"},
        {"expect-pixel 1 2 0x10000", "script line 1: \"0x10000\" is out of range"},
        {"expect-text 25 x", "script line 1: \"25\" is out of range (0 to 24)"},
        {"expect-mode 19", "script line 1: unknown video mode 19"},
        {"fault gravity", "script line 1: unknown fault \"gravity\""},
        {"fault-countdown 0", "script line 1: \"0\" is out of range"},
        {"fault-countdown 2 twice", "script line 1: expected once or always, not \"twice\""},
        {"fault-countdown", "script line 1: usage: fault-countdown N [once|always]"},
        {"type \"open", "script line 1: the quoted text has no closing \""},
        {"type \"a\\n\"", "script line 1: only \\\" and \\\\ may follow"},
        {"shot \"a\"b", "script line 1: a blank must follow the closing \""},
        {"type \"caf\xC3\xA9\"", "script line 1: type takes printable ASCII characters only"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.script);
        std::string error;
        EXPECT_FALSE(platform::ParseScript(c.script, error));
        // Searching backwards from position 0 can match only there, so the result is 0 exactly
        // when the error starts with the message.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

}  // namespace
