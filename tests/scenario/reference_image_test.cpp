/*
 * Runs the program on scripts that bring up the editor, a menu, a dialog or the help page, and
 * compares a screenshot of it with a stored picture. The tests first write a library in the wanted
 * mode, then run a script ending in a shot and an exit. The exit status is asserted before the
 * comparison, so a run that broke off is not reported as a changed picture.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/scenario/run_chromat.h"
#include "tests/support/png_image.h"

namespace {

// Screens a person has looked at, compared exactly. A missing or different reference fails;
// the picture taken is left beside the reference as NAME.actual.png. References change only
// through scripts/update-references, which sets CHROMAT_UPDATE_REFERENCES.
class ReferenceImage : public ChromatRun {
protected:
    void ExpectMatchesReference(const std::string& shot, const std::string& name) {
        const std::filesystem::path reference =
            std::filesystem::path(CHROMAT_REFERENCE_DIR) / (name + ".png");
        const std::filesystem::path taken = dir_ / shot;
        // When updating, nothing is compared: the shot becomes the reference, and a missing shot
        // makes copy_file throw.
        if (std::getenv("CHROMAT_UPDATE_REFERENCES") != nullptr) {
            std::filesystem::create_directories(reference.parent_path());
            std::filesystem::copy_file(taken, reference,
                                       std::filesystem::copy_options::overwrite_existing);
            return;
        }
        PngImage expected, actual;
        // A fatal assertion here leaves only this helper; the calling loop still goes on to its
        // next case.
        ASSERT_TRUE(PngImage::Load(taken, actual)) << "no picture was taken";
        // A reference that does not load counts as different, so a new name fails until its
        // picture is made.
        const bool same = PngImage::Load(reference, expected) && expected == actual;
        if (!same) {
            const std::filesystem::path beside = reference.parent_path() / (name + ".actual.png");
            std::filesystem::copy_file(taken, beside,
                                       std::filesystem::copy_options::overwrite_existing);
            ADD_FAILURE() << reference << " is missing or differs; the picture taken is " << beside;
        }
    }
};

TEST_F(ReferenceImage, TheEditorOnTheSampleWindow) {
    for (const uint8_t mode : {18, 25, 34}) {
        const std::string name = "scenario/editor_" + std::to_string(mode);
        // The library and sample.png are overwritten in each round, so the comparison must come
        // before the next run.
        MakeLodestarInMode(mode);
        // One pass of the main loop first, which settles the Revert button.
        const RunResult run = RunScript("pass 1\nshot sample.png\nexit\n");
        ASSERT_EQ(run.status, 0) << run.err;
        ExpectMatchesReference("sample.png", name);
    }
}

TEST_F(ReferenceImage, TheOpenSamplesTheColourDialogsAndTheQuestionOnLeaving) {
    struct Case {
        uint8_t mode;
        const char* script;
        const char* name;
    };
    // Each script ends in a newline because the shot command is appended to it. In the last case
    // Default makes an unsaved change, without which Esc would leave with no question to picture.
    for (const Case c : {Case{25, "click 180 80\nkey Down\n", "scenario/sample_menu_25"},
                         Case{25, "click 382 337\n", "scenario/drop_down_25"},
                         Case{18, "key Alt+C\n", "scenario/palette_18"},
                         Case{25, "key Alt+C\n", "scenario/palette_25"},
                         Case{34, "key Alt+C\n", "scenario/rgb_34"},
                         Case{18, "key Alt+D\nkey Esc\n", "scenario/save_question_18"}}) {
        MakeLodestarInMode(c.mode);
        const RunResult run = RunScript(std::string(c.script) + "shot shot.png\nexit\n");
        ASSERT_EQ(run.status, 0) << run.err;
        ExpectMatchesReference("shot.png", c.name);
    }
}

TEST_F(ReferenceImage, TheContentsPageOfTheHelpFile) {
    // The program's own CHROMAT.HLP, which the build puts beside it.
    MakeLodestarInMode(25);
    const RunResult run = RunScript("key Alt+H\nshot help.png\nexit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectMatchesReference("help.png", "scenario/help_25");
}

}  // namespace
