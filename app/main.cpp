// The tumbleton executable: everything but this line lives in App.cpp, so tests can run it too.
#include "App.h"

using namespace tumbleton;

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
    // A browser page's frames come after main has returned: the page lives on.
    return RunApp(argc, argv);
#else
    RunAppAndExit(argc, argv);
#endif
}
