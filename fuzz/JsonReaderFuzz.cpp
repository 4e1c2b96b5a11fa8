// The save file's JSON reader on any text. Besides not crashing, what it reads must survive the writer:
// the writer's text of any value the reader gives is read again, and written again to the same text, so
// a save that loaded once keeps loading after the game rewrites it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "profile/utils/JsonReader.h"
#include "profile/utils/JsonWriter.h"

using namespace tumbleton;

using Tessel::Utils::JsonReader;
using Tessel::Utils::JsonWriter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto first = JsonReader::Read(text);
    if (!first) {
        fuzz::Check(!first.error.empty(), "a failed read says why");
        return 0;
    }
    const std::string written = JsonWriter::Write(*first.value);
    const auto again = JsonReader::Read(written);
    if (!again) fuzz::Broken(("the reader refuses the writer's text: " + again.error).c_str());
    fuzz::Check(JsonWriter::Write(*again.value) == written, "writing what was read back changes the text");
    return 0;
}
