/*
 * Starts programs through posix_spawnp, with the caller's environment, and differs in how it waits
 * for them. Detached leaves the wait to a background thread, while Output reads a pipe until the
 * child's side closes and then collects the exit status itself. In a browser build both fail
 * without starting anything.
 */
#include "platform/device/Spawn.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"

#if !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace engine {
namespace {

#if !defined(__EMSCRIPTEN__)
// argv for posix_spawn: the program's name first, the arguments as they are, a null at the end.
std::vector<char*> Argv(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // posix_spawn's signature wants char* without const. The pointers borrow from program and
    // args, which must outlive the returned vector.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

bool Start(const std::string& program, const std::vector<std::string>& args,
           const posix_spawn_file_actions_t* actions, pid_t& pid) {
    std::vector<char*> argv = Argv(program, args);
    // The error comes back as the return value, not through errno.
    const int error = posix_spawnp(&pid, program.c_str(), actions, nullptr, argv.data(), environ);
    if (error == 0) return true;
    Log::Error("cannot start " + program + ": " + std::strerror(error));
    return false;
}
#endif

}  // namespace

bool Spawn::Detached(const std::string& program, const std::vector<std::string>& args) {
#if defined(__EMSCRIPTEN__)
    Log::Error("cannot start " + program + ": no programs to start in a browser");
    return false;
#else
    pid_t pid = 0;
    if (!Start(program, args, nullptr, pid)) return false;
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
#endif
}

std::optional<std::string> Spawn::Output(const std::string& program, const std::vector<std::string>& args,
                                         size_t limit) {
#if defined(__EMSCRIPTEN__)
    (void)program, (void)args, (void)limit;
    return std::nullopt;
#else
    int pipeEnds[2];
    // Close-on-exec keeps both original pipe ends out of the child; the copy that dup2 makes on
    // standard output stays open there.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    pid_t pid = 0;
    const bool started = Start(program, args, &actions, pid);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go before the loop below, or read would never report the end of
    // the output.
    close(pipeEnds[1]);
    std::string out;
    if (started) {
        char buffer[4096];
        for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
            if (n < 0) {
                if (errno == EINTR) continue;
                break;
            }
            // Past the limit the loop still reads and discards, so the child does not block on a
            // full pipe. With a limit of 5000, a first read of 4096 bytes is kept whole and the
            // next adds at most 904.
            if (out.size() < limit) out.append(buffer, std::min(static_cast<size_t>(n), limit - out.size()));
        }
    }
    close(pipeEnds[0]);
    if (!started) return std::nullopt;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
#endif
}

}  // namespace engine
