#include "platform/core/FloatText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <version>

namespace engine::FloatText {
namespace {

std::to_chars_result Put(char* first, char* last, const std::string& text) {
    if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

template <class Number>
bool ReadsBackAs(const std::string& text, Number value) {
    if constexpr (std::is_same_v<Number, float>)
        return std::strtof(text.c_str(), nullptr) == value;
    else
        return std::strtod(text.c_str(), nullptr) == value;
}

// Significant digits and the decimal exponent of "d.ddde±x".
struct Scientific {
    std::string digits;
    int exponent = 0;
    std::string Text() const {
        return digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + "e" +
               std::to_string(exponent);
    }
};

Scientific Nearest(double value, int precision) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
    Scientific s;
    for (const char* c = buffer; *c && *c != 'e'; ++c)
        if (*c != '.') s.digits += *c;
    s.exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    return s;
}

// The next decimal of the same length above `s` (9.99e2 becomes 1.00e3).
Scientific Up(Scientific s) {
    int i = static_cast<int>(s.digits.size()) - 1;
    while (i >= 0 && s.digits[i] == '9') s.digits[i--] = '0';
    if (i >= 0) {
        ++s.digits[i];
    } else {
        s.digits.insert(s.digits.begin(), '1');
        s.digits.pop_back();
        ++s.exponent;
    }
    return s;
}

// The fewest significant digits that read back as `value` (positive, finite), the nearest such when
// there are two. Next to a power of two the gap below is half the gap above, so the nearest decimal of
// a length may miss while the one above it still reads back.
template <class Number>
Scientific Shortest(Number value) {
    const int most = std::numeric_limits<Number>::max_digits10;
    for (int precision = 1; precision < most; ++precision) {
        const Scientific nearest = Nearest(value, precision);
        if (ReadsBackAs(nearest.Text(), value)) return nearest;
        const Scientific above = Up(nearest);
        if (std::strtod(nearest.Text().c_str(), nullptr) < value && ReadsBackAs(above.Text(), value))
            return above;
    }
    return Nearest(value, most);
}

std::string Fixed(Scientific s) {
    while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
    const int count = static_cast<int>(s.digits.size());
    if (s.exponent >= count - 1) return s.digits + std::string(s.exponent - (count - 1), '0');
    if (s.exponent >= 0) return s.digits.substr(0, s.exponent + 1) + "." + s.digits.substr(s.exponent + 1);
    return "0." + std::string(-s.exponent - 1, '0') + s.digits;
}

template <class Number>
std::to_chars_result PortableFixed(char* first, char* last, Number value) {
    std::string text = std::signbit(value) ? "-" : "";
    const Number magnitude = std::fabs(value);
    // Every number from 2^digits on is an integer, and its exact value is the shortest of the equally
    // long plain decimals that read back as it.
    const Number exactIntegers = std::ldexp(Number(1), std::numeric_limits<Number>::digits);
    if (std::isnan(value)) {
        text += "nan";
    } else if (std::isinf(value)) {
        text += "inf";
    } else if (magnitude == 0) {
        text += "0";
    } else if (magnitude >= exactIntegers) {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(magnitude));
        text += buffer;
    } else {
        text += Fixed(Shortest(magnitude));
    }
    return Put(first, last, text);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool StartsWithWord(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p)
        if (p == last || (*p | 0x20) != *word) return false;
    return true;
}

// The end of the longest prefix in the general format, or nullptr when there is none.
const char* NumberEnd(const char* p, const char* last) {
    if (p != last && *p == '-') ++p;
    if (StartsWithWord(p, last, "infinity")) return p + 8;
    if (StartsWithWord(p, last, "inf")) return p + 3;
    if (StartsWithWord(p, last, "nan")) {
        p += 3;
        const char* q = p;
        if (q != last && *q == '(') {
            ++q;
            while (q != last && (IsDigit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_')) ++q;
            if (q != last && *q == ')') return q + 1;
        }
        return p;
    }
    int digits = 0;
    while (p != last && IsDigit(*p)) ++p, ++digits;
    if (p != last && *p == '.') {
        ++p;
        while (p != last && IsDigit(*p)) ++p, ++digits;
    }
    if (digits == 0) return nullptr;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) ++q;
            p = q;
        }
    }
    return p;
}

}  // namespace

namespace Portable {

std::to_chars_result ToFixed(char* first, char* last, double value) {
    return PortableFixed(first, last, value);
}

std::to_chars_result ToFixed(char* first, char* last, float value) {
    return PortableFixed(first, last, value);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    const char* end = NumberEnd(first, last);
    if (!end) return {first, std::errc::invalid_argument};
    const std::string text(first, end);
    errno = 0;
    const double read = std::strtod(text.c_str(), nullptr);
    // strtod also says ERANGE for a result that is merely subnormal; only an overflow or an underflow
    // to zero is out of range.
    if (errno == ERANGE && (std::isinf(read) || read == 0)) return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc()};
}

}  // namespace Portable

// The library's own forms where it has them (libc++ declares none before version 14, and says so only
// from version 17 on).
#ifdef __cpp_lib_to_chars
std::to_chars_result ToFixed(char* first, char* last, double value) {
    return std::to_chars(first, last, value, std::chars_format::fixed);
}
std::to_chars_result ToFixed(char* first, char* last, float value) {
    return std::to_chars(first, last, value, std::chars_format::fixed);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
#else
std::to_chars_result ToFixed(char* first, char* last, double value) {
    return Portable::ToFixed(first, last, value);
}
std::to_chars_result ToFixed(char* first, char* last, float value) {
    return Portable::ToFixed(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Portable::FromChars(first, last, value);
}
#endif

}  // namespace engine::FloatText
