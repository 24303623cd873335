// The data-library reader over an arbitrary LODESTAR.DAT: every lookup the program makes, with
// the reads that follow them, and the directory walk and check of chromat-dat, which must find
// each entry exactly where the lookup finds it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "resources/data_library.h"
#include "resources/library_check.h"
#include "resources/library_directory.h"
#include "resources/library_entries.h"

namespace {

// Big enough for any entry the program reads, small enough to keep each run quick.
constexpr uint32_t kLargestRead = 1 << 16;

void LookUp(resources::DataLibrary& library, const char* name, int handle) {
    const int32_t size = library.entrySize(name, handle);
    if (size >= 0) {
        std::vector<uint8_t> data(std::min<uint32_t>(static_cast<uint32_t>(size), kLargestRead));
        library.readMore(data.data(), static_cast<uint16_t>(std::min<size_t>(data.size(), 0xFFFF)),
                         handle);
    }
    std::array<uint8_t, 63> small{};
    library.readEntry(name, small.data(), small.size(), handle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ScratchFile file("LODESTAR.DAT", {data, size});
    const std::string& path = file.path();
    resources::DataLibrary& library = resources::TheDataLibrary();
    const int handle = library.openLibrary(path);
    if (handle != 0) {
        LookUp(library, resources::kSettingsEntryName, handle);
        LookUp(library, resources::kRegularFontName, handle);
        LookUp(library, resources::kBoldFontName, handle);
        for (const char* icon : resources::kIconNames) LookUp(library, icon, handle);
        // A name the directory cannot hold, and the first lookup again from a later block.
        LookUp(library, "a-name-too-long", handle);
        LookUp(library, resources::kSettingsEntryName, handle);
        library.closeLibrary(handle);
    }
    const std::span<const uint8_t> image(data, size);
    const resources::LibraryDirectory directory = resources::ReadLibraryDirectory(image);
    for (const resources::DirectoryEntry& entry : directory.entries) {
        resources::QuotedName(entry.name);
    }
    std::vector<std::string> names{resources::kSettingsEntryName, resources::kRegularFontName,
                                   resources::kBoldFontName};
    names.insert(names.end(), std::begin(resources::kIconNames), std::end(resources::kIconNames));
    // The walk leaves out unused slots (all-zero names), which only an empty name would find.
    for (size_t i = 0; i < directory.entries.size() && i < 8; ++i) {
        if (!directory.entries[i].name.empty()) names.push_back(directory.entries[i].name);
    }
    const int again = library.openLibrary(path);
    for (const std::string& name : names) {
        const resources::DirectoryEntry* walked = directory.Find(name);
        const int found = again != 0 ? library.findEntry(name.c_str(), again) : -1;
        if (again == 0 || found == resources::DataLibrary::kIoError) continue;
        if ((walked != nullptr) != (found == resources::DataLibrary::kOk)) __builtin_trap();
        if (walked != nullptr && (walked->offset != library.currentEntry().offset ||
                                  walked->size != library.currentEntry().size)) {
            __builtin_trap();
        }
    }
    if (again != 0) library.closeLibrary(again);
    resources::CheckLibrary(image);
    return 0;
}
