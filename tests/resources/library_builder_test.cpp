/*
 * Checks that a library image built in memory has the directory layout its readers expect. Entries
 * go into a builder, the image is built and ReadLibraryDirectory parses it; the largest case also
 * goes through a file and DataLibrary. The layout rests on one figure: a directory block is 792
 * bytes, 32 entries and a chain entry of 24 bytes each, and the data starts after the last block.
 */
#include "resources/library_builder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "library_test_support.h"
#include "resources/data_library.h"
#include "resources/library_directory.h"

namespace {

using resources::DataLibrary;
using resources::LibraryBuilder;

class LibraryBuilderTest : public library_test::LibraryFileTest {};

// Length and letter both depend on i, so data fetched for the wrong entry is likely to differ.
// Entry 0 is empty; entry 69 is 69 % 7 = 6 times 'r' (69 % 26 = 17).
std::string EntryData(int i) {
    return std::string(static_cast<size_t>(i % 7), 'a' + i % 26);
}

TEST_F(LibraryBuilderTest, SeventyEntriesFillThreeChainedBlocksThatTheReaderReadsBack) {
    LibraryBuilder builder;
    for (int i = 0; i < 70; ++i) builder.Add("entry" + std::to_string(i), EntryData(i));
    ASSERT_EQ(builder.BlockCount(), 3);
    const std::vector<uint8_t> image = builder.Build();

    const resources::LibraryDirectory dir = resources::ReadLibraryDirectory(image);
    EXPECT_TRUE(dir.problems.empty());
    EXPECT_EQ(dir.blockOffsets, (std::vector<uint32_t>{0, 792, 1584}));
    ASSERT_EQ(dir.entries.size(), 70u);
    EXPECT_EQ(dir.entries[31].block, 0);
    EXPECT_EQ(dir.entries[32].block, 1);
    EXPECT_EQ(dir.entries[69].block, 2);
    EXPECT_EQ(dir.entries[69].slot, 5);
    EXPECT_EQ(dir.entries[0].name, "ENTRY0");
    EXPECT_EQ(dir.entries[0].offset, 3u * 792);  // the data follows the directory

    DataLibrary reader;
    const int handle = reader.openLibrary(Write("LODESTAR.DAT", image));
    ASSERT_GT(handle, 0);
    // The names are asked for as "Entry" though stored as "ENTRY", so the lookup has to ignore
    // case. The longest data is 6 bytes, which fits the 8-byte buffer.
    for (int i = 69; i >= 0; --i) {
        const std::string name = "Entry" + std::to_string(i);
        std::string data(8, '\0');
        ASSERT_EQ(reader.entrySize(name.c_str(), handle), static_cast<int32_t>(i % 7)) << name;
        ASSERT_EQ(reader.readEntry(name.c_str(), data.data(), 8, handle), DataLibrary::kOk);
        EXPECT_EQ(data.substr(0, i % 7), EntryData(i)) << name;
    }
    reader.closeLibrary(handle);
}

TEST_F(LibraryBuilderTest, BlockBoundaries) {
    // 32 entries and the ChainEntry fill one block; the 33rd entry needs a second.
    for (const auto& [entries, blocks] :
         std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {32, 1}, {33, 2}, {64, 2}, {65, 3}}) {
        LibraryBuilder builder;
        for (int i = 0; i < entries; ++i) builder.Add("E" + std::to_string(i), "x");
        const std::vector<uint8_t> image = builder.Build();
        const resources::LibraryDirectory dir = resources::ReadLibraryDirectory(image);
        EXPECT_EQ(builder.BlockCount(), blocks) << entries;
        EXPECT_EQ(static_cast<int>(dir.blockOffsets.size()), blocks) << entries;
        EXPECT_EQ(static_cast<int>(dir.entries.size()), entries);
        EXPECT_TRUE(dir.problems.empty()) << entries;
        // Each entry has one byte of data, so 33 entries give 2 * 792 + 33 = 1617 bytes.
        EXPECT_EQ(image.size(), static_cast<size_t>(blocks * 792 + entries));
    }
}

TEST_F(LibraryBuilderTest, NamesTheDirectoryCannotHoldAreRefused) {
    // In order: empty, 13 characters where 12 fit, a zero inside the name (the length 3 keeps the
    // literal from ending there), and a first byte of 0xFF, which marks a chain entry.
    const std::vector<std::string> bad = {"", "thirteen.char", std::string("a\0b", 3), "\xFFname"};
    for (const std::string& name : bad) {
        LibraryBuilder builder;
        EXPECT_THROW(builder.Add(name, "x"), std::invalid_argument) << name;
    }
    LibraryBuilder builder;
    builder.Add("vi", "x");
    EXPECT_THROW(builder.Add("VI", "y"), std::invalid_argument);
    EXPECT_NO_THROW(builder.Add("twelve.chars", "z"));
}

TEST_F(LibraryBuilderTest, WriteFileReportsAFileThatCannotBeWritten) {
    LibraryBuilder builder;
    builder.Add("vi", "x");
    EXPECT_TRUE(builder.WriteFile((dir_ / "OK.DAT").string()));
    EXPECT_FALSE(builder.WriteFile((dir_ / "no-such-dir" / "X.DAT").string()));
}

}  // namespace
