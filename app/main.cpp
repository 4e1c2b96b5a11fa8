// The tumbleton executable: parses the command line, picks a backend and runs the main loop.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("tumbleton 0.1.0");
            return 0;
        }
    std::fputs("tumbleton: the game loop is not built yet\n", stderr);
    return 1;
}
