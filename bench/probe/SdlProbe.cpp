// tumbleton_probe: a bare SDL2 program to measure the game against on the same machine, in the same
// run. It does what the game's window does at the least: the same 540 x 960 resizable window with an
// accelerated, vsynced renderer (or the same 720 x 1280 software renderer headless), and nothing else.
//
//   tumbleton_probe window        one cleared frame presented, then quit (cold start to first frame)
//   tumbleton_probe headless      one cleared frame on the off-screen software renderer, then quit
//   tumbleton_probe loop SECONDS  clears and presents at 60 Hz for SECONDS, then prints its frame
//                                 timing as the game's --json does (the idle CPU reference)
//   tumbleton_probe tiles SECONDS the same, with a 7 x 7 board of tiles drawn on each cleared frame:
//                                 49 blended copies of tile-sized textures (a rounded square of seven
//                                 colours with a disc on it, the size of the game's tiles in this
//                                 window), one draw call each (the CPU reference of a round in play)
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int Fail(const char* what) {
    std::fprintf(stderr, "tumbleton_probe: %s: %s\n", what, SDL_GetError());
    return 1;
}

void ClearAndPresent(SDL_Renderer* renderer, bool present) {
    SDL_SetRenderDrawColor(renderer, 0x8f, 0xd3, 0xff, 255);
    SDL_RenderClear(renderer);
    if (present) SDL_RenderPresent(renderer);
}

int Headless() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) return Fail("no software renderer");
    ClearAndPresent(renderer, false);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return 0;
}

// The game's board in this window: 7 x 7 cells of 67 pixels (a cell of the 720 x 1280 canvas shown at
// 540 x 960), each tile a square of 90 % of its cell, the board's top left corner where the game's is.
constexpr int BoardSide = 7, CellPixels = 67, TilePixels = 60, BoardLeft = 36, BoardTop = 330;

// Seven tile pictures: a rounded square, each of its own colour, with a paler disc in the middle and a
// soft edge, so a copy blends as a tile's art does.
std::vector<SDL_Texture*> MakeTiles(SDL_Renderer* renderer) {
    static const Uint32 colours[] = {0xf4a261, 0xe76f51, 0x9ad27f, 0xef7fb0, 0xc7a0e8, 0xffd84d, 0x7fc8f8};
    std::vector<SDL_Texture*> tiles;
    for (const Uint32 rgb : colours) {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, TilePixels, TilePixels, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) break;
        auto* pixels = static_cast<Uint32*>(s->pixels);
        const float half = TilePixels / 2.f, corner = TilePixels * 0.28f;
        for (int y = 0; y < TilePixels; ++y)
            for (int x = 0; x < TilePixels; ++x) {
                // Distance outside the rounded square (negative inside), then the disc's.
                const float dx = std::max(std::fabs(x + 0.5f - half) - (half - corner), 0.f);
                const float dy = std::max(std::fabs(y + 0.5f - half) - (half - corner), 0.f);
                const float edge = std::hypot(dx, dy) - corner;
                const float alpha = std::clamp(0.5f - edge, 0.f, 1.f);
                const bool disc = std::hypot(x + 0.5f - half, y + 0.5f - half) < TilePixels * 0.3f;
                const Uint32 colour = disc ? 0xfff8e8 : rgb;
                pixels[y * s->pitch / 4 + x] = static_cast<Uint32>(alpha * 255) << 24 | colour;
            }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        if (!texture) break;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        tiles.push_back(texture);
    }
    return tiles;
}

void DrawTiles(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& tiles) {
    if (tiles.empty()) return;
    for (int row = 0; row < BoardSide; ++row)
        for (int column = 0; column < BoardSide; ++column) {
            const int margin = (CellPixels - TilePixels) / 2;
            const SDL_Rect at{BoardLeft + column * CellPixels + margin, BoardTop + row * CellPixels + margin,
                              TilePixels, TilePixels};
            SDL_RenderCopy(renderer, tiles[(row * 3 + column * 5) % tiles.size()], nullptr, &at);
        }
}

// Clears and presents every 1/60 s, pumping events, for `seconds`; prints the intervals between frames.
// With `tiles`, draws them on each cleared frame.
void Loop(SDL_Renderer* renderer, double seconds, const std::vector<SDL_Texture*>& tiles) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    std::vector<double> intervals, presents;
    for (long frame = 1;; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) return;
        ClearAndPresent(renderer, false);
        DrawTiles(renderer, tiles);
        const Uint64 presentStart = SDL_GetPerformanceCounter();
        SDL_RenderPresent(renderer);
        const Uint64 now = SDL_GetPerformanceCounter();
        presents.push_back(static_cast<double>(now - presentStart) * 1000.0 / frequency);
        if (frame > 1) intervals.push_back(static_cast<double>(now - last) * 1000.0 / frequency);
        last = now;
        const double due = frame / 60.0 - static_cast<double>(now - start) / frequency;
        if (static_cast<double>(now - start) / frequency >= seconds) break;
        if (due > 0) SDL_Delay(static_cast<Uint32>(due * 1000.0));
    }
    std::sort(intervals.begin(), intervals.end());
    std::sort(presents.begin(), presents.end());
    auto at = [](const std::vector<double>& sorted, double p) {
        return sorted.empty() ? 0.0 : sorted[static_cast<size_t>(p * (sorted.size() - 1))];
    };
    auto over = [](const std::vector<double>& sorted, double ms) {
        return static_cast<long>(
            std::count_if(sorted.begin(), sorted.end(), [ms](double d) { return d > ms; }));
    };
    std::printf(
        "{\"framesPresented\":%zu,\"frameIntervalP50Ms\":%.2f,\"frameIntervalP99Ms\":%.2f,"
        "\"frameIntervalMaxMs\":%.2f,\"framesOver25Ms\":%ld,\"frameIntervals\":%zu,"
        "\"presentP50Ms\":%.2f,\"presentP99Ms\":%.2f,\"presentMaxMs\":%.2f,\"presentsOver16Ms\":%ld}\n",
        presents.size(), at(intervals, 0.5), at(intervals, 0.99), intervals.empty() ? 0.0 : intervals.back(),
        over(intervals, 25.0), intervals.size(), at(presents, 0.5), at(presents, 0.99),
        presents.empty() ? 0.0 : presents.back(), over(presents, 16.0));
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "window";
    if (std::strcmp(mode, "headless") == 0) return Headless();
    const bool tiled = std::strcmp(mode, "tiles") == 0;
    const bool loop = tiled || std::strcmp(mode, "loop") == 0;
    if (!loop && std::strcmp(mode, "window") != 0) {
        std::fprintf(stderr, "usage: tumbleton_probe window | headless | loop SECONDS | tiles SECONDS\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail("no display");
    SDL_Window* window = SDL_CreateWindow("probe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return Fail("no window");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return Fail("no renderer");
    std::vector<SDL_Texture*> tiles;
    if (tiled) {
        tiles = MakeTiles(renderer);
        if (tiles.empty()) return Fail("cannot make the tile textures");
    }
    if (loop)
        Loop(renderer, argc > 2 ? std::atof(argv[2]) : 10.0, tiles);
    else
        ClearAndPresent(renderer, true);
    for (SDL_Texture* tile : tiles) SDL_DestroyTexture(tile);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
