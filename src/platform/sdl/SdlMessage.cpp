/*
 * Puts up a modal SDL error box, logging SDL's reason if that fails.
 */
#include "platform/sdl/SdlMessage.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace engine {

bool SdlMessage::Show(const std::string& title, const std::string& text) {
    // Zero is SDL's success code; nullptr means no parent window.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0)
        return true;
    Log::Error(std::string("no window could show the message: ") + SDL_GetError());
    return false;
}

}  // namespace engine
