#pragma once
// LateLibraries: the shared libraries that the first frame of a returning player does not need, loaded
// when they are first called instead of when the program starts: SDL_ttf (with FreeType, HarfBuzz,
// Graphite and Brotli) and fontconfig (with expat).
//
// The game binary defines each function of theirs that the game calls (app/late/) as a small forwarder
// that finds the real one here; it links none of these libraries (the test programs link them as
// usual, so there the forwarders are not built and these lookups find the copy already loaded).
//
//   LateLibraries::Preload();   // a windowed run, once the window is open: SDL_ttf on a thread
//   auto real = reinterpret_cast<int (*)(void)>(LateLibraries::Symbol(LateLibraries::Text, "TTF_Init"));
//
// A library that cannot be loaded is said once in the debug log; Symbol then answers nullptr with the
// reason as SDL's error, and the forwarder fails as the function itself would (no text, no font found).

namespace tumbleton {

class LateLibraries final {
public:
    enum Library { Text, Fonts, Count };

    // The library's file name (its soname), as the build found it; empty when the build has none.
    static const char* Soname(Library library);
    // The function `name` of the library, loading it on the first call; nullptr (and SDL_GetError says
    // why) when the library or the function cannot be had. Safe from any thread.
    static void* Symbol(Library library, const char* name);
    // Starts loading the library a window's first frame needs (the text's) on a worker thread, beside
    // the first scene's build; later calls do nothing. Symbol waits for it where needed.
    static void Preload();
};

}  // namespace tumbleton
