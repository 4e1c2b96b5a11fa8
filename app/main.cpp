// The tumbleton executable: everything but this line lives in App.cpp, so tests can run it too.
#include "App.h"

using namespace tumbleton;

int main(int argc, char** argv) {
    return RunApp(argc, argv);
}
