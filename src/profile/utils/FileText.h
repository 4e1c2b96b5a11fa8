#pragma once
// Turns a save file's bytes into UTF-8 text, honouring a byte-order mark: a UTF-8 mark is dropped and
// UTF-16 text (little or big endian) is converted. Bytes without a mark are taken as UTF-8.

#include <string>
#include <string_view>

namespace Tessel::Utils {

class FileText final {
public:
    static std::string FromBytes(std::string_view bytes);
};

}  // namespace Tessel::Utils
