#pragma once
// Spawn: runs another program of the system (the address opener, the user-folder lookup) the safe way:
// the program is found on PATH and started directly with posix_spawn, never through a shell, so each
// argument reaches it exactly as given, however it is spelt ("a b; rm -rf ~" is one argument).
//
//   Spawn::Detached("xdg-open", {url});                       // returns at once
//   auto folder = Spawn::Output("xdg-user-dir", {"PICTURES"}); // its standard output, or nullopt
//
// Main thread; Detached's child is reaped by a thread of its own, so it leaves no zombie.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Spawn final {
public:
    // Starts the program and returns; false (and a log line) when it cannot be started.
    static bool Detached(const std::string& program, const std::vector<std::string>& args);
    // Runs the program to its end and returns what it wrote on standard output (at most `limit` bytes
    // are kept); nullopt when it cannot be started or exits with a failure.
    static std::optional<std::string> Output(const std::string& program, const std::vector<std::string>& args,
                                             size_t limit = 64 * 1024);
};

}  // namespace engine
