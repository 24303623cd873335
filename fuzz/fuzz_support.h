#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

// A fuzz target writes its input as a file into a scratch directory of its own, which goes
// with the process. The current directory stays as it is: libFuzzer reads the corpus from it.
inline const std::filesystem::path& ScratchDirectory() {
    static const std::filesystem::path dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "chromat_fuzz_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ::abort();
        std::atexit([] { std::filesystem::remove_all(ScratchDirectory()); });
        return std::filesystem::path(pattern);
    }();
    return dir;
}

// The file's full path.
inline std::string WriteScratchFile(const char* name, const uint8_t* data, size_t size) {
    const std::string path = (ScratchDirectory() / name).string();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) ::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) ::abort();
    std::fclose(file);
    return path;
}
