// The monkey run: options from the command line or the environment, the
// game's own pictures, a temporary folder for the exports, a watchdog, and
// a report that names the seed so a failure can be replayed.
//
//   tarnel_monkey [--seed=N] [--inputs=N] [--tick-ms=N] [--stall-seconds=N] [--lang=ja|en]
//   [--verbose] TARNEL_MONKEY_SEED, TARNEL_MONKEY_INPUTS, TARNEL_MONKEY_TICK_MS do the same.
//   --help prints the usage.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CommandLine.h"
#include "Monkey.h"
#include "ui/Edition.h"
#include "ui/Style.h"

using namespace tarnel;

namespace {

// The environment's numbers come first; a value that is no number is
// passed over, as it always was.
bool ReadNumber(const char* text, long long& value) {
  // A null or empty text counts as no number. strtoll reads base 10 and the result counts only
  // when it used every character: "42" gives 42 and true, but "42x" gives false. Even then, value
  // has already been overwritten with 42.
  if (!text || !*text) return false;
  char* end = nullptr;
  value = std::strtoll(text, &end, 10);
  return end && *end == '\0';
}

// Each variable is read on its own, and an unset or non-numeric one keeps the default. This runs
// before the command line is parsed, so the command line overrides it.
void ReadEnvironment(monkey::MonkeyOptions& options) {
  long long n = 0;
  // The signed number is cast to the unsigned seed, so "-1" becomes the largest seed.
  if (ReadNumber(std::getenv("TARNEL_MONKEY_SEED"), n)) options.seed = std::uint64_t(n);
  if (ReadNumber(std::getenv("TARNEL_MONKEY_INPUTS"), n)) options.inputs = long(n);
  if (ReadNumber(std::getenv("TARNEL_MONKEY_TICK_MS"), n)) options.computerTickMs = int(n);
}

using Refusal = std::optional<QString>;

// The command line, one row per option; the watchdog adds 10 s to the stall
// time, so it stays well inside int.
std::vector<cli::OptionRow> Rows(monkey::MonkeyOptions& o) {
  // Each lambda captures o by reference, so parsing writes straight into the options passed in.
  // The bounds below keep ticks within 1..60000 ms and the stall time within 1..86400 s.
  return {
      {"seed",
       {"N"},
       "the run's seed; the same seed replays the same inputs and draws",
       [&o](const QStringList& v) {
         return cli::ReadNumber<std::uint64_t>(v[0], 0, std::numeric_limits<std::uint64_t>::max(),
                                               o.seed);
       }},
      {"inputs",
       {"N"},
       "keys, presses and close requests to send (default 3000)",
       [&o](const QStringList& v) {
         // At least one input is required.
         return cli::ReadNumber<long>(v[0], 1, std::numeric_limits<long>::max(), o.inputs);
       }},
      {"tick-ms",
       {"N"},
       "interval of the computer's turns in ms (the game's own: 100)",
       [&o](const QStringList& v) {
         return cli::ReadNumber<int>(v[0], 1, 60'000, o.computerTickMs);
       }},
      {"stall-seconds",
       {"N"},
       "a game without a new turn for this long has hung (default 20)",
       [&o](const QStringList& v) {
         return cli::ReadNumber<int>(v[0], 1, 86'400, o.stallSeconds);
       }},
      {"lang",
       {"LANG"},
       "the edition: ja (the default) or en, whose windows must show no kana or kanji",
       [&o](const QStringList& v) -> Refusal {
         // The match is exact and case-sensitive; any other value is refused with a message that
         // names it. "ja" sets english back to false.
         if (v[0] != QLatin1String("ja") && v[0] != QLatin1String("en"))
           return QStringLiteral("--lang takes ja or en, not %1").arg(v[0]);
         o.english = v[0] == QLatin1String("en");
         return std::nullopt;
       }},
      {"verbose",
       {},
       "print every input",
       [&o](const QStringList&) -> Refusal {
         // Takes no value; its presence alone turns printing on.
         o.verbose = true;
         return std::nullopt;
       }},
  };
}

QString Usage() {
  // The rows need options to bind to, and binding them to this throwaway object keeps the real
  // options out of reach while the usage text is built.
  monkey::MonkeyOptions unused;
  return cli::UsageText(
      QStringLiteral("tarnel_monkey"),
      QStringLiteral(
          "Random keys and presses on the real windows, the world checked at every turn.\n"
          "TARNEL_MONKEY_SEED, TARNEL_MONKEY_INPUTS and TARNEL_MONKEY_TICK_MS set the\n"
          "first three; the command line wins. Exit codes: 0 all held, 1 a failure,\n"
          "2 bad arguments, 3 the event loop hung."),
      Rows(unused));
}

// The offscreen platform cannot raise windows or pass size hints and says
// so at every modal window; thousands of those lines would bury the report.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Only messages that start with this prefix are dropped; every other one is formatted by Qt's
  // own pattern and written to stderr.
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void PrintReplay(const monkey::MonkeyOptions& o) {
  // The language flag is printed only for English, since Japanese is the default; --verbose is
  // left out because it does not change the inputs.
  std::fprintf(stderr,
               "replay: tarnel_monkey --seed=%llu --inputs=%ld --tick-ms=%d --stall-seconds=%d%s\n"
               "(the same inputs and draws; the timers may interleave a little differently)\n",
               (unsigned long long)o.seed, o.inputs, o.computerTickMs, o.stallSeconds,
               o.english ? " --lang=en" : "");
}

void PrintRecent(const monkey::Monkey& m) {
  std::fprintf(stderr, "last inputs:\n");
  for (const std::string& line : m.RecentInputs()) std::fprintf(stderr, "  %s\n", line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // Offscreen is forced only when the variable is unset or empty, so a caller can still pick
  // another platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Installed before QApplication exists, so messages from its construction are filtered too.
  qInstallMessageHandler(QuietHandler);
  QApplication app(argc, argv);
  // Windows close and open again game after game; without this, closing the last window would end
  // the event loop.
  app.setQuitOnLastWindowClosed(false);
  ui::RegisterFontSubstitutions();

  monkey::MonkeyOptions options;
  ReadEnvironment(options);
  const cli::ParseResult parsed = cli::ParseCommandLine(app.arguments(), Rows(options));
  // The edition is chosen even when the run ends with help or bad arguments.
  if (options.english)
    ui::UseEdition(ui::Language::English);
  else
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  if (parsed.outcome == cli::Outcome::Help) {
    std::fputs(qPrintable(Usage()), stdout);
    return 0;
  }
  if (parsed.outcome == cli::Outcome::Bad) {
    std::fprintf(stderr, "tarnel_monkey: %s\n%s", qPrintable(parsed.error), qPrintable(Usage()));
    return 2;
  }

  ui::LoadedAssets assets;
  if (const auto error =
          ui::LoadAssets(QDir(QStringLiteral(TARNEL_SOURCE_DIR "/assets/pictures")), assets)) {
    std::fprintf(stderr, "pictures: %s: %s\n", qPrintable(error->file), qPrintable(error->reason));
    return 2;
  }
  // The folder and the exports in it are deleted when main returns normally; an unusable folder
  // ends the run with code 2 and no message.
  QTemporaryDir exports;
  if (!exports.isValid()) return 2;

  // The monkey keeps a reference to assets, which is declared earlier and so outlives it.
  monkey::Monkey monkey(options, assets, exports.path());

  // A hang inside a handler stops every timer of the event thread, so the
  // watchdog lives on a thread of its own.
  std::atomic<bool> done{false};
  std::thread watchdog([&] {
    long last = -1;
    auto since = std::chrono::steady_clock::now();
    // Polls every 200 ms, and each new heartbeat restarts the clock. With stallSeconds 20, the
    // process exits once more than 30 s pass without a change, up to one poll later.
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const long beat = monkey.heartbeat();
      const auto now = std::chrono::steady_clock::now();
      if (beat != last) {
        last = beat;
        since = now;
      } else if (now - since > std::chrono::seconds(options.stallSeconds + 10)) {
        std::fprintf(stderr, "MONKEY FAILED: the event loop hung (no input for %d s), seed %llu\n",
                     options.stallSeconds + 10, (unsigned long long)options.seed);
        PrintReplay(options);
        PrintRecent(monkey);
        std::fflush(stderr);
        // _Exit skips destructors and atexit handlers, so the hung main thread is neither unwound
        // nor joined. The temporary folder is left behind.
        std::_Exit(3);
      }
    }
  });

  QElapsedTimer clock;
  clock.start();
  const bool ok = monkey.Run();
  // The loop sees done within one 200 ms sleep. Joining before the tally is read keeps the
  // watchdog from exiting while the report is being printed.
  done = true;
  watchdog.join();

  const monkey::MonkeyTally& t = monkey.tally();
  std::string ends;
  // The map is ordered by key, so {"a":2,"b":1} prints " a=2 b=1".
  for (const auto& [how, count] : t.ends) ends += " " + how + "=" + std::to_string(count);
  std::printf(
      "monkey seed %llu: %ld inputs (%ld keys, %ld presses, %ld close requests, %ld pauses) in "
      "%.1f s\n  %ld games (%ld demo, %ld quit at the selection), ends:%s\n  %ld turns, %ld year "
      "lines, latest year %d, %ld messages, %ld choosers, %ld inputs to question boxes\n  exports "
      "%ld written, %ld failed; %ld links opened; %ld settings windows, %ld restarts\n",
      (unsigned long long)options.seed, t.inputs, t.keys, t.presses, t.closeRequests, t.pauses,
      clock.elapsed() / 1000.0, t.games, t.demoGames, t.quitAtSelection, ends.c_str(), t.turns,
      t.newYears, t.latestYear, t.messages, t.choosers, t.questionBoxes, t.exportsWritten,
      t.exportsFailed, t.linksOpened, t.settingsWindows, t.restarts);
  // Checked before ok, so a failed export exits 1 even when Run reported that all held. The recent
  // inputs are not printed in this case.
  if (t.exportsFailed > 0) {
    std::fprintf(stderr, "MONKEY FAILED: an export into a writable folder failed\n");
    PrintReplay(options);
    return 1;
  }
  // Every recorded failure is printed with the seed, then the replay line and the last inputs.
  if (!ok) {
    for (const std::string& f : monkey.failures())
      std::fprintf(stderr, "MONKEY FAILED (seed %llu): %s\n", (unsigned long long)options.seed,
                   f.c_str());
    PrintReplay(options);
    PrintRecent(monkey);
    return 1;
  }
  return 0;
}
