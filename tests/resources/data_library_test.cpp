#include "resources/data_library.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "library_test_support.h"
#include "platform/dos_file.h"
#include "resources/library_builder.h"
#include "resources/library_directory.h"

namespace {

using resources::DataLibrary;
using resources::LibraryBuilder;

constexpr size_t kBlock = DataLibrary::kBlockBytes;
constexpr size_t kSlot = DataLibrary::kEntryBytes;

std::string Read(DataLibrary& library, const char* name, int handle) {
    const int32_t size = library.entrySize(name, handle);
    if (size < 0) return "<" + std::to_string(size) + ">";
    std::string data(static_cast<size_t>(size), '\0');
    const int read = library.readEntry(name, data.data(), static_cast<uint32_t>(size), handle);
    return read == DataLibrary::kOk ? data : "<" + std::to_string(read) + ">";
}

class DataLibraryTest : public library_test::LibraryFileTest {
protected:
    // Opens a file with the reader; the test fails when it cannot.
    int Open(const std::string& path) {
        const int handle = library_.openLibrary(path);
        EXPECT_GT(handle, 0) << path;
        return handle;
    }
    DataLibrary library_;
};

TEST_F(DataLibraryTest, NamesAreFoundInAnyCaseAndTwelveCharacterNamesFillTheField) {
    LibraryBuilder builder;
    builder.Add("vi", std::string(63, 'v')).Add("systm12b.cff", "bold").Add("systm12.cff", "reg");
    const std::vector<uint8_t> image = builder.Build();
    // The 12-character name fills its field: no terminating zero before the offset.
    EXPECT_EQ(std::string(image.begin() + kSlot, image.begin() + kSlot + 12), "SYSTM12B.CFF");
    const int handle = Open(Write("LODESTAR.DAT", image));

    for (const char* name : {"vi", "VI", "Vi", "vI"}) {
        EXPECT_EQ(Read(library_, name, handle), std::string(63, 'v')) << name;
    }
    for (const char* name : {"systm12b.cff", "SYSTM12B.CFF", "Systm12B.Cff"}) {
        EXPECT_EQ(Read(library_, name, handle), "bold") << name;
    }
    EXPECT_EQ(Read(library_, "systm12.cff", handle), "reg");
    // Neither a prefix nor a longer name matches a full field.
    for (const char* name : {"systm12b.cf", "systm12b.cffx", "v", "vi ", ""}) {
        EXPECT_EQ(library_.findEntry(name, handle), DataLibrary::kNotFound) << name;
    }
    library_.closeLibrary(handle);
}

TEST_F(DataLibraryTest, FindEntryPositionsTheFileAtTheDataForReadMore) {
    LibraryBuilder builder;
    builder.Add("A", "first").Add("B", "second entry");
    const int handle = Open(Write("LODESTAR.DAT", builder.Build()));

    EXPECT_EQ(library_.entrySize("b", handle), 12);
    EXPECT_EQ(library_.currentEntry().offset, kBlock + 5);
    std::array<char, 12> data{};
    EXPECT_EQ(library_.readMore(data.data(), 12, handle), DataLibrary::kOk);
    EXPECT_EQ(std::string(data.begin(), data.end()), "second entry");
    // Past the end of the file, readMore reports fewer bytes.
    EXPECT_EQ(library_.readMore(data.data(), 1, handle), -2);
    library_.closeLibrary(handle);
}

TEST_F(DataLibraryTest, NameInNoBlockIsNotFoundAndLeavesTheBufferAlone) {
    LibraryBuilder builder;
    for (int i = 0; i < 40; ++i) builder.Add("E" + std::to_string(i), "x");
    const int handle = Open(Write("LODESTAR.DAT", builder.Build()));

    std::array<char, 4> buffer{'k', 'e', 'e', 'p'};
    EXPECT_EQ(library_.findEntry("missing", handle), DataLibrary::kNotFound);
    EXPECT_EQ(library_.entrySize("missing", handle), DataLibrary::kNotFound);
    EXPECT_EQ(library_.readEntry("missing", buffer.data(), 4, handle), DataLibrary::kNotFound);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "keep");
    library_.closeLibrary(handle);
}

// The disk is changed behind the reader's back to show when it uses its buffer and when it
// reads the first block again.
TEST_F(DataLibraryTest, ALaterBlockIsFoundAndTheNextLookupReadsTheFirstBlockAgain) {
    LibraryBuilder builder;
    for (int i = 0; i < 40; ++i) builder.Add("E" + std::to_string(i), "data" + std::to_string(i));
    const std::string path = Write("LODESTAR.DAT", builder.Build());
    const int handle = Open(path);
    Patch(path, 0, "X0");  // slot 0 of the first block: "E0" becomes "X0"

    EXPECT_EQ(library_.findEntry("E0", handle), DataLibrary::kOk) << "buffer used";
    EXPECT_EQ(Read(library_, "E35", handle), "data35");  // in the second block
    EXPECT_EQ(library_.findEntry("E0", handle), DataLibrary::kNotFound) << "first block re-read";
    EXPECT_EQ(Read(library_, "X0", handle), "data0");
    library_.closeLibrary(handle);
}

TEST_F(DataLibraryTest, ALookupOnAnotherHandleReloadsTheBufferAndSoDoesTheNextOnTheFirst) {
    LibraryBuilder builder;
    builder.Add("vi", "old");
    const std::string path = Write("LODESTAR.DAT", builder.Build());
    const int first = Open(path);
    const int second = dos::Open(path, dos::Access::ReadWrite);
    ASSERT_GT(second, 0);
    Patch(path, 0, "VJ");

    EXPECT_EQ(library_.findEntry("vi", first), DataLibrary::kOk) << "buffer used";
    EXPECT_EQ(library_.findEntry("vi", second), DataLibrary::kNotFound);
    EXPECT_EQ(library_.findEntry("vj", first), DataLibrary::kOk);
    library_.closeLibrary(second);
    library_.closeLibrary(first);
}

TEST_F(DataLibraryTest, CloseLibraryForgetsTheBufferEvenWhenTheHandleNumberComesBack) {
    LibraryBuilder a;
    a.Add("ONLYINA", "a");
    LibraryBuilder b;
    b.Add("ONLYINB", "b");
    const std::string pathB = Write("B.DAT", b.Build());
    const int handle = Open(Write("A.DAT", a.Build()));
    EXPECT_EQ(library_.findEntry("onlyina", handle), DataLibrary::kOk);
    EXPECT_EQ(library_.closeLibrary(handle), 0);

    // DOS gives the lowest free handle again.
    const int reused = dos::Open(pathB, dos::Access::ReadOnly);
    ASSERT_EQ(reused, handle);
    EXPECT_EQ(library_.findEntry("onlyina", reused), DataLibrary::kNotFound);
    EXPECT_EQ(Read(library_, "onlyinb", reused), "b");
    library_.closeLibrary(reused);
}

TEST_F(DataLibraryTest, ResetForgetsTheBufferOfTheProgramsReader) {
    DataLibrary& reader = resources::TheDataLibrary();
    LibraryBuilder builder;
    builder.Add("vi", "old");
    const std::string path = Write("LODESTAR.DAT", builder.Build());
    const int handle = reader.openLibrary(path);
    ASSERT_GT(handle, 0);
    Patch(path, 0, "VJ");
    EXPECT_EQ(reader.findEntry("vi", handle), DataLibrary::kOk) << "buffer used";

    resources::ResetDataLibrary();
    EXPECT_EQ(&reader, &resources::TheDataLibrary());
    EXPECT_EQ(reader.findEntry("vi", handle), DataLibrary::kNotFound);
    reader.closeLibrary(handle);
}

TEST_F(DataLibraryTest, ACyclicChainEndsAsNotFound) {
    // 0 -> 792 -> 792 and 0 -> 792 -> 1584 -> 792 (a chain to 0 would end the directory).
    const std::vector<std::vector<uint8_t>> images = {
        RawLibrary(2 * kBlock).Chain(0, 0, kBlock).Chain(kBlock, 0, kBlock).Bytes(),
        RawLibrary(4 * kBlock)
            .Chain(0, 0, kBlock)
            .Chain(kBlock, 0, 2 * kBlock)
            .Chain(2 * kBlock, 0, kBlock)
            .Bytes(),
    };
    for (size_t i = 0; i < images.size(); ++i) {
        const int handle = Open(Write("CYCLE" + std::to_string(i), images[i]));
        EXPECT_EQ(library_.findEntry("target", handle), DataLibrary::kNotFound) << i;
        library_.closeLibrary(handle);
    }
}

// Blocks at 0, 792 and 408, where the third overlaps the other two; the chain is fine until
// it needs more blocks than the file's length can hold.
TEST_F(DataLibraryTest, AChainLongerThanTheFileCanHoldEndsAsNotFound) {
    RawLibrary raw(2 * kBlock);
    raw.Chain(0, 0, kBlock).Chain(kBlock, 0, 17 * kSlot);
    raw.Entry(0, 17, "TARGET", 0, 4);  // slot 0 of the block at 408
    raw.Chain(0, 18, 0);
    const int tooShort = Open(Write("SHORT.DAT", raw.Bytes()));
    EXPECT_EQ(library_.findEntry("target", tooShort), DataLibrary::kNotFound);
    library_.closeLibrary(tooShort);

    raw.Data(3 * kBlock - 1, "x");  // now three blocks fit
    const int longEnough = Open(Write("LONG.DAT", raw.Bytes()));
    EXPECT_EQ(library_.findEntry("target", longEnough), DataLibrary::kOk);
    library_.closeLibrary(longEnough);
}

// 903 bytes: the first block, then a second one that the end of the file cuts short after its
// "vi", its ChainEntry and the 63 bytes of data. The walk of chromat-dat agrees.
TEST_F(DataLibraryTest, AShortLastBlockStillCounts) {
    RawLibrary raw(0);
    raw.Entry(0, 0, "OTHER", 0, 0).Chain(0, 1, kBlock);
    raw.Entry(kBlock, 0, "VI", kBlock + 2 * kSlot, 63).Chain(kBlock, 1, 0);
    raw.Data(kBlock + 2 * kSlot, std::string(62, 'c') + "\x12");
    ASSERT_EQ(raw.Bytes().size(), 903u);
    const int handle = Open(Write("SHORT.DAT", raw.Bytes()));
    EXPECT_EQ(Read(library_, "vi", handle), std::string(62, 'c') + "\x12");
    library_.closeLibrary(handle);

    const resources::LibraryDirectory dir = resources::ReadLibraryDirectory(raw.Bytes());
    EXPECT_EQ(dir.problems, std::vector<std::string>{});
    EXPECT_EQ(dir.blockOffsets, (std::vector<uint32_t>{0, kBlock}));
    ASSERT_NE(dir.Find("vi"), nullptr);
    EXPECT_EQ(dir.Find("vi")->offset, kBlock + 2 * kSlot);
}

TEST_F(DataLibraryTest, ABlockWithoutChainEntryEndsAfterItsLastSlot) {
    RawLibrary raw(2 * kBlock);
    for (int slot = 0; slot < 32; ++slot) raw.Entry(0, slot, "E" + std::to_string(slot), 0, 0);
    raw.Entry(0, 32, "LAST", 0, 0);
    raw.Entry(0, 33, "BEYOND", 0, 0);  // the 24 bytes after the block
    const int handle = Open(Write("NOCHAIN.DAT", raw.Bytes()));

    EXPECT_EQ(library_.findEntry("last", handle), DataLibrary::kOk);
    EXPECT_EQ(library_.findEntry("beyond", handle), DataLibrary::kNotFound);
    library_.closeLibrary(handle);
}

TEST_F(DataLibraryTest, BlocksCutOffByTheEndOfTheFile) {
    // A library shorter than one block is read as far as it goes.
    RawLibrary small(0);
    small.Entry(0, 0, "VI", 3 * kSlot, 5).Chain(0, 1, 0).Entry(0, 2, "LATE", 0, 0);
    small.Data(3 * kSlot, "hello");
    std::vector<uint8_t> bytes = small.Bytes();
    const int handle = Open(Write("SMALL.DAT", bytes));
    EXPECT_EQ(Read(library_, "vi", handle), "hello");
    library_.closeLibrary(handle);

    // Without a ChainEntry, a half slot at the end is no entry.
    RawLibrary cut(0);
    cut.Entry(0, 0, "A", 0, 0).Entry(0, 1, "HALF", 0, 0);
    bytes = cut.Bytes();
    bytes.resize(kSlot + 8);
    const int cutHandle = Open(Write("CUT.DAT", bytes));
    EXPECT_EQ(library_.findEntry("a", cutHandle), DataLibrary::kOk);
    EXPECT_EQ(library_.findEntry("half", cutHandle), DataLibrary::kNotFound);
    EXPECT_EQ(library_.findEntry("", cutHandle), DataLibrary::kNotFound);
    library_.closeLibrary(cutHandle);

    // A chain to a block past the end of the file.
    const int past = Open(Write("PAST.DAT", RawLibrary(kBlock).Chain(0, 0, 100000).Bytes()));
    EXPECT_EQ(library_.findEntry("target", past), DataLibrary::kNotFound);
    library_.closeLibrary(past);
}

TEST_F(DataLibraryTest, DataPastTheEndOfTheFileIsAShortRead) {
    RawLibrary raw(kBlock);
    raw.Entry(0, 0, "PARTLY", kBlock - 2, 4).Entry(0, 1, "BEYOND", 5000, 4).Chain(0, 2, 0);
    const int handle = Open(Write("SHORT.DAT", raw.Bytes()));

    std::array<char, 4> buffer{};
    EXPECT_EQ(library_.readEntry("partly", buffer.data(), 4, handle), DataLibrary::kShortRead);
    EXPECT_EQ(library_.readEntry("beyond", buffer.data(), 4, handle), DataLibrary::kShortRead);
    // The size comes from the directory; the loaders' readMore then comes up short.
    EXPECT_EQ(library_.entrySize("beyond", handle), 4);
    EXPECT_EQ(library_.readMore(buffer.data(), 4, handle), -2);
    library_.closeLibrary(handle);
}

TEST_F(DataLibraryTest, ReadEntryNeverWritesPastTheBuffer) {
    std::string big(100, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('0' + i % 10);
    LibraryBuilder builder;
    builder.Add("big", big).Add("small", "tiny");
    const int handle = Open(Write("LODESTAR.DAT", builder.Build()));

    // An entry larger than the buffer fills it and counts as read.
    std::array<char, 70> buffer;
    buffer.fill('#');
    EXPECT_EQ(library_.readEntry("big", buffer.data(), 63, handle), DataLibrary::kOk);
    EXPECT_EQ(std::string(buffer.data(), 63), big.substr(0, 63));
    EXPECT_EQ(std::string(buffer.data() + 63, 7), "#######");

    buffer.fill('#');
    EXPECT_EQ(library_.readEntry("small", buffer.data(), 63, handle), DataLibrary::kOk);
    EXPECT_EQ(std::string(buffer.data(), 5), "tiny#");
    library_.closeLibrary(handle);
}

TEST_F(DataLibraryTest, IoErrorsAndFilesThatCannotBeOpened) {
    EXPECT_EQ(library_.openLibrary((dir_ / "NONE.DAT").string()), 0);
    EXPECT_EQ(library_.openLibrary(dir_.string()), 0);
    // A handle that is not open cannot be read.
    EXPECT_EQ(library_.findEntry("vi", 4000), DataLibrary::kIoError);
    std::array<char, 4> buffer{};
    EXPECT_EQ(library_.readMore(buffer.data(), 4, 4000), DataLibrary::kIoError);
}

}  // namespace
