#include "DrawFile.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <memory>
#include <sstream>

namespace tarnel::sim {

namespace {

// A draw is a short decimal number; a longer line is no draw, and is not
// read on (a device such as /dev/zero is one endless line).
constexpr std::size_t kLongestLine = 64;
// How much of a bad line an error message shows.
constexpr std::size_t kShownBytes = 40;

std::string Trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

// The start of a line for an error message: anything but printable ASCII
// is written as \xNN, so no byte of the file reaches the terminal's controls.
std::string Shown(const std::string& line) {
  std::string out;
  for (std::size_t i = 0; i < line.size() && i < kShownBytes; ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  if (line.size() > kShownBytes) out += "...";
  return out;
}

enum class Draw { Valid, NotANumber, OutOfRange };

Draw ParseDraw(const std::string& text, double& value) {
  if (text.empty()) return Draw::NotANumber;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+'))
      return Draw::NotANumber;
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return Draw::NotANumber;
  if (errno == ERANGE) {
    // Too large for a double is far outside [0, 1). Too small gives the
    // nearest subnormal or zero, which is a draw unless it was negative.
    if (std::isinf(value) || std::signbit(value)) return Draw::OutOfRange;
    return Draw::Valid;
  }
  return value >= 0.0 && value < 1.0 ? Draw::Valid : Draw::OutOfRange;
}

std::string Where(const std::string& path, long long line) {
  return path + " line " + std::to_string(line) + ": ";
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
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
  if (!file) throw std::runtime_error(path + ": cannot be read: " + std::strerror(errno));
  std::vector<double> values;
  auto take = [&](const std::string& line, long long number) {
    const std::string text = Trimmed(line);
    double value = 0;
    switch (ParseDraw(text, value)) {
      case Draw::Valid: values.push_back(value); return;
      case Draw::NotANumber:
        throw std::runtime_error(Where(path, number) + '"' + Shown(text) +
                                 "\" is not a decimal number");
      case Draw::OutOfRange:
        throw std::runtime_error(Where(path, number) + Shown(text) + " is outside [0, 1)");
    }
  };
  std::string line;
  for (long long number = 1;;) {
    errno = 0;
    const int c = getc_unlocked(file.get());
    if (c == EOF) {
      // A read error is no end of the file.
      if (std::ferror(file.get()))
        throw std::runtime_error(Where(path, number) + "cannot be read: " + std::strerror(errno));
      if (!line.empty()) take(line, number);  // a last line without its line end
      return values;
    }
    if (c == '\n') {
      take(line, number++);
      line.clear();
    } else if (line.size() == kLongestLine) {
      throw std::runtime_error(Where(path, number) + '"' + Shown(line) + "\" is longer than " +
                               std::to_string(kLongestLine) + " bytes");
    } else {
      line += static_cast<char>(c);
    }
  }
}

}  // namespace tarnel::sim
