#pragma once
// The files the game writes for the player outside its saves: the log (--log), a recording (--record),
// a screenshot (--screenshot), the output of `tumbleton save ... --out` and a shared picture.
//
//   std::string error;
//   if (!engine::OutputFile::Write(path, bytes, error)) err << error;   // "... which the game keeps ..."
//   std::FILE* log = engine::OutputFile::Open(path, error);             // written as the run goes
//
// None of them may ever land on a save. A path is refused when, after following links, it is the same
// file (device and inode) as any of the game's own files (DataFolder::IsOwnName) in a data folder the
// game knows (DataFolder::Known: the chosen one and the default one), or when it names one of them in
// such a folder before it exists. And an
// output is never written through a link: it is made as a new file under a temporary name beside the
// target (mkostemp: O_CREAT | O_EXCL, so not through a link either), then renamed over the final name,
// which replaces a link there instead of following it. The temporaries a killed write left of the same
// name are removed first, by their own pattern only.

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class OutputFile final {
public:
    // Permission bits of a new output: the usual ones (0644 less the umask), or this user's alone, for
    // anything deciphered.
    static constexpr mode_t Usual = 0644;
    static constexpr mode_t Private = 0600;

    // Why the game may not write `path` ("... is one of the files the game keeps saves in ..."), or ""
    // when it may. `alsoKnown` adds data folders not chosen yet (a --data-dir still to be set).
    // `product` names the one file of the game's that this output is (`save encrypt --out` makes the
    // enciphered save): that one may be replaced, no other.
    static std::string Refusal(const std::filesystem::path& path,
                               const std::vector<std::filesystem::path>& alsoKnown = {},
                               std::string_view product = {});

    // Writes `bytes` as the whole new content of `path`, durably. False with `error` set when refused
    // or when the system would not.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                      mode_t mode = Usual, const std::vector<std::filesystem::path>& alsoKnown = {},
                      std::string_view product = {});

    // A new, empty file at `path` to write as the run goes (the log), already in place under its name;
    // nullptr with `error` set when refused or not possible.
    static std::FILE* Open(const std::filesystem::path& path, std::string& error,
                           const std::vector<std::filesystem::path>& alsoKnown = {});
};

}  // namespace engine
