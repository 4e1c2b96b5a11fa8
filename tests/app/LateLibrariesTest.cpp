// The libraries the game binary loads when first called: found by the sonames the build read, and the
// function a forwarder gets is the library's own.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "LateLibraries.h"

using namespace tumbleton;

namespace {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)

TEST(LateLibraries, EachIsNamedByItsSonameAsTheBuildFoundIt) {
    EXPECT_EQ(std::string(LateLibraries::Soname(LateLibraries::Text)).rfind("libSDL2_ttf", 0), 0u);
}

TEST(LateLibraries, AFunctionIsTheLibrarysOwnAndPreloadingChangesNothing) {
    // This program links SDL_ttf itself, so the lookup finds the copy already loaded.
    LateLibraries::Preload();
    EXPECT_EQ(LateLibraries::Symbol(LateLibraries::Text, "TTF_Init"), reinterpret_cast<void*>(&TTF_Init));
    LateLibraries::Preload();  // once is enough; a second call does nothing
}

TEST(LateLibraries, AFunctionTheLibraryLacksIsNullWithTheReasonAsSdlsError) {
    SDL_ClearError();
    EXPECT_EQ(LateLibraries::Symbol(LateLibraries::Text, "TTF_NoSuchFunction"), nullptr);
    EXPECT_NE(std::string(SDL_GetError()).find("has no TTF_NoSuchFunction"), std::string::npos)
        << SDL_GetError();
}

#endif

}  // namespace
