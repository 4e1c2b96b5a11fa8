#pragma once
// Textures: how every texture of the renderer is made: alpha-blended and smoothly scaled.

#include <SDL.h>

namespace engine {

class Textures final {
public:
    // A texture of the surface's pixels (the surface stays the caller's); nullptr when SDL cannot.
    static SDL_Texture* FromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
    // Sets blending and smooth scaling on a texture made otherwise.
    static void Prepare(SDL_Texture* texture);
    // Where a texture's pixels live in the process's heap (a GPU-less machine's GL driver, SDL's software
    // renderer), each block of LargeBlock bytes or more gets pages of its own, handed back to the system
    // when it is freed. By default glibc raises that limit to the largest block freed so far, so after
    // the first big texture goes, the next ones are cut from the heap, whose pages stay the process's
    // when they go (6 MiB more at the peak of a windowed round). Call once, before the first texture.
    static constexpr int LargeBlock = 128 * 1024;
    static void GiveBackFreedPixels();
};

}  // namespace engine
