#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/script.h"

namespace platform {

// Exit statuses of a scripted run, beside the program's own 0, 1 and 2.
inline constexpr int kScriptEndedStatus = 3;     // the program still ran when the script ran out
inline constexpr int kCheckFailedStatus = 4;     // an expect-... did not hold
inline constexpr int kScriptRejectedStatus = 5;  // the script could not be read or parsed

// The display of scripted runs: no window, a virtual clock, and input from a script. Each
// poll of the program (BeginPoll, or WaitForKey while it blocks for a key) is one pass: the
// checks reached run first, then the next input step is delivered, then the passes that step
// asked for go by with no new input. The run ends through std::exit when the script says so,
// a check fails, or the script runs out, since the program cannot go on from there.
class HeadlessBackend : public Backend {
public:
    static constexpr int32_t kStartTicks = 1000;

    // Switches the script's faults on, since they hold from the program's start.
    explicit HeadlessBackend(Script script);

    void BeginPoll() override { RunPass(); }
    void WaitForKey() override { RunPass(); }
    int32_t ClockTicks() override { return clock_; }
    void ModeChanged() override;

private:
    void RunPass();
    void Deliver(const ScriptStep& step);
    void Check(const ScriptStep& step);
    void HoldModifiersOfNextKey();
    [[noreturn]] static void Fail(const ScriptStep& step, const std::string& message);

    std::vector<ScriptStep> steps_;
    size_t next_ = 0;      // the first step not yet reached
    int quietPasses_ = 0;  // passes with no input still owed to the last delivered step
    int32_t clock_ = kStartTicks;
    // The shift state from before the modifiers of the next key went down; back once it is in.
    std::optional<uint16_t> shiftToRestore_;
};

// Reads and parses a script; nullptr after a message on err when the file cannot be read or
// the script is rejected (the run then ends with kScriptRejectedStatus).
std::unique_ptr<HeadlessBackend> LoadHeadlessScript(const std::string& path, std::ostream& err);

}  // namespace platform
