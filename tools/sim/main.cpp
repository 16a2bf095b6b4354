// tarnel-sim: plays demo games headless and prints what came of them.

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Check.h"
#include "DrawFile.h"
#include "Options.h"
#include "Progress.h"
#include "Replay.h"
#include "Report.h"
#include "Runner.h"
#include "SaveFiles.h"
#include "Simulator.h"
#include "Tally.h"
#include "TarnelVersion.h"
#include "ending/Exports.h"
#include "platform/QtPlatform.h"
#include "platform/SafeSave.h"
#include "platform/SystemNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTranslator>

namespace {

using namespace tarnel;

// The real files, with every result told on stderr.
class ReportingPlatform final : public Platform {
 public:
  explicit ReportingPlatform(const std::string& folder)
      : files_(NameFromSystem(QByteArray::fromStdString(folder))) {}
  bool failed = false;
  LocalDateTime Now() override { return files_.Now(); }
  WriteResult WriteTextFile(const std::string& name,
                            const std::vector<std::string>& lines) override {
    WriteResult r = files_.WriteTextFile(name, lines);
    if (r.ok) {
      std::cerr << "tarnel-sim: wrote " << r.path << '\n';
    } else {
      failed = true;
      std::cerr << "tarnel-sim: could not write " << r.path << ": " << r.error << '\n';
    }
    return r;
  }

 private:
  QtPlatform files_;
};

// The default for --jobs: the cores this process may run on.
int CoreCount() {
  cpu_set_t cpus;
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) return std::max(1, CPU_COUNT(&cpus));
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// The trace and the summary go to stdout; a run whose output was lost (a
// full disk, a closed pipe) must not pass for a good one. True when stdout
// took everything so far; otherwise says so on stderr, with the error of
// the failed write when errno was cleared before the output began.
bool OutputKept() {
  if (std::cout.flush()) return true;
  const int error = errno;
  std::cerr << "tarnel-sim: the output could not be written"
            << (error ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
  return false;
}

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << NameFromSystem(argv[i]);
  return arguments;
}

// --resume: the saved game, checked and made a demo, or false having said why.
bool LoadResumed(const std::string& path, const sim::ListedRandom* listed,
                 std::optional<SavedGame>& resumed) {
  sim::LoadedSave loaded = sim::LoadSave(path, listed);
  if (!loaded.game) {
    std::cerr << "tarnel-sim: " << loaded.error << '\n';
    return false;
  }
  // The simulator plays every lord: a player's save goes on as a demo.
  resumed = sim::AsDemo(std::move(*loaded.game));
  return true;
}

// --save-after: one game played to the start of the turn asked for, whose
// save is written; or the game ended first and there is nothing to save.
int PlayAndSave(const sim::Options& options, std::uint64_t firstSeed,
                std::optional<sim::ListedRandom>& listed) {
  sim::NoFilesPlatform platform;
  sim::GameSettings settings;
  settings.maxYears = options.maxYears;
  settings.out = &std::cout;
  settings.trace = options.trace;
  settings.saveAtTurn = options.saveAfter;
  sim::InvariantChecker checker;
  if (options.check) {
    settings.afterTurn = [&checker](const Game& g) { return checker.AfterTurnBegun(g); };
    settings.atNewYear = [&checker](const Game& g) { return checker.AtNewYear(g); };
  }
  SeededRandom seeded(firstSeed);
  RandomSource& random = listed ? static_cast<RandomSource&>(*listed) : seeded;
  if (options.trace && !listed) std::cout << "# game 1 seed " << firstSeed << '\n';
  const sim::GameOutcome outcome = sim::PlayDemoGame(random, platform, settings);
  std::cout.flush();
  if (!outcome.invariantBroken.empty()) {
    std::cerr << "tarnel-sim: invariant broken before turn " << options.saveAfter << ": "
              << outcome.invariantBroken << '\n';
    return 1;
  }
  if (!outcome.saved) {
    std::cerr << "tarnel-sim: the game ended at turn " << outcome.turns << ", before turn "
              << options.saveAfter << "; nothing was saved\n";
    return 1;
  }
  if (const std::string failed = sim::StoreSave(options.saveFile, *outcome.saved);
      !failed.empty()) {
    std::cerr << "tarnel-sim: could not save: " << failed << '\n';
    return 1;
  }
  std::cerr << "tarnel-sim: saved the start of turn " << outcome.turns << " (" << outcome.year
            << ' ' << outcome.season << ") to " << options.saveFile << '\n';
  return 0;
}

// A trace, the export files, a draw file and a saved game are one stream
// of output or of draws: those runs play here, game after game. Returns
// false when an export failed; `refused` tells a save that cannot go on.
bool PlayOnThisThread(const sim::Options& options, std::uint64_t firstSeed,
                      std::optional<sim::ListedRandom>& listed, const SavedGame* resumed,
                      bool recordHoldings, const sim::GameDone& gameDone, bool& refused) {
  bool exportsWritten = true;
  sim::NoFilesPlatform platform;
  sim::GameSettings settings;
  settings.maxYears = options.maxYears;
  settings.out = &std::cout;
  settings.trace = options.trace;
  settings.recordHoldings = recordHoldings;
  settings.resume = resumed;
  settings.planners = options.planners;
  for (long long i = 0; i < options.games; ++i) {
    // A fresh checker for each game: it follows one game's rounds.
    sim::InvariantChecker checker;
    if (options.check) {
      settings.afterTurn = [&checker](const Game& g) { return checker.AfterTurnBegun(g); };
      settings.atNewYear = [&checker](const Game& g) { return checker.AtNewYear(g); };
      settings.resumed = [&checker](const WorldState& w) { checker.Resume(w); };
    }
    SeededRandom seeded(firstSeed + static_cast<std::uint64_t>(i));
    errno = 0;
    RandomSource& random = listed ? static_cast<RandomSource&>(*listed) : seeded;
    if (options.trace && resumed)
      std::cout << "# resumed " << options.resumeFile << '\n';
    else if (options.trace && !listed)
      std::cout << "# game " << i + 1 << " seed " << firstSeed + i << '\n';
    const bool exportHere = !options.exportDir.empty() && i + 1 == options.games;
    std::optional<ReportingPlatform> files;
    if (exportHere) files.emplace(options.exportDir);
    // The chronicle first, then the roster, as at the end of a won game.
    auto exportFiles = [](Game& game) {
      ExportChronicle(game);
      ExportRoster(game);
    };
    const sim::GameOutcome outcome = exportHere
                                         ? sim::PlayDemoGame(random, *files, settings, exportFiles)
                                         : sim::PlayDemoGame(random, platform, settings);
    if (files && files->failed) exportsWritten = false;
    if (!outcome.resumeRefused.empty()) {
      std::cerr << "tarnel-sim: " << options.resumeFile << ": " << outcome.resumeRefused << '\n';
      refused = true;
      break;
    }
    if (!gameDone(i, outcome)) break;
  }
  return exportsWritten;
}

// Returns false, having said why, when the file could not be written.
bool WriteReport(const sim::Options& options, std::uint64_t firstSeed, const sim::RunTally& tally,
                 const sim::RunTally* fixedRule) {
  sim::ReportRun run;
  run.firstSeed = firstSeed;
  run.gamesAsked = options.games;
  run.maxYears = options.maxYears;
  run.version = TARNEL_VERSION;
  run.drawsFile = options.drawsFile;
  run.language = options.language;
  run.planners = options.planners;
  run.fixedRule = fixedRule;
  const QString path = NameFromSystem(QByteArray::fromStdString(options.reportFile));
  const QByteArray page = QByteArray::fromStdString(sim::BalanceReport(tally, run));
  if (auto error = SaveFileSafely(path, page)) {
    std::cerr << "tarnel-sim: could not write the report " << options.reportFile << ": "
              << InEnglish(*error) << '\n';
    return false;
  }
  std::cerr << "tarnel-sim: wrote the report " << options.reportFile << '\n';
  return true;
}

// Every file and folder the run will write is looked at before the first
// game: a run of hours must not end in a report that cannot be written.
bool OutputsWritable(const sim::Options& options) {
  auto name = [](const std::string& path) {
    return NameFromSystem(QByteArray::fromStdString(path));
  };
  std::optional<FileFailure> refused;
  std::string what;
  if (!options.reportFile.empty() && (refused = RefuseSavingTo(name(options.reportFile))))
    what = "the report " + options.reportFile;
  else if (!options.saveFile.empty() && (refused = RefuseSavingTo(name(options.saveFile))))
    what = "the save " + options.saveFile;
  else if (!options.exportDir.empty() && (refused = RefuseSavingInto(name(options.exportDir))))
    what = "into " + options.exportDir;
  if (!refused) return true;
  std::cerr << "tarnel-sim: could not write " << what << ": " << InEnglish(*refused)
            << " (looked at before the first game; nothing was played)\n";
  return false;
}

// The English report's words are the English edition's translation, built
// into the program; Qt looks translations up through an application object.
// Only the report asks for them: traces and summaries are the rules' own
// Japanese words, whatever the language.
bool UseEnglishReport(int& argc, char** argv, std::optional<QCoreApplication>& application,
                      QTranslator& translator) {
  application.emplace(argc, argv);
  if (translator.load(QStringLiteral("tarnel_en"), QStringLiteral(":/i18n")) &&
      QCoreApplication::installTranslator(&translator))
    return true;
  std::cerr << "tarnel-sim: the English translation could not be loaded\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const sim::ParsedOptions parsed = sim::ParseOptions(Arguments(argc, argv));
  if (parsed.outcome == cli::Outcome::Help) {
    std::cout << sim::Usage();
    return 0;
  }
  if (parsed.outcome == cli::Outcome::Bad) {
    std::cerr << "tarnel-sim: " << parsed.error << "\n" << sim::Usage();
    return 2;
  }
  const sim::Options& options = parsed.options;

  std::optional<sim::ListedRandom> listed;
  if (!options.drawsFile.empty()) {
    try {
      listed.emplace(sim::ReadDrawFile(options.drawsFile));
    } catch (const std::exception& e) {
      std::cerr << "tarnel-sim: " << e.what() << '\n';
      return 2;
    }
  }
  if (!OutputsWritable(options)) return 1;
  std::optional<QCoreApplication> application;
  QTranslator translator;
  if (options.language == "en" && !UseEnglishReport(argc, argv, application, translator)) return 1;
  const std::uint64_t firstSeed = options.seed.value_or(SeededRandom::SeedFromClock());
  const bool wantReport = !options.reportFile.empty();
  if (options.saveAfter > 0) return PlayAndSave(options, firstSeed, listed);
  if (!options.replayFile.empty()) {
    sim::ReplaySettings replay{options.replayFile, options.trace, options.check,
                               listed ? &*listed : nullptr};
    const int exitCode = sim::ReplayFile(replay, std::cout, std::cerr);
    return OutputKept() ? exitCode : std::max(exitCode, 1);
  }
  std::optional<SavedGame> resumed;
  if (!options.resumeFile.empty() &&
      !LoadResumed(options.resumeFile, listed ? &*listed : nullptr, resumed))
    return 2;

  sim::RunTally tally;
  sim::RunTally fixedRule;  // the same seeds without planners, when some lords plan
  const auto started = std::chrono::steady_clock::now();
  // The progress line would cut into a trace on the same terminal.
  const bool progressShown = isatty(STDERR_FILENO) && !(options.trace && isatty(STDOUT_FILENO));
  sim::ProgressLine progress(std::cerr, progressShown, options.games, started);
  bool broken = false;
  bool outputLost = false;
  // Every game passes here in game order, whichever thread played it.
  auto gameDone = [&](long long i, const sim::GameOutcome& outcome) {
    if (!outcome.invariantBroken.empty()) {
      const std::string source = resumed  ? "resumed " + options.resumeFile
                                 : listed ? "draws " + options.drawsFile
                                          : "seed " + std::to_string(firstSeed + i);
      progress.Clear();
      std::cout.flush();
      std::cerr << sim::InvariantReport(source, i + 1, outcome) << '\n';
      broken = true;
      return false;
    }
    tally.Add(outcome);
    // A trace that cannot be written stops the run: no point in playing on.
    if (options.trace && !std::cout.flush()) {
      progress.Clear();
      outputLost = !OutputKept();
      return false;
    }
    progress.Update(i + 1, std::chrono::steady_clock::now());
    return !outcome.drawsExhausted;
  };

  bool exportFailed = false;
  bool refused = false;
  if (options.trace || !options.exportDir.empty() || listed || resumed) {
    exportFailed = !PlayOnThisThread(options, firstSeed, listed, resumed ? &*resumed : nullptr,
                                     wantReport, gameDone, refused);
    if (refused) return 2;
  } else {
    sim::RunPlan plan;
    plan.firstSeed = firstSeed;
    plan.games = options.games;
    plan.jobs = options.jobs.value_or(CoreCount());
    plan.maxYears = options.maxYears;
    plan.check = options.check;
    plan.recordHoldings = wantReport;
    if (options.anyPlanner()) {
      // The same seeds by the fixed rule alone first, for the comparison.
      sim::RunPlan fixed = plan;
      fixed.recordHoldings = false;
      sim::PlaySeededGames(fixed, [&](long long, const sim::GameOutcome& outcome) {
        fixedRule.Add(outcome);
        return true;
      });
      plan.planners = options.planners;
    }
    sim::PlaySeededGames(plan, gameDone);
  }
  progress.Clear();
  if (broken || outputLost) return 1;

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (std::cout) errno = 0;
  tally.PrintSummary(std::cout, seconds);
  if (fixedRule.played() > 0) fixedRule.PrintFixedRuleWins(std::cout);
  const bool outputFailed = !OutputKept();
  if (!options.exportDir.empty() && tally.played() < options.games) {
    std::cerr << "tarnel-sim: no files written: the draws ran out before the last game\n";
    exportFailed = true;
  }
  const bool reportFailed =
      wantReport &&
      !WriteReport(options, firstSeed, tally, fixedRule.played() > 0 ? &fixedRule : nullptr);
  return exportFailed || reportFailed || outputFailed ? 1 : 0;
}
