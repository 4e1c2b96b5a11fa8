#pragma once
// The save file's JSON text: no whitespace, members in the object's order, pure ASCII (every code
// unit outside 32..126 is escaped, characters beyond the basic plane as their two UTF-16 halves).
//
//   JsonWriter::Write(object)  ->  {"current_avatar_intdata":13,"purchased_avatars_int_list":[3,7]}

#include <string>

#include "profile/utils/JsonValue.h"

namespace Tessel::Utils {

class JsonWriter final {
public:
    static std::string Write(const JsonValue& value);
    static std::string Write(const JsonObject& object);

    // Appends `text` as a JSON string, quotes included.
    static void AppendString(std::string& out, std::string_view text);
};

}  // namespace Tessel::Utils
