/*
 * Turns surfaces into textures and sets how they draw; FromSurface passes each new texture through
 * Prepare.
 */
#include "platform/render/Textures.h"

namespace engine {

SDL_Texture* Textures::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    // A failed creation skips Prepare and returns nullptr.
    if (texture) Prepare(texture);
    return texture;
}

void Textures::Prepare(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

}  // namespace engine
