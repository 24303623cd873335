#pragma once

#include <png.h>

#include <filesystem>
#include <vector>

// A PNG read back as 8-bit RGB, for exact comparison of pictures.
struct PngImage {
    unsigned width = 0, height = 0;
    std::vector<png_byte> rgb;

    bool operator==(const PngImage&) const = default;

    // False when the file is missing or no PNG.
    static bool Load(const std::filesystem::path& path, PngImage& image) {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
        png.format = PNG_FORMAT_RGB;
        image.width = png.width;
        image.height = png.height;
        image.rgb.resize(PNG_IMAGE_SIZE(png));
        return png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) != 0;
    }

    // The columns left to left + width - 1.
    PngImage Columns(unsigned left, unsigned columns) const {
        PngImage part;
        part.width = columns;
        part.height = height;
        for (unsigned y = 0; y < height; ++y) {
            const auto row = rgb.begin() + 3 * (static_cast<size_t>(y) * width + left);
            part.rgb.insert(part.rgb.end(), row, row + 3 * columns);
        }
        return part;
    }
};
