#pragma once

// The project's icons are drawn as text: legend lines give each character a palette index,
// then the line "image" and one line of characters per row, top row first.
//
//   # a comment
//   legend . 255 transparent
//   legend K 0 black
//   image
//   ..KK..
//
// Icons become pixel-run images: (colour, count) byte pairs, counts of at most 255, filling
// rows from the bottom row upwards and wrapping from one row onto the next.

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace icons {

struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // palette indices, top row first
};

// A picture of exactly width x height characters, or nothing with a message naming the line.
inline std::optional<IconImage> ParseIconText(std::istream& in, int width, int height,
                                              std::string* error) {
    std::array<int, 256> legend;
    legend.fill(-1);
    IconImage image{width, height, {}};
    bool inImage = false;
    std::string line;
    auto fail = [&](int number, const std::string& why) -> std::optional<IconImage> {
        *error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!inImage) {
            std::istringstream words(line);
            std::string keyword, symbol;
            int index = -1;
            if (!(words >> keyword) || keyword[0] == '#') continue;
            if (keyword == "image") {
                inImage = true;
            } else if (keyword != "legend" || !(words >> symbol >> index) || symbol.size() != 1 ||
                       index < 0 || index > 255) {
                return fail(number, "expected \"legend CHAR INDEX [name]\" or \"image\"");
            } else {
                legend[static_cast<unsigned char>(symbol[0])] = index;
            }
            continue;
        }
        if (static_cast<int>(image.pixels.size()) == width * height) {
            if (line.find_first_not_of(" \t") == std::string::npos) continue;
            return fail(number, "more than " + std::to_string(height) + " rows");
        }
        if (static_cast<int>(line.size()) != width) {
            return fail(number, "a row must have " + std::to_string(width) + " characters");
        }
        for (char c : line) {
            const int index = legend[static_cast<unsigned char>(c)];
            if (index < 0) return fail(number, std::string("'") + c + "' is not in the legend");
            image.pixels.push_back(static_cast<uint8_t>(index));
        }
    }
    if (static_cast<int>(image.pixels.size()) != width * height) {
        *error = "the image needs " + std::to_string(height) + " rows of " + std::to_string(width) +
                 " characters";
        return std::nullopt;
    }
    return image;
}

inline std::vector<uint8_t> EncodePixelRuns(const IconImage& image) {
    std::vector<uint8_t> runs;
    auto add = [&](uint8_t colour) {
        if (!runs.empty() && runs[runs.size() - 2] == colour && runs.back() < 255) {
            ++runs.back();
        } else {
            runs.push_back(colour);
            runs.push_back(1);
        }
    };
    for (int row = image.height - 1; row >= 0; --row) {
        for (int x = 0; x < image.width; ++x) add(image.pixels[row * image.width + x]);
    }
    return runs;
}

}  // namespace icons
