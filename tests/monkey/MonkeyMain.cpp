// The monkey run: options from the command line or the environment, the
// game's own pictures, a temporary folder for the exports, a watchdog, and
// a report that names the seed so a failure can be replayed.
//
//   tarnel_monkey [--seed=N] [--inputs=N] [--tick-ms=N] [--stall-seconds=N] [--verbose]
//   TARNEL_MONKEY_SEED, TARNEL_MONKEY_INPUTS, TARNEL_MONKEY_TICK_MS do the same.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "Monkey.h"
#include "ui/Style.h"

using namespace tarnel;

namespace {

bool ReadNumber(const char* text, long long& value) {
  if (!text || !*text) return false;
  char* end = nullptr;
  value = std::strtoll(text, &end, 10);
  return end && *end == '\0';
}

bool ParseOptions(int argc, char** argv, monkey::MonkeyOptions& options) {
  long long n = 0;
  if (ReadNumber(std::getenv("TARNEL_MONKEY_SEED"), n)) options.seed = std::uint64_t(n);
  if (ReadNumber(std::getenv("TARNEL_MONKEY_INPUTS"), n)) options.inputs = long(n);
  if (ReadNumber(std::getenv("TARNEL_MONKEY_TICK_MS"), n)) options.computerTickMs = int(n);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* name) -> const char* {
      const std::size_t length = std::strlen(name);
      return arg.compare(0, length, name) == 0 ? argv[i] + length : nullptr;
    };
    if (const char* v = value("--seed="); v && ReadNumber(v, n)) options.seed = std::uint64_t(n);
    else if (const char* v = value("--inputs="); v && ReadNumber(v, n) && n > 0) options.inputs = long(n);
    else if (const char* v = value("--tick-ms="); v && ReadNumber(v, n) && n > 0) options.computerTickMs = int(n);
    else if (const char* v = value("--stall-seconds="); v && ReadNumber(v, n) && n > 0) options.stallSeconds = int(n);
    else if (arg == "--verbose") options.verbose = true;
    else {
      std::fprintf(stderr, "unknown option %s\n", argv[i]);
      return false;
    }
  }
  return true;
}

// The offscreen platform cannot raise windows or pass size hints and says
// so at every modal window; thousands of those lines would bury the report.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void PrintReplay(const monkey::MonkeyOptions& o) {
  std::fprintf(stderr,
               "replay: tarnel_monkey --seed=%llu --inputs=%ld --tick-ms=%d --stall-seconds=%d\n"
               "(the same inputs and draws; the timers may interleave a little differently)\n",
               (unsigned long long)o.seed, o.inputs, o.computerTickMs, o.stallSeconds);
}

void PrintRecent(const monkey::Monkey& m) {
  std::fprintf(stderr, "last inputs:\n");
  for (const std::string& line : m.RecentInputs()) std::fprintf(stderr, "  %s\n", line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietHandler);
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  ui::RegisterFontSubstitutions();
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));

  monkey::MonkeyOptions options;
  if (!ParseOptions(argc, argv, options)) return 2;

  ui::LoadedAssets assets;
  if (const auto error = ui::LoadAssets(QDir(QStringLiteral(TARNEL_SOURCE_DIR "/assets/pictures")), assets)) {
    std::fprintf(stderr, "pictures: %s: %s\n", qPrintable(error->file), qPrintable(error->reason));
    return 2;
  }
  QTemporaryDir exports;
  if (!exports.isValid()) return 2;

  monkey::Monkey monkey(options, assets, exports.path());

  // A hang inside a handler stops every timer of the event thread, so the
  // watchdog lives on a thread of its own.
  std::atomic<bool> done{false};
  std::thread watchdog([&] {
    long last = -1;
    auto since = std::chrono::steady_clock::now();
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
        std::_Exit(3);
      }
    }
  });

  QElapsedTimer clock;
  clock.start();
  const bool ok = monkey.Run();
  done = true;
  watchdog.join();

  const monkey::MonkeyTally& t = monkey.tally();
  std::string ends;
  for (const auto& [how, count] : t.ends) ends += " " + how + "=" + std::to_string(count);
  std::printf(
      "monkey seed %llu: %ld inputs (%ld keys, %ld presses, %ld close requests, %ld pauses) in "
      "%.1f s\n  %ld games (%ld demo, %ld quit at the selection), ends:%s\n  %ld turns, %ld year "
      "lines, latest year %d, %ld messages, %ld choosers, %ld inputs to question boxes\n  exports "
      "%ld written, %ld failed; %ld links opened\n",
      (unsigned long long)options.seed, t.inputs, t.keys, t.presses, t.closeRequests, t.pauses,
      clock.elapsed() / 1000.0, t.games, t.demoGames, t.quitAtSelection, ends.c_str(), t.turns,
      t.newYears, t.latestYear, t.messages, t.choosers, t.questionBoxes, t.exportsWritten,
      t.exportsFailed, t.linksOpened);
  if (t.exportsFailed > 0) {
    std::fprintf(stderr, "MONKEY FAILED: an export into a writable folder failed\n");
    PrintReplay(options);
    return 1;
  }
  if (!ok) {
    for (const std::string& f : monkey.failures())
      std::fprintf(stderr, "MONKEY FAILED (seed %llu): %s\n", (unsigned long long)options.seed, f.c_str());
    PrintReplay(options);
    PrintRecent(monkey);
    return 1;
  }
  return 0;
}
