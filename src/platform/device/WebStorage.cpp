#include "platform/device/WebStorage.h"

#include <unistd.h>

#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void WebStorage::Persist() {
#ifdef __EMSCRIPTEN__
    // The page's pre-run script defines the writer; a build without the page (node) has none.
    EM_ASM({
        if (Module["persistDataFolder"]) Module["persistDataFolder"]();
    });
#endif
}

int WebStorage::ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef __EMSCRIPTEN__
    // Emscripten's in-memory file system keeps the replaced file in its name table after a rename over
    // it, and a later unlink of the name brings the old content back. Removing it first avoids that;
    // nothing reaches IndexedDB between the two steps, so no torn state can be kept.
    ::unlink(to.c_str());
#endif
    return std::rename(from.c_str(), to.c_str());
}

}  // namespace engine
