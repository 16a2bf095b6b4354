#include "world/Text.h"

namespace tarnel::text {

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
