/*
 * Turns the text of a test script into a flat list of primitive steps. ParseScript cuts the text
 * into lines and gives them in order to one Parser, which splits a line into words, finds the
 * command in a table, checks the argument count and calls its handler. Handlers append steps to
 * script_, set a fault flag or change settle_, which later lines then use. A mistake anywhere
 * throws LineError, which ParseScript turns into a message with the line number, dropping the
 * steps gathered so far.
 */
#include "platform/script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <span>

#include "platform/video_mode.h"

namespace platform {

namespace {

using Kind = ScriptStep::Kind;
using Args = std::span<const std::string>;

// Why the current line is rejected; thrown inside the parser only, caught in ParseScript.
struct LineError {
    std::string why;
};

// The largest `wait`: each tick is one step, so this bounds the script's memory.
constexpr int kMaxTicks = 100000;
// Upper limit for the numbers given to settle, pass and fault-countdown.
constexpr int kMaxCount = 1000000;
// Pointer coordinates are 16-bit in the mouse driver.
constexpr int kMinCoordinate = -32768, kMaxCoordinate = 32767;

// Counting the carriage return as a blank lets scripts with CRLF line ends parse like the others.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string Quoted(std::string_view word) {
    return "\"" + std::string(word) + "\"";
}

// The words of one line; a word in double quotes keeps its blanks, with \" and \\ inside.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    for (;;) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i == line.size()) return words;
        std::string word;
        // A quote is special only at the start of a word: ab"c is taken as it stands, quote
        // included.
        if (line[i] != '"') {
            while (i < line.size() && !IsBlank(line[i])) word += line[i++];
            words.push_back(std::move(word));
            continue;
        }
        // Starts just after the opening quote and leaves i on the closing one. Two quotes with
        // nothing between them give an empty word, which still counts as an argument.
        for (++i;; ++i) {
            if (i == line.size()) throw LineError{"the quoted text has no closing \""};
            if (line[i] == '"') break;
            if (line[i] == '\\') {
                if (i + 1 == line.size() || (line[i + 1] != '"' && line[i + 1] != '\\')) {
                    throw LineError{"only \\\" and \\\\ may follow a \\ in quoted text"};
                }
                // Skips the backslash so that the character after it is added as it is; an escaped
                // quote therefore does not end the word.
                ++i;
            }
            word += line[i];
        }
        ++i;
        if (i < line.size() && !IsBlank(line[i])) {
            throw LineError{"a blank must follow the closing \" of quoted text"};
        }
        words.push_back(std::move(word));
    }
}

// Reads a decimal or 0x-prefixed number with an optional minus in front, so -0x10 gives -16. The
// limits are inclusive, and a plus sign is rejected.
int ParseInt(std::string_view word, int min, int max) {
    std::string_view digits = word;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    int base = 10;
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
        base = 16;
        digits.remove_prefix(2);
    }
    int64_t value = 0;
    const auto [end, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // from_chars accepts a minus of its own for signed types, so a second one, as in --5 or 0x-5,
    // has to be refused here. The test for empty comes first because front() needs a character.
    if (digits.empty() || digits.front() == '-' || ec == std::errc::invalid_argument ||
        end != digits.data() + digits.size()) {
        throw LineError{Quoted(word) + " is not a number"};
    }
    if (negative) value = -value;
    // For a number too large for 64 bits from_chars leaves value at 0, which could lie within the
    // limits, so the error code is tested as well.
    if (ec == std::errc::result_out_of_range || value < min || value > max) {
        throw LineError{Quoted(word) + " is out of range (" + std::to_string(min) + " to " +
                        std::to_string(max) + ")"};
    }
    return static_cast<int>(value);
}

int ParseCoordinate(std::string_view word) {
    return ParseInt(word, kMinCoordinate, kMaxCoordinate);
}

// Takes exactly six hexadecimal digits after an optional 0x, so FF80 is refused and not padded.
// The prefix is removed by hand because from_chars does not accept one.
uint32_t ParseRgb(std::string_view word) {
    std::string_view digits = word;
    if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (digits.size() != 6 || ec != std::errc() || end != digits.data() + digits.size()) {
        throw LineError{Quoted(word) + " is not a colour RRGGBB in hexadecimal"};
    }
    return value;
}

// index is where the optional button word would stand; when the arguments end before it, the left
// button is meant.
MouseDriver::Button ParseButton(Args args, size_t index) {
    if (args.size() <= index || args[index] == "left") return MouseDriver::kLeft;
    if (args[index] == "right") return MouseDriver::kRight;
    throw LineError{"unknown button " + Quoted(args[index]) + " (left or right)"};
}

KeyStroke ParseKey(std::string_view name) {
    const std::optional<KeyStroke> stroke = ParseKeyName(name);
    if (!stroke) throw LineError{"unknown key name " + Quoted(name)};
    return *stroke;
}

// Pairs a script word with the Faults member it switches on, so a new fault needs one more table
// entry and no change to the handler.
struct FaultName {
    std::string_view name;
    bool Faults::*flag;
};

constexpr std::array kFaultNames{
    FaultName{"no-mouse", &Faults::noMouse}, FaultName{"mode18", &Faults::mode18},
    FaultName{"svga", &Faults::svga},        FaultName{"open-write", &Faults::openWrite},
    FaultName{"write", &Faults::write},
};

// Lives for a whole script, because settle_ and the collected steps carry over from line to line.
class Parser {
public:
    // Moves the script out, so it is called once, after the last line.
    Script Finish() { return std::move(script_); }
    void ParseLine(int line, std::string_view text);

private:
    using Handler = void (Parser::*)(Args);
    // ParseLine checks minArgs and maxArgs before it calls the handler. Handlers therefore index
    // their required arguments without a test and look at the size only for optional ones.
    struct Command {
        std::string_view name;
        std::string_view usage;
        size_t minArgs, maxArgs;
        Handler handler;
    };

    // Stamps the step with the current line, so all steps made from one composite command point
    // back to the same script line.
    ScriptStep NewStep(Kind kind) const {
        ScriptStep step;
        step.kind = kind;
        step.line = line_;
        return step;
    }
    // passes is the number of quiet polls after the one that delivers the step; steps that take no
    // poll of their own are pushed with 0.
    void Push(ScriptStep step, int passes) {
        step.passes = passes;
        script_.steps.push_back(std::move(step));
    }
    void PushMove(int x, int y, int passes) {
        ScriptStep step = NewStep(Kind::Move);
        step.x = x;
        step.y = y;
        Push(std::move(step), passes);
    }
    void PushButton(MouseDriver::Button button, bool down, int passes) {
        ScriptStep step = NewStep(Kind::Button);
        step.button = button;
        step.down = down;
        Push(std::move(step), passes);
    }
    void PushKey(const KeyStroke& key) {
        ScriptStep step = NewStep(Kind::Key);
        step.key = key;
        Push(std::move(step), settle_);
    }
    void PushFileStep(Kind kind, std::string_view file) {
        ScriptStep step = NewStep(kind);
        step.text = file;
        Push(std::move(step), 0);
    }

    void Key(Args args) { PushKey(ParseKey(args[0])); }
    void Type(Args args);
    void Move(Args args) { PushMove(ParseCoordinate(args[0]), ParseCoordinate(args[1]), settle_); }
    void Down(Args args) { PushButton(ParseButton(args, 0), true, settle_); }
    void Up(Args args) { PushButton(ParseButton(args, 0), false, settle_); }
    void Click(Args args);
    void DoubleClick(Args args);
    void Drag(Args args);
    // Adds no step: it changes the wait after commands on later lines and leaves earlier steps
    // alone. The lower limit of 1 keeps at least one quiet poll after a settled input.
    void Settle(Args args) { settle_ = ParseInt(args[0], 1, kMaxCount); }
    void Pass(Args args);
    void Wait(Args args);
    void Shot(Args args) { PushFileStep(Kind::Shot, args[0]); }
    void Text(Args args) { PushFileStep(Kind::Text, args[0]); }
    void ExpectPixel(Args args);
    void ExpectRgb(Args args);
    void ExpectText(Args args);
    void ExpectMode(Args args);
    void Close(Args) { Push(NewStep(Kind::Close), settle_); }
    void Exit(Args) { Push(NewStep(Kind::Exit), 0); }
    void Fault(Args args);
    void FaultCountdown(Args args);

    int line_ = 0;
    int settle_ = kDefaultSettlePasses;
    Script script_;
};

void Parser::ParseLine(int line, std::string_view text) {
    static constexpr std::array<Command, 21> kCommands{{
        {"key", "key NAME", 1, 1, &Parser::Key},
        {"type", "type \"TEXT\"", 1, 1, &Parser::Type},
        {"move", "move X Y", 2, 2, &Parser::Move},
        {"down", "down [left|right]", 0, 1, &Parser::Down},
        {"up", "up [left|right]", 0, 1, &Parser::Up},
        {"click", "click X Y [left|right]", 2, 3, &Parser::Click},
        {"dblclick", "dblclick X Y", 2, 2, &Parser::DoubleClick},
        {"drag", "drag X1 Y1 X2 Y2", 4, 4, &Parser::Drag},
        {"settle", "settle N", 1, 1, &Parser::Settle},
        {"pass", "pass N", 1, 1, &Parser::Pass},
        {"wait", "wait N", 1, 1, &Parser::Wait},
        {"shot", "shot FILE.png", 1, 1, &Parser::Shot},
        {"text", "text FILE.txt", 1, 1, &Parser::Text},
        {"expect-pixel", "expect-pixel X Y V", 3, 3, &Parser::ExpectPixel},
        {"expect-rgb", "expect-rgb X Y RRGGBB", 3, 3, &Parser::ExpectRgb},
        {"expect-text", "expect-text ROW \"TEXT\"", 2, 2, &Parser::ExpectText},
        {"expect-mode", "expect-mode N", 1, 1, &Parser::ExpectMode},
        {"close", "close", 0, 0, &Parser::Close},
        {"exit", "exit", 0, 0, &Parser::Exit},
        {"fault", "fault NAME", 1, 1, &Parser::Fault},
        {"fault-countdown", "fault-countdown N [once|always]", 1, 2, &Parser::FaultCountdown},
    }};
    // Set before a handler runs, since NewStep copies it into the steps.
    line_ = line;
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
    // A # starts a comment only as the first non-blank character; further on it belongs to a word.
    // Returning for blank lines here also guarantees that words below has a first element.
    if (first == text.end() || *first == '#') return;
    const std::vector<std::string> words = SplitWords(text);
    const auto command = std::find_if(kCommands.begin(), kCommands.end(),
                                      [&](const Command& c) { return c.name == words.front(); });
    if (command == kCommands.end()) throw LineError{"unknown command " + Quoted(words.front())};
    // The arguments are a view into words without the command name, so a handler must copy what it
    // keeps.
    const Args args = Args(words).subspan(1);
    if (args.size() < command->minArgs || args.size() > command->maxArgs) {
        throw LineError{"usage: " + std::string(command->usage)};
    }
    (this->*command->handler)(args);
}

void Parser::Type(Args args) {
    for (const char c : args[0]) {
        // Where char is signed, bytes above 127 are negative and fail the first test; where it is
        // unsigned, they fail the second. The cast below reports them as 128 to 255 either way.
        if (c < ' ' || c > '~') {
            throw LineError{"type takes printable ASCII characters only, not byte " +
                            std::to_string(static_cast<uint8_t>(c))};
        }
        // A blank is passed by its key name, other characters by themselves. Each character
        // becomes its own key step with the full settle time, and empty text adds no steps.
        PushKey(ParseKey(c == ' ' ? std::string("Space") : std::string(1, c)));
    }
}

void Parser::Click(Args args) {
    // With the default settle of 3, the move, press and release take four polls each, so a click
    // lasts twelve.
    const MouseDriver::Button button = ParseButton(args, 2);
    PushMove(ParseCoordinate(args[0]), ParseCoordinate(args[1]), settle_);
    PushButton(button, true, settle_);
    PushButton(button, false, settle_);
}

void Parser::DoubleClick(Args args) {
    // One pass between the button changes keeps both clicks well inside one tick.
    PushMove(ParseCoordinate(args[0]), ParseCoordinate(args[1]), settle_);
    PushButton(MouseDriver::kLeft, true, 1);
    PushButton(MouseDriver::kLeft, false, 1);
    PushButton(MouseDriver::kLeft, true, 1);
    PushButton(MouseDriver::kLeft, false, settle_);
}

void Parser::Drag(Args args) {
    const int x1 = ParseCoordinate(args[0]), y1 = ParseCoordinate(args[1]);
    const int x2 = ParseCoordinate(args[2]), y2 = ParseCoordinate(args[3]);
    PushMove(x1, y1, settle_);
    PushButton(MouseDriver::kLeft, true, settle_);
    const int dx = x2 - x1, dy = y2 - y1;
    // Rounds up, so a distance of 20 by 5 needs (20 + 7) / 8 = 3 moves, ending at offsets 6,1 then
    // 13,3 then 20,5. With equal start and end it is 0: the loop does not run, nothing is divided
    // by zero, and a plain press and release remain.
    const int moves = (std::max(std::abs(dx), std::abs(dy)) + kDragStep - 1) / kDragStep;
    // Truncating the even shares keeps every move within kDragStep on both axes; the last one
    // settles so the program sees the pointer at rest before the button goes up.
    for (int i = 1; i <= moves; ++i) {
        // The products fit in an int: the widest drag has dx = 65535 and 8192 moves, which gives
        // about 537 million.
        PushMove(x1 + dx * i / moves, y1 + dy * i / moves, i == moves ? settle_ : 0);
    }
    PushButton(MouseDriver::kLeft, false, settle_);
}

void Parser::Pass(Args args) {
    const int passes = ParseInt(args[0], 0, kMaxCount);
    // The idle step itself takes one poll, so pass 5 stores 4 more. pass 0 adds nothing, and
    // settle_ plays no part.
    if (passes > 0) Push(NewStep(Kind::Idle), passes - 1);
}

void Parser::Wait(Args args) {
    // A tick starts when its step is reached and lasts two passes.
    const int ticks = ParseInt(args[0], 0, kMaxTicks);
    for (int i = 0; i < ticks; ++i) Push(NewStep(Kind::Tick), 1);
}

void Parser::ExpectPixel(Args args) {
    ScriptStep step = NewStep(Kind::ExpectPixel);
    step.x = ParseCoordinate(args[0]);
    step.y = ParseCoordinate(args[1]);
    // The limit matches the 16-bit cells of the screen.
    step.value = static_cast<uint32_t>(ParseInt(args[2], 0, 0xFFFF));
    Push(std::move(step), 0);
}

void Parser::ExpectRgb(Args args) {
    ScriptStep step = NewStep(Kind::ExpectRgb);
    step.x = ParseCoordinate(args[0]);
    step.y = ParseCoordinate(args[1]);
    step.value = ParseRgb(args[2]);
    Push(std::move(step), 0);
}

void Parser::ExpectText(Args args) {
    ScriptStep step = NewStep(Kind::ExpectText);
    // Rows count from 0, so 24 is the last of 25. The expected text is kept as its bytes and,
    // unlike that of type, may go beyond ASCII.
    step.value = static_cast<uint32_t>(ParseInt(args[0], 0, 24));
    step.text = args[1];
    Push(std::move(step), 0);
}

void Parser::ExpectMode(Args args) {
    const int mode = ParseInt(args[0], 0, 0xFF);
    // Checked while parsing, so a mistyped mode rejects the script before any step runs.
    if (FindVideoMode(mode) == nullptr) throw LineError{"unknown video mode " + args[0]};
    ScriptStep step = NewStep(Kind::ExpectMode);
    step.value = static_cast<uint32_t>(mode);
    Push(std::move(step), 0);
}

void Parser::Fault(Args args) {
    const auto fault = std::find_if(kFaultNames.begin(), kFaultNames.end(),
                                    [&](const FaultName& f) { return f.name == args[0]; });
    if (fault == kFaultNames.end()) throw LineError{"unknown fault " + Quoted(args[0])};
    // Sets a flag for the whole script and adds no step, so the position of the line has no effect
    // and repeating it changes nothing.
    script_.faults.*(fault->flag) = true;
}

void Parser::FaultCountdown(Args args) {
    ScriptStep step = NewStep(Kind::FileFault);
    step.value = static_cast<uint32_t>(ParseInt(args[0], 1, kMaxCount));
    if (args.size() == 2 && args[1] != "once" && args[1] != "always") {
        throw LineError{"expected once or always, not " + Quoted(args[1])};
    }
    // Without a second word the fault counts as once.
    step.forGood = args.size() == 2 && args[1] == "always";
    Push(std::move(step), 0);
}

}  // namespace

std::optional<Script> ParseScript(std::string_view text, std::string& error) {
    Parser parser;
    int line = 1;
    try {
        // The <= gives the text after a final newline a turn as an empty line, which adds nothing;
        // empty text likewise gives a script with no steps. Since start moves past the newline,
        // text without a final one ends the loop too.
        for (size_t start = 0; start <= text.size(); ++line) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            parser.ParseLine(line, text.substr(start, end - start));
            start = end + 1;
        }
    } catch (const LineError& e) {
        // line goes up only after ParseLine has returned, so here it is still the number of the
        // rejected line. Parsing stops there, and later mistakes are not reported.
        error = "script line " + std::to_string(line) + ": " + e.why;
        return std::nullopt;
    }
    return parser.Finish();
}

}  // namespace platform
