#include "DrawFile.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <locale>
#include <sstream>

namespace tarnel::sim {

namespace {

std::string Trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

bool ParseDraw(const std::string& text, double& value) {
  if (text.empty()) return false;
  for (char c : text)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' ||
          c == '-' || c == '+'))
      return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  return errno == 0 && end == text.c_str() + text.size();
}

// FNV-1a over the values' bits: two draw files with the same checksum and
// length are, for a saved game's purposes, the same file.
std::uint64_t Checksum(const std::vector<double>& values) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (double v : values) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) {
      hash ^= (bits >> (8 * i)) & 0xFF;
      hash *= 0x100000001b3ull;
    }
  }
  return hash;
}

constexpr std::string_view kDrawsKind = "draws";

}  // namespace

ListedRandom::ListedRandom(std::vector<double> values)
    : values_(std::move(values)), checksum_(Checksum(values_)) {}

std::string ListedRandom::SavedState() const {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << kDrawsKind << ' ' << next_ << ' ' << values_.size() << ' ' << std::hex << checksum_;
  return out.str();
}

std::string ListedRandom::RestoreState(std::string_view state) {
  std::istringstream in{std::string(state)};
  in.imbue(std::locale::classic());
  std::string kind, rest;
  std::size_t position = 0, count = 0;
  std::uint64_t checksum = 0;
  in >> kind;
  if (kind != kDrawsKind) return "the game was saved with seeded draws, not a draw file";
  in >> position >> count >> std::hex >> checksum;
  if (!in || (in >> rest)) return "the saved position in the draw file cannot be read";
  if (count != values_.size() || checksum != checksum_)
    return "the game was saved with another draw file (" + std::to_string(count) + " draws)";
  if (position > count) return "the saved position lies beyond the draw file";
  next_ = position;
  return {};
}

std::vector<double> ReadDrawFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::vector<double> values;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string text = Trimmed(line);
    double value = 0;
    if (!ParseDraw(text, value))
      throw std::runtime_error(path + " line " + std::to_string(number) + ": \"" + text +
                               "\" is not a decimal number");
    if (!(value >= 0.0 && value < 1.0))
      throw std::runtime_error(path + " line " + std::to_string(number) + ": " + text +
                               " is outside [0, 1)");
    values.push_back(value);
  }
  return values;
}

}  // namespace tarnel::sim
