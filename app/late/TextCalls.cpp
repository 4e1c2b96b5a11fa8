// SDL_ttf's functions that the game calls, loaded with the library when text or emoji art is first
// drawn (a window starts loading it beside its own start; see LateLibraries.h). Without the library
// SDL_ttf does not start, and the game says so and draws no text, as without a font.
#include <SDL_ttf.h>

#include "late/Forward.h"

using tumbleton::LateLibraries;
using tumbleton::late::Real;

#define TUMBLETON_REAL(name) static const auto real = Real<&name>(LateLibraries::Text, #name)

extern "C" {

int SDLCALL TTF_Init(void) {
    TUMBLETON_REAL(TTF_Init);
    return real ? real() : -1;
}

int SDLCALL TTF_WasInit(void) {
    TUMBLETON_REAL(TTF_WasInit);
    return real ? real() : 0;
}

TTF_Font* SDLCALL TTF_OpenFont(const char* file, int ptsize) {
    TUMBLETON_REAL(TTF_OpenFont);
    return real ? real(file, ptsize) : nullptr;
}

void SDLCALL TTF_CloseFont(TTF_Font* font) {
    TUMBLETON_REAL(TTF_CloseFont);
    if (real) real(font);
}

int SDLCALL TTF_FontHeight(const TTF_Font* font) {
    TUMBLETON_REAL(TTF_FontHeight);
    return real ? real(font) : 0;
}

int SDLCALL TTF_SetFontSize(TTF_Font* font, int ptsize) {
    TUMBLETON_REAL(TTF_SetFontSize);
    return real ? real(font, ptsize) : -1;
}

void SDLCALL TTF_SetFontOutline(TTF_Font* font, int outline) {
    TUMBLETON_REAL(TTF_SetFontOutline);
    if (real) real(font, outline);
}

void SDLCALL TTF_SetFontWrappedAlign(TTF_Font* font, int align) {
    TUMBLETON_REAL(TTF_SetFontWrappedAlign);
    if (real) real(font, align);
}

int SDLCALL TTF_GlyphIsProvided32(TTF_Font* font, Uint32 ch) {
    TUMBLETON_REAL(TTF_GlyphIsProvided32);
    return real ? real(font, ch) : 0;
}

int SDLCALL TTF_GlyphMetrics32(TTF_Font* font, Uint32 ch, int* minx, int* maxx, int* miny, int* maxy,
                               int* advance) {
    TUMBLETON_REAL(TTF_GlyphMetrics32);
    return real ? real(font, ch, minx, maxx, miny, maxy, advance) : -1;
}

int TTF_GetFontKerningSizeGlyphs32(TTF_Font* font, Uint32 previous_ch, Uint32 ch) {
    TUMBLETON_REAL(TTF_GetFontKerningSizeGlyphs32);
    return real ? real(font, previous_ch, ch) : 0;
}

SDL_Surface* SDLCALL TTF_RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color fg) {
    TUMBLETON_REAL(TTF_RenderUTF8_Blended);
    return real ? real(font, text, fg) : nullptr;
}

SDL_Surface* SDLCALL TTF_RenderUTF8_Blended_Wrapped(TTF_Font* font, const char* text, SDL_Color fg,
                                                    Uint32 wrapLength) {
    TUMBLETON_REAL(TTF_RenderUTF8_Blended_Wrapped);
    return real ? real(font, text, fg, wrapLength) : nullptr;
}

}  // extern "C"
