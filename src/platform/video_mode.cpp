/*
 * Searches the mode table by number; the SVGA test is a bare threshold, independent of the table.
 */
#include "platform/video_mode.h"

namespace platform {

const VideoModeInfo* FindVideoMode(int number) {
    for (const VideoModeInfo& mode : kVideoModeTable) {
        if (mode.number == number) return &mode;
    }
    return nullptr;
}

bool NeedsSvga(int number) {
    return number > 23;
}

}  // namespace platform
