#pragma once
// Character-wise helpers for the game's UTF-8 texts. Names and province
// names are counted in characters, never in bytes.

#include <string>
#include <string_view>
#include <vector>

namespace tarnel::text {

// The characters of s, each as its own UTF-8 string.
std::vector<std::string> Chars(std::string_view s);
std::size_t Length(std::string_view s);
// The first n characters (all of s when shorter).
std::string Left(std::string_view s, std::size_t n);
// Character i (1-based, as the game's tables count), or "" past the end.
std::string CharAt(std::string_view s, std::size_t position);
// s without its last character.
std::string DropLast(std::string_view s);
// s with every full-width space removed.
std::string WithoutFullWidthSpaces(std::string_view s);

inline constexpr std::string_view kFullWidthSpace = "\u3000";
inline constexpr std::string_view kCrLf = "\r\n";

}  // namespace tarnel::text
