#pragma once
// The debug log. Every line goes to a ring of the most recent lines (tests read it) and, when a sink is
// set by the command line, to stderr or a file. The game's fixed log texts are part of its behaviour.
//
//   engine::Log::Debug("HET DUONG DI");
//   EXPECT_TRUE(engine::Log::Contains("HET DUONG DI"));

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log final {
public:
    static void Debug(std::string_view line);
    // Engine-side failures (a missing font, no audio device): same ring, prefixed "error: ".
    static void Error(std::string_view line);
    // A problem the player must know about (no sound device, no fonts, no game data, progress not
    // saved). The first time its `key` comes up (again after Solved), an error line in the log and one
    // short line "tumbleton: <line>" on the problem sink (stderr unless set; not twice when the log
    // goes to stderr); later reports of the same key say nothing. With `onScreen` text, every drawn
    // frame shows that text until the problem is solved.
    static void Problem(std::string_view key, std::string_view line, std::string_view onScreen = {});
    // The problem has gone (the next save worked): its on-screen text goes, and it is said again if it
    // comes back.
    static void Solved(std::string_view key);
    // The on-screen texts of the problems in force, oldest first (read every drawn frame; no copy).
    static const std::vector<std::string>& ProblemsOnScreen();
    // Where problem lines go: stderr by default; nullptr for nowhere. Tests read them from a file.
    static void SetProblemSink(std::FILE* sink);
    // Forgets every problem (between runs and tests).
    static void ClearProblems();

    // The ring, oldest first. Holds the last `Capacity` lines.
    static std::vector<std::string> Lines();
    static bool Contains(std::string_view text);  // any line containing `text`
    static int Count(std::string_view text);      // lines containing `text`
    static void Clear();                          // the ring and the problems in force

    // Where lines go besides the ring: nullptr for nowhere (the default), stderr, or an opened file.
    static void SetSink(std::FILE* sink);

    // A piece of outside text fit for a log line: at most `longest` bytes of it, bytes outside printable
    // ASCII as \xHH, and the whole size when it was cut. Files and input reach the log only through this.
    static std::string Excerpt(std::string_view text, size_t longest = 120);

    static constexpr size_t Capacity = 4096;
};

}  // namespace engine
