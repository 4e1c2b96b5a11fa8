#pragma once
// The system calls through which the game writes its files, with faults a test can inject: the n-th
// call of a kind (and, if asked, every later one) fails with an errno as the system would, so a test
// can show what a full disk, an input/output error or a read-only remount at one precise step does to
// the saves, without strace and without root's disregard for permissions.
//
//   engine::FileFaults::Inject(engine::FileFaults::Call::Rename, EROFS, 2);   // the 2nd rename fails
//   ...
//   engine::FileFaults::Clear();                                               // the fault passes
//
// Every write path of AtomicFile, WriteBatch and the output files goes through Fail(call) just before
// the real call. Main thread only.

#include <filesystem>

namespace engine {

class FileFaults final {
public:
    enum class Call { Open, Write, Fsync, Rename, Unlink, Read };

    // The `when`-th call of `call` from now (1 = the next) fails with `error`; with `lasting`, so does
    // every later one until Clear. With `only`, just the calls on that file count (reads, opens).
    static void Inject(Call call, int error, int when = 1, bool lasting = false,
                       std::filesystem::path only = {});
    static void Clear();

    // The errno this call of `call` on `file` must fail with (and errno is set to it), or 0 to go ahead.
    static int Fail(Call call, const std::filesystem::path& file = {});
};

}  // namespace engine
