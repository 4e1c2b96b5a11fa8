#include "LateLibraries.h"

#include <SDL.h>

#include <array>
#include <mutex>
#include <string>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>

#include <thread>
#define TUMBLETON_LOADS_LATE 1
#endif

#include "platform/core/Log.h"

namespace tumbleton {
namespace {

#ifndef TUMBLETON_SONAME_TEXT
#define TUMBLETON_SONAME_TEXT ""
#endif
#ifndef TUMBLETON_SONAME_FONTS
#define TUMBLETON_SONAME_FONTS ""
#endif

constexpr std::array<const char*, LateLibraries::Count> Sonames{TUMBLETON_SONAME_TEXT,
                                                                TUMBLETON_SONAME_FONTS};

struct Loaded {
    std::once_flag once;
    void* handle = nullptr;
    std::string error;  // why it could not be loaded
};

// Never destroyed: a forwarder first called from a static destructor at exit (a font closed there) still
// finds its library.
std::array<Loaded, LateLibraries::Count>& Libraries() {
    static auto* libraries = new std::array<Loaded, LateLibraries::Count>();
    return *libraries;
}

Loaded& Load(LateLibraries::Library library) {
    Loaded& loaded = Libraries()[library];
    std::call_once(loaded.once, [&] {
        const std::string soname = Sonames[library];
        if (soname.empty()) {
            loaded.error = "the build names no library to load for it";
            return;
        }
#ifdef TUMBLETON_LOADS_LATE
        // Local: the library's own dependencies stay out of the program's symbol lookups.
        loaded.handle = dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (loaded.handle) return;
        const char* why = dlerror();
        loaded.error = "cannot load " + soname + (why ? std::string(": ") + why : std::string());
#else
        loaded.error = "cannot load " + soname + " in this build";
#endif
    });
    return loaded;
}

#ifdef TUMBLETON_LOADS_LATE
// The preloading thread, joined when the program ends so that it never runs past the exit handlers.
struct Preloader {
    std::thread thread;
    ~Preloader() {
        if (thread.joinable()) thread.join();
    }
};
#endif

}  // namespace

const char* LateLibraries::Soname(Library library) {
    return Sonames[library];
}

void* LateLibraries::Symbol(Library library, const char* name) {
    Loaded& loaded = Load(library);
    void* symbol = nullptr;
#ifdef TUMBLETON_LOADS_LATE
    if (loaded.handle) symbol = dlsym(loaded.handle, name);
#endif
    if (symbol) return symbol;
    const std::string why = loaded.handle ? std::string(Sonames[library]) + " has no " + name : loaded.error;
    SDL_SetError("%s", why.c_str());
    engine::Log::Error(why);
    return nullptr;
}

void LateLibraries::Preload() {
#ifdef TUMBLETON_LOADS_LATE
    static Preloader preloader;
    if (preloader.thread.joinable()) return;
    // SDL_ttf for the first frame's texts; fontconfig (a font away from Debian's paths) waits for its
    // first call.
    preloader.thread = std::thread([] { Load(Text); });
#endif
}

}  // namespace tumbleton
