// Any bytes as a help file: its first pages are loaded and a text taken from the input is
// searched for. Every display line must stay inside its 80 bytes, terminator included.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "help/help_file.h"

namespace {

void CheckLines(const help::HelpPage& page) {
    if (page.lineCount < 0 || page.lineCount > help::HelpPage::kLines) __builtin_trap();
    for (int i = 0; i < page.lineCount; ++i) {
        if (std::memchr(page.Line(i), '\0', help::HelpPage::kLineBytes) == nullptr) {
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ScratchFile file("CHROMAT.HLP", {data, size});
    const std::string& path = file.path();
    help::HelpPage page;
    for (int n = 0; n < 4; ++n) {
        const int atEnd = help::loadPage(page, path, n);
        CheckLines(page);
        if (atEnd != 0) break;
    }
    const std::string text(reinterpret_cast<const char*>(data), size < 6 ? size : 6);
    uint32_t position = 0;
    uint32_t found = 0;
    for (int i = 0; i < 3 && help::findInFile(path, position, found, text.c_str(), i & 1) == 0;
         ++i) {
        if (position > size) __builtin_trap();
    }
    return 0;
}
