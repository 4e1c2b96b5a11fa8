#pragma once
// The tumbleton executable without main(): parses the command line, sets up the data folder, seed,
// clock and log, registers the scenes, runs the chosen backend and prints the summary.
// Exit codes: 0 done, 1 the game could not run or a file could not be written, 2 bad usage.

#include <iosfwd>

namespace tumbleton {

int RunApp(int argc, char** argv);
// The same with the output streams given (tests).
int RunApp(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace tumbleton
