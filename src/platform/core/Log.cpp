/*
 * Keeps recent log lines in a bounded ring, mirrors each one to an optional stream, and holds a
 * keyed list of problems beside them. Debug, Error and the first report of a problem all go
 * through Append, while a repeated key can at most change its on-screen text. All of this state
 * lives in function-local statics without a lock, so two threads must not log at the same time.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <deque>

namespace engine {
namespace {

std::deque<std::string>& Ring() {
    static std::deque<std::string> ring;
    return ring;
}

std::FILE*& Sink() {
    static std::FILE* sink = nullptr;
    return sink;
}

struct Problems {
    struct Entry {
        std::string key, onScreen;
    };
    std::vector<Entry> inForce;
    std::vector<std::string> screen;  // the non-empty onScreen texts of inForce
    std::FILE* sink = stderr;

    // Has to follow every edit of inForce: screen is a cached copy and does not update by itself.
    void Changed() {
        screen.clear();
        for (const auto& e : inForce)
            if (!e.onScreen.empty()) screen.push_back(e.onScreen);
    }
};

Problems& P() {
    static Problems p;
    return p;
}

void Append(std::string line) {
    if (std::FILE* sink = Sink()) {
        std::fprintf(sink, "%s\n", line.c_str());
        std::fflush(sink);
    }
    auto& ring = Ring();
    // Lines arrive one at a time, so an equality test is enough: at 4096 lines the oldest goes
    // before the new one is pushed.
    if (ring.size() == Log::Capacity) ring.pop_front();
    ring.push_back(std::move(line));
}

}  // namespace

void Log::Debug(std::string_view line) {
    Append(std::string(line));
}

void Log::Error(std::string_view line) {
    Append("error: " + std::string(line));
}

void Log::Problem(std::string_view key, std::string_view line, std::string_view onScreen) {
    auto& inForce = P().inForce;
    auto found = std::find_if(inForce.begin(), inForce.end(), [&](const auto& e) { return e.key == key; });
    if (found != inForce.end()) {
        // A repeat with an empty onScreen leaves the shown text alone; a different non-empty text
        // replaces it in place, so the order of problems stays the same.
        if (!onScreen.empty() && found->onScreen != onScreen) {
            found->onScreen = std::string(onScreen);
            P().Changed();
        }
        return;
    }
    Error(line);
    inForce.push_back({std::string(key), std::string(onScreen)});
    P().Changed();
    // With the log on stderr the error line above has said it already.
    if (std::FILE* sink = P().sink; sink && sink != Sink()) {
        // A string_view need not end in a zero byte, hence the explicit length.
        std::fprintf(sink, "tumbleton: %.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(sink);
    }
}

void Log::Solved(std::string_view key) {
    auto& inForce = P().inForce;
    if (std::erase_if(inForce, [&](const auto& e) { return e.key == key; }) > 0) P().Changed();
}

// The reference stays valid, but the contents change with the next call to Changed.
const std::vector<std::string>& Log::ProblemsOnScreen() {
    return P().screen;
}

void Log::SetProblemSink(std::FILE* sink) {
    P().sink = sink;
}

void Log::ClearProblems() {
    P().inForce.clear();
    P().Changed();
}

std::vector<std::string> Log::Lines() {
    return {Ring().begin(), Ring().end()};
}

bool Log::Contains(std::string_view text) {
    for (const auto& line : Ring())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

int Log::Count(std::string_view text) {
    int n = 0;
    for (const auto& line : Ring())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

void Log::Clear() {
    Ring().clear();
    ClearProblems();
}

std::string Log::Excerpt(std::string_view text, size_t longest) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : text.substr(0, longest)) {
        // Where char is signed, a byte such as 0xE9 would be negative and index before digits; as
        // unsigned it gives 14 and 9, so "\xe9".
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte <= 126) {
            out += c;
        } else {
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 0xF];
        }
    }
    // The limit counts input bytes, so the result can be longer than longest: an escaped byte
    // takes four characters and this note comes on top.
    if (text.size() > longest) out += "... (" + std::to_string(text.size()) + " bytes in all)";
    return out;
}

void Log::SetSink(std::FILE* sink) {
    Sink() = sink;
}

}  // namespace engine
