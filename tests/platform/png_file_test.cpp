/*
 * Writes small frames with platform::WritePng, reads one back through libpng to compare its size,
 * format and bytes, and checks the error text when the file cannot be opened or filled.
 */
#include "platform/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

TEST(PngFile, WritesEveryPixelAsEightBitRgb) {
    const platform::Frame frame{
        3, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF123456, 0xFFFFFFFF, 0xFF000000}};
    const TempDir dir;
    const std::string path = dir.File("frame.png");
    std::string error;
    ASSERT_TRUE(platform::WritePng(path, frame, &error)) << error;

    png_image image{};
    // libpng's simplified reader needs a zeroed structure with its version set before the first
    // call.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    EXPECT_EQ(image.format, PNG_FORMAT_RGB);
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
    // Three bytes per pixel, row by row, with the alpha byte dropped: 0xFF123456 becomes 0x12,
    // 0x34, 0x56.
    EXPECT_EQ(rgb, (std::vector<png_byte>{0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0x12, 0x34, 0x56,
                                          0xFF, 0xFF, 0xFF, 0, 0, 0}));
}

TEST(PngFile, ReportsAFileThatCannotBeCreated) {
    const platform::Frame frame{1, 1, {0xFF000000}};
    std::string error;
    EXPECT_FALSE(platform::WritePng("/nonexistent/dir/x.png", frame, &error));
    // The message is the path followed by the system's reason.
    EXPECT_EQ(error, "/nonexistent/dir/x.png: No such file or directory");
    // A full disk refuses the bytes only when the buffered file goes out at the end.
    EXPECT_FALSE(platform::WritePng("/dev/full", frame, &error));
    EXPECT_EQ(error, "/dev/full: No space left on device");
}

}  // namespace
