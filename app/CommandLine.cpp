#include "app/CommandLine.h"

#include <string_view>

#include "platform/SystemNames.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace tarnel::app {

namespace {

// A mistake on the command line, as for the other command-line programs.
constexpr int kUsageError = 2;

// Qt's own window options (-platform offscreen, -style fusion, -reverse ...)
// are taken out by QApplication later; they are accepted here, unlisted.
struct QtWindowOption {
  const char* name;
  bool takesValue;
};
constexpr QtWindowOption kQtWindowOptions[] = {
    {"platform", true},    {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},      {"qmljsdebugger", true},      {"qwindowgeometry", true},
    {"qwindowicon", true}, {"qwindowtitle", true},       {"session", true},
    {"display", true},     {"geometry", true},           {"style", true},
    {"stylesheet", true},  {"reverse", false},           {"widgetcount", false},
};

void AddQtWindowOptions(QCommandLineParser& parser) {
  for (const QtWindowOption& qt : kQtWindowOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.name));
    if (qt.takesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// The hidden options for --help-all, a few to a line.
QString QtWindowOptionsHelp() {
  QString text =
      QStringLiteral("\nQt options, as in every Qt program (see the Qt documentation):\n");
  QString line;
  for (const QtWindowOption& qt : kQtWindowOptions) {
    const QString option = QStringLiteral(" -%1%2").arg(
        QString::fromLatin1(qt.name), qt.takesValue ? QStringLiteral(" <value>") : QString());
    if (line.size() + option.size() > 76) {
      text += line + QLatin1Char('\n');
      line.clear();
    }
    line += option;
  }
  return text + line + QLatin1Char('\n');
}

// Qt wraps the options' texts to the terminal's usual width, but prints the
// program's description as it is given: its paragraphs are wrapped here
// alike, at the spaces between words.
QString Wrapped(const QStringList& paragraphs, int width = 79) {
  QStringList lines;
  for (const QString& paragraph : paragraphs) {
    if (!lines.isEmpty()) lines << QString();
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
        lines << line;
        line.clear();
      }
      line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << line;
  }
  return lines.join(QLatin1Char('\n'));
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

int Refuse(const QString& why) {
  Print(stderr, QStringLiteral("tarnel: %1\nTry 'tarnel --help'.\n").arg(why));
  return kUsageError;
}

// The last value of an option as the system gave it: "--NAME VALUE",
// "--NAME=VALUE", or with one dash. Its bytes are kept (SystemNames.h).
std::optional<QString> RawValueOf(int argc, char** argv, std::string_view name) {
  std::optional<QString> value;
  for (int i = 1; i < argc; ++i) {
    std::string_view word(argv[i]);
    if (word == "--") break;
    if (word.rfind("--", 0) == 0)
      word.remove_prefix(2);
    else if (word.rfind('-', 0) == 0)
      word.remove_prefix(1);
    else
      continue;
    if (word == name && i + 1 < argc) {
      value = NameFromSystem(QByteArray(argv[++i]));
    } else if (word.size() > name.size() && word.rfind(name, 0) == 0 && word[name.size()] == '=') {
      value = NameFromSystem(QByteArray(word.substr(name.size() + 1).data()));
    }
  }
  return value;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv, CommandLine& options) {
  // A core application reads the arguments as Qt would and names the
  // program in the usage line; it needs no display and is gone before the
  // game's own application starts.
  QCoreApplication core(argc, argv);
  QCommandLineParser parser;
  // Qt's window options are written with one dash (-platform): read every
  // option as a word, not as a cluster of letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(Wrapped({
      QStringLiteral("Tarnel, a turn-based war game in third-century China, in a Japanese and an "
                     "English edition (--lang en)."),
      QStringLiteral("Choose a lord and unite the fourteen provinces, or press Ctrl+Enter on the "
                     "lord selection for the demo, in which the computer plays all three lords "
                     "while you watch. The game is played with the mouse and the keys shown on "
                     "its help page."),
      QStringLiteral("Its settings window (Ctrl+, or a right click on the main window) keeps the "
                     "zoom and the pace for every run; --scale and --pace choose them for one run "
                     "only, without keeping them. An environment variable QT_SCALE_FACTOR set by "
                     "the user wins over every zoom."),
  }));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption scale(
      QStringLiteral("scale"),
      QStringLiteral("Every window at a whole-number zoom: auto (the largest at which the main "
                     "window takes at most three quarters of the screen), 1, 2 or 3."),
      QStringLiteral("auto|1|2|3"));
  const QCommandLineOption pace(
      QStringLiteral("pace"),
      QStringLiteral("The computer's turns, the self-closing messages and the splash 1, 2 or 4 "
                     "times as fast as standard."),
      QStringLiteral("1|2|4"));
  QCommandLineOption restarted(QStringLiteral("restarted"));
  restarted.setFlags(QCommandLineOption::HiddenFromHelp);
  QCommandLineOption demo(QStringLiteral("demo"));
  demo.setFlags(QCommandLineOption::HiddenFromHelp);
  QCommandLineOption handover(QStringLiteral("handover"));
  handover.setFlags(QCommandLineOption::HiddenFromHelp);
  QCommandLineOption beside(QStringLiteral("beside"), QString(), QStringLiteral("RECTS"));
  beside.setFlags(QCommandLineOption::HiddenFromHelp);
  const QCommandLineOption lang(
      QStringLiteral("lang"),
      QStringLiteral("The edition to play: ja (Japanese) or en (English); it is remembered. "
                     "Without it, the last one chosen, else the desktop's language."),
      QStringLiteral("ja|en"));
  const QCommandLineOption replay(
      QStringLiteral("replay"),
      QStringLiteral("Play the recorded game in FILE again in the windows: a replay kept at the "
                     "end of a game (in ~/.local/share/tarnel/replays), a record written by "
                     "hand, or a saved game from its first turn. Esc ends it; a replay writes "
                     "nothing and may run beside a game."),
      QStringLiteral("FILE"));
  parser.addOptions({scale, pace, lang, replay, restarted, demo, handover, beside});
  AddQtWindowOptions(parser);

  if (!parser.parse(core.arguments())) return Refuse(parser.errorText());
  if (parser.isSet(help)) {
    Print(stdout, parser.helpText());
    return 0;
  }
  if (parser.isSet(QStringLiteral("help-all"))) {
    Print(stdout, parser.helpText() + QtWindowOptionsHelp());
    return 0;
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion()));
    return 0;
  }
  if (!parser.positionalArguments().isEmpty())
    return Refuse(
        QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
  if (parser.isSet(scale)) {
    options.scale = ZoomFromText(parser.value(scale));
    if (!options.scale)
      return Refuse(
          QStringLiteral("invalid --scale '%1': auto, 1, 2 or 3.").arg(parser.value(scale)));
  }
  if (parser.isSet(pace)) {
    options.pace = PaceFromText(parser.value(pace));
    if (!options.pace)
      return Refuse(QStringLiteral("invalid --pace '%1': 1, 2 or 4.").arg(parser.value(pace)));
  }
  if (parser.isSet(lang)) {
    options.language = parser.value(lang);
    if (options.language != QLatin1String("ja") && options.language != QLatin1String("en"))
      return Refuse(QStringLiteral("--lang takes ja or en, not '%1'.").arg(options.language));
  }
  if (parser.isSet(replay)) {
    // Qt reads the arguments as UTF-8: a file name that is not UTF-8 is
    // taken from the arguments' own bytes.
    options.replay = RawValueOf(argc, argv, "replay").value_or(parser.value(replay));
    if (options.replay.isEmpty()) return Refuse(QStringLiteral("--replay names no file."));
  }
  options.restarted = parser.isSet(restarted);
  options.demo = parser.isSet(demo);
  options.handover = parser.isSet(handover);
  options.beside = parser.value(beside);
  options.arguments = core.arguments().mid(1);
  return std::nullopt;
}

}  // namespace tarnel::app
