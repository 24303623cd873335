/*
 * Exercises reading a slice of a file and writing a file in one go, using real files in a
 * temporary directory. Failures come from missing paths and from injected faults, and both helpers
 * report them as 0.
 */
#include "resources/file_parts.h"

#include <array>
#include <string>

#include "platform/faults.h"
#include "tests/support/temp_dir_test.h"

namespace {

using FileHelpers = TempDirTest;

TEST_F(FileHelpers, ReadFilePartClipsToTheFileAndReportsWhatItRead) {
    MakeFile("part.bin", "0123456789");
    struct Case {
        uint32_t offset;
        uint16_t count;
        int result;
        std::string read;
    };
    // The file has 10 bytes, so offset 6 with count 80 is clipped to 4. At offset 10, or with
    // count 0, nothing is read yet the result is 1; past the end it is 0. In 32 bits, 0xFFFFFFFF +
    // 1 wraps to 0, which would fool a check on the sum.
    const Case cases[] = {
        {0, 4, 4, "0123"},      {3, 4, 4, "3456"}, {6, 80, 4, "6789"}, {0, 80, 10, "0123456789"},
        {10, 5, 1, ""},         {10, 0, 1, ""},    {4, 0, 1, ""},      {11, 1, 0, ""},
        {0xFFFFFFFF, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " count " << c.count);
        // Zero-filled and longer than the file, so the text read always ends in a zero.
        std::array<char, 16> buffer{};
        EXPECT_EQ(resources::readFilePart("part.bin", buffer.data(), c.offset, c.count), c.result);
        EXPECT_EQ(std::string(buffer.data()), c.read);
    }
}

TEST_F(FileHelpers, ReadFilePartFailsWithoutAFileAndFindsOneInAnyCase) {
    std::array<char, 8> buffer{};
    EXPECT_EQ(resources::readFilePart("lodestar.str", buffer.data(), 0, 8), 0);
    EXPECT_EQ(resources::readFilePart(".", buffer.data(), 0, 8), 0);
    MakeFile("LodeStar.STR", "abc");
    EXPECT_EQ(resources::readFilePart("lodestar.str", buffer.data(), 0, 8), 3);
    EXPECT_EQ(std::string(buffer.data()), "abc");
}

TEST_F(FileHelpers, WriteWholeFileCreatesOrTruncates) {
    EXPECT_EQ(resources::writeWholeFile("out.bin", "abcdef", 6), 1);
    EXPECT_EQ(Contents("out.bin"), "abcdef");
    EXPECT_EQ(resources::writeWholeFile("out.bin", "xy", 2), 1);
    EXPECT_EQ(Contents("out.bin"), "xy");
    EXPECT_EQ(resources::writeWholeFile("empty.bin", "", 0), 1);
    EXPECT_EQ(Contents("empty.bin"), "");
    EXPECT_EQ(resources::writeWholeFile("no-such-dir/out.bin", "ab", 2), 0);
}

TEST_F(FileHelpers, WriteWholeFileFailsWhenTheFileCannotBeCreatedOrWrittenWhole) {
    platform::TheFaults().openWrite = true;
    EXPECT_EQ(resources::writeWholeFile("out.bin", "abc", 3), 0);
    EXPECT_FALSE(std::filesystem::exists("out.bin"));
    // Without this reset the open would fail again and the write fault would never be reached.
    platform::ResetFaults();
    platform::TheFaults().write = true;
    EXPECT_EQ(resources::writeWholeFile("out.bin", "abc", 3), 0);
}

}  // namespace
