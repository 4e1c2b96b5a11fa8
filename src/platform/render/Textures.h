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
};

}  // namespace engine
