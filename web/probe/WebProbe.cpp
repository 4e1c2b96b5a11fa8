// tumbleton_probe_page: the bare SDL2 WebGL page the game's page is measured against
// (bench/measure-web.mjs), the browser's counterpart of bench/probe's `tumbleton_probe window`. Built by
// scripts/web with the game's toolchain, libraries and flags into build-web/probe.html, it does what the
// game's page does at the least: the same resizable, high-DPI 540 x 960 window on the page's canvas with
// an accelerated, vsynced renderer (WebGL), and on every animation frame it takes its events, clears and
// presents. It tells the page of its first presented frame as the game does (Module.firstFrame).
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

namespace {

SDL_Renderer* renderer = nullptr;
bool presented = false;

void Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0x8f, 0xd3, 0xff, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (!presented) {
        presented = true;
        EM_ASM({
            if (Module["firstFrame"]) Module["firstFrame"]();
        });
    }
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "tumbleton_probe_page: no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("probe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                      : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "tumbleton_probe_page: no renderer: %s\n", SDL_GetError());
        return 1;
    }
    // The browser's animation frames, as the game's loop (engine::WebLoop); main returns at once.
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
