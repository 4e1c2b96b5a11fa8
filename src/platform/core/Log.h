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

    // The ring, oldest first. Holds the last `Capacity` lines.
    static std::vector<std::string> Lines();
    static bool Contains(std::string_view text);  // any line containing `text`
    static int Count(std::string_view text);      // lines containing `text`
    static void Clear();

    // Where lines go besides the ring: nullptr for nowhere (the default), stderr, or an opened file.
    static void SetSink(std::FILE* sink);

    static constexpr size_t Capacity = 4096;
};

}  // namespace engine
