#include "platform/gpu_probe.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dirent.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace platform {

namespace {

// A DRM render node this process may use.
bool RenderNodeOpen() {
    DIR* dri = opendir("/dev/dri");
    if (dri == nullptr) return false;
    bool found = false;
    while (const dirent* entry = readdir(dri)) {
        const std::string_view name = entry->d_name;
        if (name.starts_with("renderD") &&
            access(("/dev/dri/" + std::string(name)).c_str(), R_OK | W_OK) == 0) {
            found = true;
            break;
        }
    }
    closedir(dri);
    return found;
}

#if defined(SDL_VIDEO_DRIVER_X11)
// An X server hands the GPU to its clients through DRI3 or DRI2; a virtual one (Xvfb, a VNC
// server) offers neither, and its OpenGL is the software rasteriser. SDL loads Xlib at run
// time, so the query is looked up the same way.
bool ServerRendersDirectly(Display* display) {
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (xlib == nullptr) return false;
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    const auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(xlib, "XQueryExtension"));
    bool direct = false;
    if (query != nullptr) {
        int opcode = 0, event = 0, error = 0;
        direct = query(display, "DRI3", &opcode, &event, &error) != 0 ||
                 query(display, "DRI2", &opcode, &event, &error) != 0;
    }
    SDL_UnloadObject(xlib);
    return direct;
}
#endif

}  // namespace

bool GpuAtHand(SDL_Window* window) {
    if (!RenderNodeOpen()) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return false;
    switch (info.subsystem) {
#if defined(SDL_VIDEO_DRIVER_X11)
        case SDL_SYSWM_X11:
            return ServerRendersDirectly(info.info.x11.display);
#endif
        case SDL_SYSWM_WAYLAND:
        case SDL_SYSWM_KMSDRM:
            return true;
        default:
            return false;
    }
}

}  // namespace platform
