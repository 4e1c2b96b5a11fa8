#pragma once
// JsonList: a JSON list written as it grows, for the lists of a long run's `--json` that gain an element
// each round ("perRound", "advertsShown", "scores"). Each element goes in as JSON text when it is known;
// past a few tens of kilobytes the text moves to an unlinked temporary file, so a run of a thousand
// rounds holds no more of it in memory than a run of ten. Where no temporary file can be made or
// written, the rest stays in memory, as a short list always does (and in the browser, whose files are
// memory anyway).
//
//   JsonList rounds;
//   rounds.Add(round.ToJson());   // when the round is over
//   rounds.WriteTo(std::cout);    // [{...},{...}]

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace tumbleton {

class JsonList final {
public:
    // The text kept in memory before it moves to the file.
    static constexpr size_t SpillBytes = 64 * 1024;

    JsonList() = default;
    JsonList(JsonList&& other) noexcept;
    JsonList& operator=(JsonList&& other) noexcept;
    JsonList(const JsonList&) = delete;
    JsonList& operator=(const JsonList&) = delete;
    ~JsonList();

    // One element, already JSON (an object, a number, a quoted text).
    void Add(std::string_view json);
    void Add(int64_t number);

    size_t size() const { return count_; }
    // Whether part of the text is in the temporary file (for tests and figures).
    bool spilled() const { return fileBytes_ > 0; }

    // "[a,b,...]"; false (and the stream's badbit) when the file's part could not be read back.
    bool WriteTo(std::ostream& out) const;
    std::string ToJson() const;

private:
    void Spill();

    std::string memory_;   // the text after the file's part: elements separated by commas
    int fd_ = -1;          // the unlinked temporary file, or -1
    bool noFile_ = false;  // a file could not be made or written: everything further stays in memory
    size_t fileBytes_ = 0;
    size_t count_ = 0;
};

}  // namespace tumbleton
