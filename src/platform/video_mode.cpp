#include "platform/video_mode.h"

#include <array>

namespace platform {

namespace {

constexpr std::array kModes{
    VideoModeInfo{kTextMode, 80, 25, ModeFamily::Text},
    VideoModeInfo{kMode16, 640, 480, ModeFamily::Colours16},
    VideoModeInfo{25, 640, 480, ModeFamily::Colours256},
    VideoModeInfo{26, 800, 600, ModeFamily::Colours256},
    VideoModeInfo{27, 1024, 768, ModeFamily::Colours256},
    VideoModeInfo{34, 640, 480, ModeFamily::Direct},
    VideoModeInfo{35, 800, 600, ModeFamily::Direct},
    VideoModeInfo{36, 1024, 768, ModeFamily::Direct},
};

}  // namespace

const VideoModeInfo* FindVideoMode(int number) {
    for (const VideoModeInfo& mode : kModes) {
        if (mode.number == number) return &mode;
    }
    return nullptr;
}

bool NeedsSvga(int number) {
    return number > 23;
}

}  // namespace platform
