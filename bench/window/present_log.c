// Preloaded into a window program by bench/window.sh: logs, with CLOCK_REALTIME in
// nanoseconds, every frame handed to the display, every mouse button event the program
// takes, and every window resize it asks for. Optionally ends the program at its first frame.
//
//   PRESENT_LOG=FILE  where the lines go ("present NS W H", "button NS", "resize NS W H")
//   PRESENT_QUIT=1    after the first frame, append "hwm KB" (peak resident) and exit
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static long long Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void Log(const char* what, long long a, long long b) {
    const char* path = getenv("PRESENT_LOG");
    if (path == NULL) return;
    FILE* log = fopen(path, "a");
    if (log == NULL) return;
    fprintf(log, "%s %lld %lld %lld\n", what, Now(), a, b);
    fclose(log);
}

static long PeakKb(void) {
    FILE* status = fopen("/proc/self/status", "r");
    char line[256];
    long kb = -1;
    while (status != NULL && fgets(line, sizeof line, status) != NULL) {
        if (strncmp(line, "VmHWM:", 6) == 0) kb = atol(line + 6);
    }
    if (status != NULL) fclose(status);
    return kb;
}

static void Presented(SDL_Window* window) {
    int w = 0, h = 0;
    if (window != NULL) SDL_GetWindowSize(window, &w, &h);
    Log("present", w, h);
    const char* quit = getenv("PRESENT_QUIT");
    if (quit != NULL && strcmp(quit, "1") == 0) {
        Log("hwm", PeakKb(), 0);
        _exit(0);
    }
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

int SDL_UpdateWindowSurface(SDL_Window* window) {
    const int result = NEXT(SDL_UpdateWindowSurface)(window);
    Presented(window);
    return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    const int result = NEXT(SDL_UpdateWindowSurfaceRects)(window, rects, count);
    Presented(window);
    return result;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    NEXT(SDL_RenderPresent)(renderer);
    Presented(SDL_RenderGetWindow(renderer));
}

void SDL_SetWindowSize(SDL_Window* window, int w, int h) {
    Log("resize", w, h);
    NEXT(SDL_SetWindowSize)(window, w, h);
}

static int Taken(int result, const SDL_Event* event) {
    if (result != 0 && event != NULL &&
        (event->type == SDL_MOUSEBUTTONDOWN || event->type == SDL_MOUSEBUTTONUP)) {
        Log("button", event->type == SDL_MOUSEBUTTONDOWN, 0);
    }
    return result;
}

int SDL_PollEvent(SDL_Event* event) {
    return Taken(NEXT(SDL_PollEvent)(event), event);
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    return Taken(NEXT(SDL_WaitEventTimeout)(event, timeout), event);
}

int SDL_WaitEvent(SDL_Event* event) {
    return Taken(NEXT(SDL_WaitEvent)(event), event);
}
