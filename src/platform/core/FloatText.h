#pragma once
// FloatText: floating-point numbers to text and back, byte for byte as std::to_chars and
// std::from_chars do it, also where the standard library lacks their floating-point forms (the web
// build's libc++). Save files written in the browser and on the desktop are therefore the same bytes.
//
//   char buffer[512];
//   auto [end, ec] = engine::FloatText::ToFixed(buffer, buffer + sizeof buffer, 0.1f);   // "0.1"
//   double value;
//   auto [stop, error] = engine::FloatText::FromChars(text.data(), text.data() + text.size(), value);
//
// ToFixed writes the shortest plain decimal (no exponent) that reads back as the same value; a number
// too large for its type's exact integers is written as its exact integer value. FromChars reads a
// decimal in the general format (an optional minus, digits with an optional point, an optional
// exponent; "inf", "infinity" and "nan" in any case), stops at the first character that is not part
// of it, and answers result_out_of_range for a number beyond the type's range.

#include <charconv>

namespace engine::FloatText {

std::to_chars_result ToFixed(char* first, char* last, double value);
std::to_chars_result ToFixed(char* first, char* last, float value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);

// The same results built on the C library's correctly rounded printf and strtod, used where the
// standard library has no floating-point to_chars; public so that it is tested beside the library's.
namespace Portable {
std::to_chars_result ToFixed(char* first, char* last, double value);
std::to_chars_result ToFixed(char* first, char* last, float value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
}  // namespace Portable

}  // namespace engine::FloatText
