#pragma once
// The tumbleton executable without main(): parses the command line, sets up the data folder, seed,
// clock and log, registers the scenes, runs the chosen backend and prints the summary.
// Exit codes: 0 done, 1 the game could not run or a file could not be written, 2 bad usage.

#include <iosfwd>

namespace tumbleton {

int RunApp(int argc, char** argv);
// The same with the output streams given (tests).
int RunApp(int argc, char** argv, std::ostream& out, std::ostream& err);
// The executable's run: RunApp, then the process ends with its exit code. Every save is written and
// every output flushed before; what only a later run in this process would need (the window's renderer
// and SDL's video, the program's static destructors) is left to the system's exit.
[[noreturn]] void RunAppAndExit(int argc, char** argv);

}  // namespace tumbleton
