/*
 * Reads an argument list against a table of OptionRow. TakeOutFurtherValues first moves the second
 * and later values of each several-value option into moreValues, by option and by occurrence, so
 * that QCommandLineParser sees every option with at most one value. ParseCommandLine then
 * registers help and every row, parses, refuses positional arguments and, when asked, repeated
 * options, and hands each occurrence its first value joined again with its further ones. UsageText
 * lays out the same table as two columns.
 */
#include "CommandLine.h"

#include <QCommandLineParser>

#include <algorithm>
#include <map>

namespace tarnel::cli {

namespace {

const QString kHelp = QStringLiteral("help");

const OptionRow* FindRow(const std::vector<OptionRow>& rows, const QString& name) {
  for (const OptionRow& row : rows)
    if (row.name == name) return &row;
  return nullptr;
}

// QCommandLineParser gives an option one value. The values after the first
// of an option that takes several are taken out of the arguments here, for
// each occurrence in turn, before the parser sees them.
struct SplitArguments {
  QStringList forParser;
  std::map<QString, std::vector<QStringList>> moreValues;  // by option, by occurrence
  QString error;
};

SplitArguments TakeOutFurtherValues(const QStringList& arguments,
                                    const std::vector<OptionRow>& rows) {
  SplitArguments out;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    out.forParser << argument;
    // The program's name still goes to the parser, which expects it first.
    if (i == 0) continue;  // the program's name
    // Everything after "--" goes to the parser untouched; it reports those as positional
    // arguments, which ParseCommandLine refuses.
    if (argument == QLatin1String("--")) {
      out.forParser << arguments.mid(i + 1);
      break;
    }
    if (!argument.startsWith(QLatin1String("--"))) continue;
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    // The name is the text between the dashes and any '=': "--seed=4" has equals at 6, so mid(2,
    // 4) gives "seed".
    const OptionRow* row = FindRow(rows, argument.mid(2, equals < 0 ? -1 : equals - 2));
    // Flags and unknown names are left to the parser, which reports the unknown ones.
    if (!row || row->valueNames.isEmpty()) continue;
    // With "--name=value" the first value is inside the argument already; otherwise the next
    // argument goes along as that value, and if none follows the parser reports it missing.
    if (equals < 0 && i + 1 < arguments.size()) out.forParser << arguments[++i];  // the first value
    QStringList further;
    // An option with n value names takes n-1 further arguments: for two names, "--range 1 5"
    // leaves "1" to the parser and puts "5" in further.
    for (qsizetype k = 1; k < row->valueNames.size(); ++k) {
      if (i + 1 >= arguments.size()) {
        out.error = QStringLiteral("--%1 takes %2 values: %3")
                        .arg(row->name)
                        .arg(row->valueNames.size())
                        .arg(row->valueNames.join(QLatin1Char(' ')));
        return out;
      }
      further << arguments[++i];
    }
    // One entry per occurrence, in the order given, so entry k belongs to the parser's k-th value
    // of the same option.
    if (row->valueNames.size() > 1) out.moreValues[row->name].push_back(further);
  }
  return out;
}

}  // namespace

ParseResult ParseCommandLine(const QStringList& arguments, const std::vector<OptionRow>& rows,
                             Repeats repeats) {
  const SplitArguments split = TakeOutFurtherValues(arguments, rows);
  if (!split.error.isEmpty()) return {Outcome::Bad, split.error};

  QCommandLineParser parser;
  parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), kHelp}));
  for (const OptionRow& row : rows)
    parser.addOption(row.valueNames.isEmpty()
                         ? QCommandLineOption(row.name)
                         : QCommandLineOption(row.name, row.description, row.valueNames.first()));
  if (!parser.parse(split.forParser)) return {Outcome::Bad, parser.errorText()};
  if (parser.isSet(kHelp)) return {Outcome::Help, {}};
  if (!parser.positionalArguments().isEmpty())
    return {Outcome::Bad,
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first())};

  // The same option twice is a mistake: which of the two was meant?
  const QStringList given = parser.optionNames();
  // optionNames lists a name once per occurrence, so a count above one is a repeat.
  for (const OptionRow& row : rows)
    if (repeats == Repeats::Refused && given.count(row.name) > 1)
      return {Outcome::Bad, QStringLiteral("--%1 is given more than once").arg(row.name)};

  for (const OptionRow& row : rows) {
    auto apply = [&row](const QStringList& values) -> std::optional<QString> {
      if (auto refused = row.apply(values))
        return QStringLiteral("--%1: %2").arg(row.name, *refused);
      return std::nullopt;
    };
    if (row.valueNames.isEmpty()) {
      if (!parser.isSet(row.name)) continue;
      if (auto refused = apply({})) return {Outcome::Bad, *refused};
      continue;
    }
    const QStringList firstValues = parser.values(row.name);
    const auto further = split.moreValues.find(row.name);
    // The parser gives one value per occurrence, in order, which pairs firstValues[k] with
    // moreValues entry k.
    for (qsizetype k = 0; k < firstValues.size(); ++k) {
      QStringList values{firstValues[k]};
      if (further != split.moreValues.end()) values << further->second.at(std::size_t(k));
      if (auto refused = apply(values)) return {Outcome::Bad, *refused};
    }
  }
  return {};
}

QString UsageText(const QString& program, const QString& summary,
                  const std::vector<OptionRow>& rows) {
  std::vector<std::pair<QString, QString>> lines{
      {QStringLiteral("-h, --help"), QStringLiteral("print this usage and exit")}};
  for (const OptionRow& row : rows) {
    QString left = QStringLiteral("--") + row.name;
    if (!row.valueNames.isEmpty()) left += QLatin1Char(' ') + row.valueNames.join(QLatin1Char(' '));
    lines.emplace_back(left, row.description);
  }
  // The widest left column sets where every description starts: two spaces, then the left side
  // padded to width + 2, so at column width + 4; continuation lines get as many spaces to line up
  // under it.
  qsizetype width = 0;
  for (const auto& [left, right] : lines) width = std::max(width, left.size());
  const QString indent(width + 4, QLatin1Char(' '));

  QString text = QStringLiteral("usage: %1 [options]\n%2\n").arg(program, summary);
  for (const auto& [left, right] : lines) {
    QString described = right;
    described.replace(QLatin1Char('\n'), QLatin1Char('\n') + indent);
    text += QStringLiteral("  ") + left.leftJustified(width + 2) + described + QLatin1Char('\n');
  }
  return text;
}

}  // namespace tarnel::cli
