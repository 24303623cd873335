#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace help {

// Reads the help file from its start, one character at a time, through a buffer of its own.
// The file is read as text: a CR LF pair arrives as one line end, LF. Opening allocates the
// buffer and opens the file; both go again with the reader.
class HelpFileReader {
public:
    // 8196, not 8192: the size the help viewer has always read with.
    static constexpr int kBufferBytes = 8196;
    static constexpr int kEnd = -1;

    HelpFileReader() = default;
    HelpFileReader(const HelpFileReader&) = delete;
    HelpFileReader& operator=(const HelpFileReader&) = delete;
    ~HelpFileReader();

    // False when the buffer cannot be had or the file cannot be opened.
    bool Open(const std::string& path);
    // The next character (0 to 255), or kEnd at the end of the file or on a read error. Inline
    // for the plain byte in the buffer, since a search reads one at every stop.
    int Get() {
        if (pending_ == kNoByte && next_ < filled_ && buffer_[next_] != '\r')
            return buffer_[next_++];
        return GetSlowly();
    }

    // Up to three bytes at which a skip stops (repeat one to fill the rest); the byte itself is
    // left to Get.
    using Stops = std::array<uint8_t, 3>;
    // Passes the characters up to the next stop, a CR that is not half of a CR LF pair, or the
    // end of the file, and returns how many it passed, a CR LF pair as one. Far faster than
    // Get over long stretches of text.
    uint32_t SkipTo(const Stops& stops);
    // The same for one stop byte.
    uint32_t SkipTo(uint8_t stop);

private:
    int GetSlowly();
    int NextByte();
    // Refills an exhausted buffer; false at the end of the file.
    bool Fill();
    template <typename Find>
    uint32_t Skip(bool pendingStops, Find find);

    std::unique_ptr<uint8_t[]> buffer_;
    int handle_ = -1;
    int filled_ = 0;
    int next_ = 0;
    bool ended_ = false;
    static constexpr int kNoByte = -2;
    // A byte read ahead to see whether a CR was followed by LF, or kNoByte.
    int pending_ = kNoByte;
};

}  // namespace help
