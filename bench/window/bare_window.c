// The anchor of the window figures: the least an SDL program does to show a W x H frame at
// scale S. Opens the window, fills the frame, shows it the way Chromat does under the same
// SDL_RENDER_DRIVER (the window's own pixels for "software" or none, else an SDL renderer with
// one streaming texture), then sleeps in SDL_WaitEvent until it is closed.
//
//   bare_window W H S
#include <SDL.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const int w = atoi(argv[1]), h = atoi(argv[2]), s = atoi(argv[3]);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w * s, h * s, 0);
    if (window == NULL) return 1;
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver == NULL || SDL_strcasecmp(driver, "software") == 0) {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (surface == NULL) return 1;
        SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 0x55, 0x55, 0x55));
        SDL_UpdateWindowSurface(window);
    } else {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
        if (renderer == NULL) return 1;
        SDL_RenderSetLogicalSize(renderer, w, h);
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STREAMING, w, h);
        void* pixels = NULL;
        int pitch = 0;
        if (texture == NULL || SDL_LockTexture(texture, NULL, &pixels, &pitch) != 0) return 1;
        memset(pixels, 0x55, (size_t)pitch * h);
        SDL_UnlockTexture(texture);
        SDL_RenderCopy(renderer, texture, NULL, NULL);
        SDL_RenderPresent(renderer);
    }
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
    }
    SDL_Quit();
    return 0;
}
