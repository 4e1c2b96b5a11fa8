/*
 * Makes SDL textures that all get the same blend and scale setup, and tunes glibc's allocator for
 * their pixels.
 */
#include "platform/render/Textures.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

SDL_Texture* Textures::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture) Prepare(texture);
    return texture;
}

void Textures::Prepare(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

void Textures::GiveBackFreedPixels() {
#if defined(__GLIBC__)
    // Setting the threshold explicitly also turns off glibc's own raising of it, so it stays here.
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

}  // namespace engine
