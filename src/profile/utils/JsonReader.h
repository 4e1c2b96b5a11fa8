#pragma once
// Reads the save file's JSON text back into values.
//
//   auto result = JsonReader::Read(text);
//   if (!result) Log::Debug(result.error);
//
// Lenient where the game's own files never go wrong and hand edits often do: commas between members
// or elements may be missing or doubled, a text may run to the end of the input, a backslash before an
// unknown letter drops both, bytes in a text that are not UTF-8 read as U+FFFD (as the writer writes
// them), and nothing after the top-level value is read. It fails on an empty or truncated input, a bad
// \u escape, a number out of RFC 8259's form ("01", "4.", ".5", "+1", "1e"), a bare word other than
// true, false and null, a stray token, and nesting deeper than MaxDepth.
// Numbers with a fraction or an exponent become 64-bit floats, others 64-bit integers; an integer beyond
// 64 bits becomes a float (and a log line), never a failure that would cost the whole file.

#include <optional>
#include <string>
#include <string_view>

#include "profile/utils/JsonValue.h"

namespace Tessel::Utils {

class JsonReader final {
public:
    struct Result {
        std::optional<JsonValue> value;  // set on success
        std::string error;               // the failure's message otherwise
        std::string errorWithoutInput;   // the same without the piece of input it quotes (secret text)
        explicit operator bool() const { return value.has_value(); }
    };

    static Result Read(std::string_view text);

    // Deeper nesting is refused instead of exhausting the stack on a crafted file.
    static constexpr int MaxDepth = 256;
};

}  // namespace Tessel::Utils
