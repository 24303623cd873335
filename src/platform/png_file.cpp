/*
 * Encodes a frame as an 8-bit RGB PNG in memory and, on request, stores the bytes in a file.
 * WritePng calls EncodePng first, so a frame that cannot be encoded never creates or truncates the
 * file. EncodePng sets up a PngWriter, whose Write drives libpng while Append collects the output
 * in the caller's vector. A libpng error goes through OnPngError, which stores the text in the
 * writer and jumps back into Write, and from there it comes out as an ordinary false result.
 */
#include "platform/png_file.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// libpng reports errors by calling back and never returning; the message is kept for the
// caller before the jump back into WritePng.
void OnPngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // libpng requires that its error handler does not return. The jump lands on the setjmp in
    // Write, which then returns false.
    png_longjmp(png, 1);
}

// Passing a handler that does nothing keeps warnings quiet; with a null handler libpng would print
// them to standard error.
void OnPngWarning(png_structp, png_const_charp) {}

// Everything libpng touches after setjmp lives here, so no local is changed between setjmp and
// a longjmp back to it.
struct PngWriter {
    std::vector<uint8_t>* out = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_byte> row;
    std::string message;

    // Runs on success and on failure alike, also when only one of the two structures was created,
    // so EncodePng can return at any point.
    ~PngWriter() { png_destroy_write_struct(&png, &info); }

    static void Append(png_structp png, png_bytep data, png_size_t length) {
        auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
        out->insert(out->end(), data, data + length);
    }
    // Append has already put the bytes in the vector, so there is nothing to flush. The function
    // must still be given, because for a null one libpng falls back to flushing the I/O pointer as
    // a FILE.
    static void Flush(png_structp) {}

    bool Write(const Frame& frame) {
        if (setjmp(png_jmpbuf(png))) return false;
        png_set_write_fn(png, out, Append, Flush);
        png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width),
                     static_cast<png_uint_32>(frame.height), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // The row is a member, so its memory is still released by the destructor when an error
        // jumps out of the loop below.
        row.resize(static_cast<size_t>(frame.width) * 3);
        for (int y = 0; y < frame.height; ++y) {
            const uint32_t* src = frame.pixels.data() + static_cast<size_t>(y) * frame.width;
            for (int x = 0; x < frame.width; ++x) {
                // The shifts pick red, green and blue and drop the alpha byte: 0xFF123456 becomes
                // 0x12, 0x34, 0x56.
                row[3 * x] = static_cast<png_byte>(src[x] >> 16);
                row[3 * x + 1] = static_cast<png_byte>(src[x] >> 8);
                row[3 * x + 2] = static_cast<png_byte>(src[x]);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        return true;
    }
};

// Callers may pass a null error when they don't want the message. The constant false lets them
// fail in a single return statement.
bool Fail(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
    return false;
}

}  // namespace

bool EncodePng(const Frame& frame, std::vector<uint8_t>& png, std::string* error) {
    // Append adds to the end, so old contents have to go first. After a failure the vector may
    // hold the beginning of a PNG.
    png.clear();
    PngWriter writer;
    writer.out = &png;
    // libpng keeps the address of writer.message for OnPngError, so the writer must stay where it
    // is until its destructor has run.
    writer.png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &writer.message, OnPngError, OnPngWarning);
    if (writer.png != nullptr) writer.info = png_create_info_struct(writer.png);
    // info is also still null when the write structure could not be created, so one test covers
    // both failures.
    if (writer.info == nullptr) return Fail(error, "out of memory");
    if (!writer.Write(frame)) return Fail(error, writer.message);
    return true;
}

bool WritePng(const std::string& path, const Frame& frame, std::string* error) {
    std::vector<uint8_t> png;
    if (!EncodePng(frame, png, error)) {
        // EncodePng has already filled *error on failure, so only the path is put in front.
        if (error != nullptr) *error = path + ": " + *error;
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return Fail(error, path + ": " + std::strerror(errno));
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // Kept now because fclose below may overwrite errno.
    const int writeError = errno;
    // A full disk shows only when the buffered rest of the file goes out.
    const bool closed = std::fclose(file) == 0;
    // A failed write is reported with its saved errno; errno itself is used when only the close
    // failed.
    if (!written || !closed)
        return Fail(error, path + ": " + std::strerror(written ? errno : writeError));
    return true;
}

}  // namespace platform
