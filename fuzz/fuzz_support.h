#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

// One input as a file in a scratch directory of its own, both gone again with this object.
// libFuzzer ends its process without running exit handlers, so nothing may be left for them.
// The current directory stays as it is: libFuzzer reads the corpus from it.
class ScratchFile {
public:
    ScratchFile(const char* name, std::span<const uint8_t> data) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "chromat_fuzz_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ::abort();
        dir_ = pattern;
        path_ = (dir_ / name).string();
        FILE* file = std::fopen(path_.c_str(), "wb");
        if (file == nullptr) ::abort();
        if (!data.empty() && std::fwrite(data.data(), 1, data.size(), file) != data.size()) {
            ::abort();
        }
        std::fclose(file);
    }
    ~ScratchFile() { std::filesystem::remove_all(dir_); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::filesystem::path dir_;
    std::string path_;
};
