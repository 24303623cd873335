// icon-to-runs INPUT.txt OUTPUT.SPR
//
// Converts one of the project's 32 x 32 text icons (see icon_text.h) into the pixel-run
// image that the data library stores.

#include <cstdio>
#include <fstream>
#include <string>

#include "tools/icon_text.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon-to-runs INPUT.txt OUTPUT.SPR\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "icon-to-runs: cannot open %s\n", argv[1]);
        return 1;
    }
    std::string error;
    const std::optional<icons::IconImage> image = icons::ParseIconText(in, 32, 32, &error);
    if (!image) {
        std::fprintf(stderr, "icon-to-runs: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::vector<uint8_t> runs = icons::EncodePixelRuns(*image);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(runs.data()),
              static_cast<std::streamsize>(runs.size()));
    if (!out.flush()) {
        std::fprintf(stderr, "icon-to-runs: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
