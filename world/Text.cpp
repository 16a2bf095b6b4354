/*
 * UTF-8 string helpers that count and cut text by characters rather than bytes. ValidUtf8At checks
 * one encoded character strictly, and the rest step through the string with CharBytesAt and
 * BytesOfFirst.
 */
#include "world/Text.h"

#include <cstdint>

namespace tarnel::text {

// Returns the byte length of a well-formed character at i, or 0; i must be below s.size(). For E3
// 80 80 the lead gives n 3 and code 3, then code becomes 0xC0 and 0x3000, which is at least 0x800,
// so 3.
std::size_t ValidUtf8At(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  std::uint32_t code = 0;
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6)
    n = 2, code = lead & 0x1F;
  else if ((lead >> 4) == 0xE)
    n = 3, code = lead & 0x0F;
  else if ((lead >> 3) == 0x1E)
    n = 4, code = lead & 0x07;
  else
    return 0;
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c >> 6) != 0x2) return 0;
    code = (code << 6) | (c & 0x3F);
  }
  // Rejects overlong forms by the least code each length may carry (C0 80 decodes to 0, below
  // 0x80), as well as surrogates and codes past 0x10FFFF.
  const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = ValidUtf8At(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::vector<std::string> Chars(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = CharBytesAt(s, i);
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::size_t Length(std::string_view s) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); i += CharBytesAt(s, i)) ++count;
  return count;
}

std::string Left(std::string_view s, std::size_t n) {
  return std::string(s.substr(0, BytesOfFirst(s, n)));
}

std::string CharAt(std::string_view s, std::size_t position) {
  // Positions count from 1; position 0 and positions past the end give an empty string.
  if (position == 0) return {};
  const std::size_t start = BytesOfFirst(s, position - 1);
  if (start == s.size()) return {};
  return std::string(s.substr(start, CharBytesAt(s, start)));
}

std::string DropLast(std::string_view s) {
  const std::size_t n = Length(s);
  if (n == 0) return {};
  return Left(s, n - 1);
}

std::string WithoutFullWidthSpaces(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = CharBytesAt(s, i);
    const std::string_view c = s.substr(i, n);
    if (c != kFullWidthSpace) out += c;
    i += n;
  }
  return out;
}

}  // namespace tarnel::text
