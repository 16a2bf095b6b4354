#pragma once
// A command line read from a table of options. Each row names an option, the
// values it takes and what it does with them, so that a new option is one
// more row; QCommandLineParser does the reading. Used by tarnel-sim and the
// monkey; needs no QCoreApplication.

#include <QString>
#include <QStringList>

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarnel::cli {

struct OptionRow {
  QString name;  // the long name, without its dashes
  QStringList valueNames;  // none for a flag; several for an option followed by several values
  QString description;  // for the usage; "\n" starts a new line
  // Takes the values of one occurrence of the option; returns why they are
  // refused, or nothing. A flag is handed no values.
  std::function<std::optional<QString>(const QStringList& values)> apply;
};

enum class Outcome { Run, Help, Bad };

struct ParseResult {
  Outcome outcome = Outcome::Run;
  QString error;  // what was wrong, for Outcome::Bad
};

// `arguments` starts with the program's name, as argv does. The rows are
// applied in table order, each occurrence of an option in the order given.
// -h and --help ask for the usage; anything the table does not know, a
// missing or refused value, or an argument that is no option is Bad; so is
// an option given twice, unless repeats are allowed.
enum class Repeats { Allowed, Refused };
ParseResult ParseCommandLine(const QStringList& arguments, const std::vector<OptionRow>& rows,
                             Repeats repeats = Repeats::Allowed);

// "usage: PROGRAM [options]", the summary, then a line for each option.
QString UsageText(const QString& program, const QString& summary,
                  const std::vector<OptionRow>& rows);

// A whole decimal number within [minimum, maximum], for apply functions.
template <typename Number>
std::optional<QString> ReadNumber(const QString& text, Number minimum, Number maximum,
                                  Number& out) {
  const std::string digits = text.toStdString();
  Number value{};
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
  if (digits.empty() || ptr != end || ec == std::errc::invalid_argument)
    return QStringLiteral("%1 is not a whole number").arg(text);
  // A number too large for the type is outside the range as well.
  if (ec == std::errc::result_out_of_range || value < minimum || value > maximum)
    return QStringLiteral("%1 is outside %2..%3")
        .arg(text, QString::number(minimum), QString::number(maximum));
  out = value;
  return std::nullopt;
}

}  // namespace tarnel::cli
