/*
 * Runs app::ShowStartupFailure on a headless backend whose script first writes the screen text to
 * shown.txt and then answers with a key or a close request. The tests compare that text, so they
 * cover the layout, the wrapping and the end of the wait together.
 */
#include "app/startup_failure_screen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/close_request.h"
#include "platform/headless_backend.h"
#include "tests/support/kit_test.h"
#include "tests/support/temp_dir_test.h"

namespace {

// The screen is read by the script's own "text" step, taken while the program waits for its key.
class StartupFailureScreen : public InTempDir<KitTest> {
protected:
    static std::string Shown(const std::vector<std::string>& lines, const char* answer) {
        std::string error;
        std::optional<platform::Script> script =
            platform::ParseScript(std::string("text shown.txt\n") + answer + "\n", error);
        EXPECT_TRUE(script) << error;
        // The backend must be in place before the screen is shown, because the script plays while
        // the screen waits. Without an answer as its last step nothing would end that wait.
        platform::InstallBackend(std::make_unique<platform::HeadlessBackend>(std::move(*script)));
        app::ShowStartupFailure(lines);
        std::ifstream file("shown.txt");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(StartupFailureScreen, ShowsTheLinesAndHowToStartUntilAKey) {
    const std::string shown =
        Shown({"The default directory must contain Lodestar",
               "cannot open /home/ann/LODESTAR.DAT: No such file or directory"},
              "key a");
    // The whole screen is compared: nine lines of text and 16 empty ones make 25 rows.
    EXPECT_EQ(shown,
              "\n"
              " The default directory must contain Lodestar\n"
              " cannot open /home/ann/LODESTAR.DAT: No such file or directory\n"
              "\n"
              " Chromat works on the LODESTAR.DAT of the directory it is started in or given:\n"
              " open that file with Chromat from a file manager, or run chromat DIR in a\n"
              " terminal.\n"
              "\n"
              " Press any key to continue...\n" +
                  std::string(16, '\n'));
}

TEST_F(StartupFailureScreen, WrapsLongLinesShowsOnlyAsciiAndEndsOnClose) {
    // The letter after the b takes two bytes in UTF-8, and each byte is shown as a question mark.
    const std::string path = "/media/ann/" + std::string(70, 'x') + "/b\xC3\xBCro/LODESTAR.DAT";
    const std::string shown = Shown({"cannot open " + path + ": Permission denied"}, "close");
    // The path is too long to follow "cannot open", so it starts a new line and is cut at 78
    // characters: 11 of "/media/ann/" and 67 of the 70 x's. The other three begin the next line.
    EXPECT_NE(shown.find("\n cannot open\n /media/ann/" + std::string(67, 'x') + "\n xxx/b??ro/" +
                         "LODESTAR.DAT: Permission denied\n"),
              std::string::npos)
        << shown;
    EXPECT_TRUE(platform::CloseRequested());
}

TEST_F(StartupFailureScreen, KeepsThePromptOnTheScreenHoweverManyLines) {
    // Forty lines exceed the 25 rows, so some must give way to the prompt.
    const std::string shown = Shown(std::vector<std::string>(40, "a failure"), "key a");
    EXPECT_NE(shown.find(" Press any key to continue...\n"), std::string::npos) << shown;
}

}  // namespace
