#include "app/CommandLine.h"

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

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

int Refuse(const QString& why) {
  Print(stderr, QStringLiteral("tarnel: %1\nTry 'tarnel --help'.\n").arg(why));
  return kUsageError;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv, QString* replayFile) {
  // A core application reads the arguments as Qt would and names the
  // program in the usage line; it needs no display and is gone before the
  // game's own application starts.
  QCoreApplication core(argc, argv);
  QCommandLineParser parser;
  // Qt's window options are written with one dash (-platform): read every
  // option as a word, not as a cluster of letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral(
      "Tarnel, a turn-based war game in third-century China with a Japanese interface.\n"
      "Choose a lord and unite the fourteen provinces. The game is played with the\n"
      "mouse and the keys shown on its help page."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption replay(
      QStringLiteral("replay"),
      QStringLiteral("Play the recorded game in FILE again in the windows: a replay kept at the\n"
                     "end of a game (in ~/.local/share/tarnel/replays), a record written by\n"
                     "hand, or a saved game from its first turn. Esc ends it."),
      QStringLiteral("FILE"));
  parser.addOption(replay);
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
  if (parser.isSet(replay)) {
    if (parser.value(replay).isEmpty()) return Refuse(QStringLiteral("--replay names no file."));
    if (replayFile) *replayFile = parser.value(replay);
  }
  return std::nullopt;
}

}  // namespace tarnel::app
