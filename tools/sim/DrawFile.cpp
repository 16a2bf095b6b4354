#include "DrawFile.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>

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

}  // namespace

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
