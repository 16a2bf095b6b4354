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

// The bytes of the character that starts at byte i: a UTF-8 sequence by its
// lead byte, a stray byte on its own, and a sequence cut short by the end
// of s up to there.
// The length of the valid UTF-8 sequence that starts at byte i, or 0 when
// none does (a stray byte, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t ValidUtf8At(std::string_view s, std::size_t i);
// Every byte belongs to a valid UTF-8 sequence.
bool IsValidUtf8(std::string_view s);

inline std::size_t CharBytesAt(std::string_view s, std::size_t i) {
  const unsigned char lead = static_cast<unsigned char>(s[i]);
  const std::size_t n = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 1;
  return i + n > s.size() ? s.size() - i : n;
}

// How many bytes the first n characters of s take. Inline and without
// building any string: the map labels are rewritten every turn.
inline std::size_t BytesOfFirst(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t taken = 0; taken < n && i < s.size(); ++taken) i += CharBytesAt(s, i);
  return i;
}

}  // namespace tarnel::text
