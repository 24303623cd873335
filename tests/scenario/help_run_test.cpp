#include <png.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/scenario/run_chromat.h"

namespace {

// Nine pages with their own text. Page 1 links to an anchor that is nowhere, page 3 to the
// anchor on page 7; both links are the first line of their page and centred, so they lie
// on the window's middle. "zebra" stands on pages 1, 4 and 6.
constexpr char kHelpFile[] =
    "Fixture contents\n"
    "<p><c><a#099>Nowhere\none zebra\n"
    "<p>two\n"
    "<p><c><a#007>To seven\nthree\n"
    "<p>four zebra\n"
    "<p>five\n"
    "<p>six zebra\n"
    "<p><##007>seven\n"
    "<p>last\n";

// Where the help window lands in a 640 x 480 mode: centred on the editor (335 x 385, itself
// centred on the screen), 416 x 380.
constexpr int kHelpX = (640 - 335) / 2 + (335 - 416) / 2;
constexpr int kHelpY = (480 - 385) / 2 + (385 - 380) / 2;
// The first line of the page, on the window's middle.
constexpr int kFirstLineX = kHelpX + 416 / 2;
constexpr int kFirstLineY = kHelpY + 65 + 3 + 4;

struct Rect {
    int x, y, width, height;
};
// The sunken text area and the buttons of the help window.
constexpr Rect kTextArea{kHelpX + 6, kHelpY + 58, 416 - 11, 380 - 63};
constexpr Rect ButtonRect(int index) {
    return {kHelpX + 7 + 67 * index, kHelpY + 30, 67, 21};
}
constexpr int kContents = 1;
constexpr int kBack = 3;
constexpr int kPrevious = 4;
constexpr int kNext = 5;

// Scripted runs of a copy of the program that has a fixture help file beside it, since the
// program takes its help from beside itself.
class HelpRun : public ChromatRun {
protected:
    struct Image {
        int width = 0, height = 0;
        std::vector<png_byte> rgb;
    };

    void SetUp() override {
        ChromatRun::SetUp();
        MakeLodestarInMode(25);
    }

    // The program as dir_/bin/chromat (a hard link where the file system allows one), with
    // the given help file beside it, or none.
    void PlaceProgram(const char* helpFile) {
        const std::filesystem::path bin = dir_ / "bin";
        std::filesystem::create_directory(bin);
        exe_ = (bin / "chromat").string();
        std::error_code linked;
        std::filesystem::create_hard_link(CHROMAT_EXE, exe_, linked);
        if (linked) std::filesystem::copy_file(CHROMAT_EXE, exe_);
        if (helpFile != nullptr) std::ofstream(bin / "CHROMAT.HLP", std::ios::binary) << helpFile;
    }

    void Run(const std::string& script) {
        WriteFile("run.script", script);
        const RunResult run = RunProgram(dir_, exe_.c_str(), {"--script", "run.script"});
        ASSERT_EQ(run.status, 0) << run.err;
    }

    Image Shot(const std::string& name) const {
        Image image;
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        const std::string path = (dir_ / name).string();
        if (!png_image_begin_read_from_file(&png, path.c_str())) {
            ADD_FAILURE() << "no picture " << name;
            return image;
        }
        png.format = PNG_FORMAT_RGB;
        image.width = static_cast<int>(png.width);
        image.height = static_cast<int>(png.height);
        image.rgb.resize(PNG_IMAGE_SIZE(png));
        EXPECT_NE(png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr), 0);
        return image;
    }

    static std::vector<png_byte> Region(const Image& image, Rect r) {
        std::vector<png_byte> pixels;
        for (int y = r.y; y < r.y + r.height && y < image.height; ++y) {
            const auto row = image.rgb.begin() + (y * image.width + r.x) * 3;
            pixels.insert(pixels.end(), row, row + r.width * 3);
        }
        return pixels;
    }

    // The text area of the shot shows what the text area of the page's shot shows.
    void ExpectPage(const std::string& shot, int page) const {
        EXPECT_EQ(Region(Shot(shot), kTextArea),
                  Region(Shot("page" + std::to_string(page) + ".png"), kTextArea))
            << shot << " does not show page " << page;
    }

    // A button's caption is drawn in "Control Text" (black here) only while it is enabled.
    static bool Enabled(const Image& image, int button) {
        const Rect b = ButtonRect(button);
        const std::vector<png_byte> inside =
            Region(image, {b.x + 1, b.y + 1, b.width - 2, b.height - 2});
        for (size_t i = 0; i + 2 < inside.size(); i += 3) {
            if (inside[i] == 0 && inside[i + 1] == 0 && inside[i + 2] == 0) return true;
        }
        return false;
    }

    // Every page of the fixture, reached by PgDn, as the pictures the other runs are
    // compared with.
    void ShootPages() {
        std::string script = "key Alt+H\n";
        for (int page = 0; page <= 8; ++page) {
            script += "shot page" + std::to_string(page) + ".png\nkey PgDn\n";
        }
        Run(script + "exit\n");
    }

    static std::string ClickFirstLine() {
        return "click " + std::to_string(kFirstLineX) + " " + std::to_string(kFirstLineY) + "\n";
    }

    std::string exe_;
};

TEST_F(HelpRun, AltHOpensHelpOverTheEditorAndEscClosesItWithTheScreenRestored) {
    PlaceProgram(kHelpFile);
    // Alt+D while help is open would load the default colours if the editor listened.
    Run("pass 1\nshot before.png\nkey Alt+H\nshot open.png\nkey Alt+D\nkey Esc\n"
        "shot after.png\nexit\n");
    const Image before = Shot("before.png");
    EXPECT_NE(Shot("open.png").rgb, before.rgb);
    EXPECT_EQ(Shot("after.png").rgb, before.rgb);
}

TEST_F(HelpRun, PageZeroHasPreviousAndContentsDisabled) {
    PlaceProgram(kHelpFile);
    ShootPages();
    const Image first = Shot("page0.png");
    const Image second = Shot("page1.png");
    EXPECT_FALSE(Enabled(first, kContents));
    EXPECT_FALSE(Enabled(first, kPrevious));
    EXPECT_TRUE(Enabled(second, kContents));
    EXPECT_TRUE(Enabled(second, kPrevious));
    EXPECT_NE(Region(first, kTextArea), Region(second, kTextArea));
}

TEST_F(HelpRun, ALinkFromPage3To7AndBackReturnsTo3ThenBackIsDisabled) {
    PlaceProgram(kHelpFile);
    ShootPages();
    Run("key Alt+H\nkey PgDn\nkey PgDn\nkey PgDn\n" + ClickFirstLine() +
        "shot linked.png\nkey Alt+B\nshot back.png\nkey Alt+B\nshot again.png\nexit\n");
    ExpectPage("linked.png", 7);
    EXPECT_TRUE(Enabled(Shot("linked.png"), kBack));
    ExpectPage("back.png", 3);
    EXPECT_FALSE(Enabled(Shot("back.png"), kBack));
    ExpectPage("again.png", 3);
}

TEST_F(HelpRun, ALinkToAMissingAnchorShowsPageZero) {
    PlaceProgram(kHelpFile);
    ShootPages();
    Run("key Alt+H\nkey PgDn\n" + ClickFirstLine() + "shot nowhere.png\nexit\n");
    ExpectPage("nowhere.png", 0);
    EXPECT_FALSE(Enabled(Shot("nowhere.png"), kContents));
}

TEST_F(HelpRun, SearchShowsEachOccurrenceThenTextNotFoundThenTheFirstAgain) {
    PlaceProgram(kHelpFile);
    ShootPages();
    Run("key Alt+H\nkey Alt+S\ntype \"zebra\"\nkey Enter\nshot first.png\n"
        "key Alt+S\nkey Enter\nshot second.png\nkey Alt+S\nkey Enter\nshot third.png\n"
        "key Alt+S\nkey Enter\nshot none.png\nkey Enter\nshot acknowledged.png\n"
        "key Alt+S\nkey Enter\nshot again.png\nexit\n");
    ExpectPage("first.png", 1);
    ExpectPage("second.png", 4);
    ExpectPage("third.png", 6);
    // The result box stands over the page, which is unchanged once the box is gone.
    EXPECT_NE(Region(Shot("none.png"), kTextArea), Region(Shot("page6.png"), kTextArea));
    ExpectPage("acknowledged.png", 6);
    ExpectPage("again.png", 1);
}

TEST_F(HelpRun, APageLargerThanTheTextAreaIsClippedAtItsEdges) {
    std::string file;
    for (int i = 0; i < 25; ++i) file += std::string(79, 'W') + "\n";
    PlaceProgram((file + "<p>short\n").c_str());
    Run("key Alt+H\nshot long.png\nkey PgDn\nshot short.png\nexit\n");
    const Image full = Shot("long.png");
    const Image little = Shot("short.png");
    // Right of the area and below it, from its edge lines to the window's border, the two
    // pages look the same; inside, the long page's text reaches the area's last columns, while
    // its 25 lines, the most a page holds, end above the area's last rows.
    const int right = kTextArea.x + kTextArea.width;
    const int bottom = kTextArea.y + kTextArea.height;
    const Rect beside{right, kTextArea.y, kHelpX + 416 - right, kTextArea.height + 5};
    const Rect below{kHelpX, bottom, 416, kHelpY + 380 - bottom};
    EXPECT_EQ(Region(full, beside), Region(little, beside));
    EXPECT_EQ(Region(full, below), Region(little, below));
    const Rect lastColumns{right - 4, kTextArea.y, 4, kTextArea.height};
    const Rect lastRows{kTextArea.x, bottom - 4, kTextArea.width, 4};
    EXPECT_NE(Region(full, lastColumns), Region(little, lastColumns));
    EXPECT_EQ(Region(full, lastRows), Region(little, lastRows));
}

TEST_F(HelpRun, WithoutAHelpFileThePagesAreEmpty) {
    PlaceProgram(nullptr);
    Run("key Alt+H\nshot empty.png\nexit\n");
    const std::vector<png_byte> area =
        Region(Shot("empty.png"),
               {kTextArea.x + 1, kTextArea.y + 1, kTextArea.width - 2, kTextArea.height - 2});
    ASSERT_FALSE(area.empty());
    for (size_t i = 0; i < area.size(); ++i) ASSERT_EQ(area[i], area[i % 3]) << i;
    EXPECT_FALSE(Enabled(Shot("empty.png"), kNext));
}

TEST_F(HelpRun, SearchAndLinksReachPagesPastNumber65535) {
    // The far page's text as page 2 of a small file, to compare with.
    PlaceProgram("contents\n<p>one\n<p><##001>far zebra\n");
    Run("key Alt+H\nkey PgDn\nkey PgDn\nshot near.png\nexit\n");
    // The same text on page 65537, which 16 bits would take for page 1.
    std::string file = "<c><a#001>To far\n<p>one\n";
    for (int i = 0; i < 65536; ++i) file += "<p>";
    std::ofstream(dir_ / "bin" / "CHROMAT.HLP", std::ios::binary) << file << "<##001>far zebra\n";
    Run("key Alt+H\nkey Alt+S\ntype \"zebra\"\nkey Enter\nshot found.png\nkey Alt+C\n" +
        ClickFirstLine() + "shot linked.png\nexit\n");
    const std::vector<png_byte> near = Region(Shot("near.png"), kTextArea);
    EXPECT_EQ(Region(Shot("found.png"), kTextArea), near);
    EXPECT_EQ(Region(Shot("linked.png"), kTextArea), near);
}

}  // namespace
