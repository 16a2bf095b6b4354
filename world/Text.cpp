#include "world/Text.h"

namespace tarnel::text {

namespace {
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray byte counts as a character of its own
}
}  // namespace

std::vector<std::string> Chars(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = SequenceLength(static_cast<unsigned char>(s[i]));
    if (i + n > s.size()) n = s.size() - i;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::size_t Length(std::string_view s) { return Chars(s).size(); }

std::string Left(std::string_view s, std::size_t n) {
  std::string out;
  std::size_t taken = 0;
  for (const auto& c : Chars(s)) {
    if (taken++ == n) break;
    out += c;
  }
  return out;
}

std::string CharAt(std::string_view s, std::size_t position) {
  auto chars = Chars(s);
  if (position == 0 || position > chars.size()) return {};
  return chars[position - 1];
}

std::string DropLast(std::string_view s) {
  auto chars = Chars(s);
  if (chars.empty()) return {};
  return Left(s, chars.size() - 1);
}

std::string WithoutFullWidthSpaces(std::string_view s) {
  std::string out;
  for (const auto& c : Chars(s))
    if (c != kFullWidthSpace) out += c;
  return out;
}

}  // namespace tarnel::text
