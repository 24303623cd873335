// The help window's file work on help files of 1, 4, 16 and 64 MB (the argument): a search
// that finds nothing, and the last page. The anchors read the same file: one pass of read()
// through the help file's buffer size, and grep.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "help/help_file.h"
#include "help/help_file_reader.h"
#include "help/help_page.h"

namespace {

// Not in the file: no word of the text below holds a 'z' or a 'q'.
constexpr const char* kMissing = "Zebra quartz";

// Pages of help text with every kind of tag, written once per run and removed at its end.
class HelpFile {
public:
    explicit HelpFile(size_t bytes) {
        path_ =
            (std::filesystem::temp_directory_path() /
             ("chromat_bench_" + std::to_string(::getpid()) + "_" + std::to_string(bytes) + ".hlp"))
                .string();
        static const std::vector<std::string> kWords{
            "the",     "colour", "of",       "a",     "role",     "is",     "shown",  "in",
            "sample",  "window", "Press",    "Enter", "to",       "change", "it",     "and",
            "Alt+S",   "save",   "Lodestar", "reads", "settings", "when",   "starts", "mode",
            "640x480", "256",    "colours",  "list",  "button"};
        std::ofstream out(path_, std::ios::binary);
        std::string page;
        size_t written = 0, word = 0;
        for (int n = 0; written < bytes; ++n) {
            page =
                "<c><b>Topic " + std::to_string(n) + "\r\n<##" + std::to_string(n % 1000) + ">\r\n";
            for (int line = 0; line < 22; ++line) {
                if (line % 7 == 3) page += "<a#" + std::to_string((n + line) % 1000) + ">";
                while (page.size() % 74 < 66) page += kWords[word++ % kWords.size()] + " ";
                page += "\r\n";
            }
            page += "<p>";
            out << page;
            written += page.size();
        }
    }
    ~HelpFile() { std::filesystem::remove(path_); }
    HelpFile(const HelpFile&) = delete;
    HelpFile& operator=(const HelpFile&) = delete;

    const std::string& Path() const { return path_; }
    // The last page, found by counting separators.
    int LastPage() const {
        std::ifstream in(path_, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        int pages = 0;
        for (size_t at = text.find("<p>"); at != std::string::npos; at = text.find("<p>", at + 3))
            ++pages;
        return pages;
    }

private:
    std::string path_;
};

// The file of that many megabytes, made at its first use.
const HelpFile& TheFile(const benchmark::State& state) {
    static std::map<int64_t, std::unique_ptr<HelpFile>> files;
    std::unique_ptr<HelpFile>& file = files[state.range(0)];
    if (file == nullptr)
        file = std::make_unique<HelpFile>(static_cast<size_t>(state.range(0)) << 20);
    return *file;
}

void BM_HelpFindNoMatch(benchmark::State& state) {
    const std::string& path = TheFile(state).Path();
    for (auto _ : state) {
        uint32_t position = 0;
        uint32_t page = 0;
        const int notFound = help::findInFile(path, position, page, kMissing, 0);
        if (notFound == 0) state.SkipWithError("the missing text was found");
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(BM_HelpFindNoMatch)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

// The anchor of the search: grep counting the lines that hold the text, in either case.
void BM_GrepNoMatch(benchmark::State& state) {
    const std::string command =
        std::string("grep -c -F -i '") + kMissing + "' '" + TheFile(state).Path() + "' >/dev/null";
    for (auto _ : state) {
        // grep's status is 1 when nothing matched, as here.
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) state.SkipWithError("grep failed");
    }
}
BENCHMARK(BM_GrepNoMatch)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HelpLoadLastPage(benchmark::State& state) {
    const int last = TheFile(state).LastPage();
    help::HelpPage page;
    for (auto _ : state) {
        help::loadPage(page, TheFile(state).Path(), last);
        benchmark::DoNotOptimize(page.lineCount);
    }
}
BENCHMARK(BM_HelpLoadLastPage)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

// The anchor of loading a page: the file read once from start to end with read(), through a
// buffer of the size the help file is always read with.
void BM_ReadFileOnce(benchmark::State& state) {
    std::vector<char> buffer(help::HelpFileReader::kBufferBytes);
    for (auto _ : state) {
        const int fd = ::open(TheFile(state).Path().c_str(), O_RDONLY);
        size_t total = 0;
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) total += n;
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadFileOnce)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
