// tarnel-sim: plays demo games headless and prints what came of them.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Check.h"
#include "DrawFile.h"
#include "Options.h"
#include "SaveFiles.h"
#include "Simulator.h"
#include "ending/Exports.h"
#include "platform/QtPlatform.h"

#include <QFile>
#include <QStringList>

namespace {

using namespace tarnel;

// The real files, with every result told on stderr.
class ReportingPlatform final : public Platform {
 public:
  explicit ReportingPlatform(const std::string& folder) : files_(QFile::decodeName(folder.c_str())) {}
  bool failed = false;
  LocalDateTime Now() override { return files_.Now(); }
  WriteResult WriteTextFile(const std::string& name, const std::vector<std::string>& lines) override {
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

// Export files are not written by demo games; the platform is never asked.
class NoFilesPlatform final : public Platform {
 public:
  LocalDateTime Now() override { return {}; }
  WriteResult WriteTextFile(const std::string& name, const std::vector<std::string>&) override {
    return {false, name, "files are not written here", ""};
  }
};

struct Summary {
  long long played = 0, unfinished = 0, turns = 0;
  std::map<LordId, long long> wins;
  std::vector<int> unificationYears;

  void Add(const sim::GameOutcome& g) {
    ++played;
    turns += g.turns;
    if (g.end == GameEnd::Unified) {
      ++wins[g.winner];
      unificationYears.push_back(g.year);
    } else {
      ++unfinished;
    }
  }

  void Print(std::ostream& out, double seconds) {
    out << "games played: " << played << '\n';
    out << "wins: 曹操 " << wins[1] << ", 劉備 " << wins[2] << ", 孫権 " << wins[3] << '\n';
    out << "unfinished: " << unfinished << '\n';
    if (unificationYears.empty()) {
      out << "unification year: mean -, median -\n";
    } else {
      std::sort(unificationYears.begin(), unificationYears.end());
      double sum = 0;
      for (int y : unificationYears) sum += y;
      const std::size_t n = unificationYears.size();
      const double median = n % 2 ? unificationYears[n / 2]
                                  : (unificationYears[n / 2 - 1] + unificationYears[n / 2]) / 2.0;
      out << std::fixed << std::setprecision(1) << "unification year: mean " << sum / double(n)
          << ", median " << median << '\n';
    }
    out << "turns played: " << turns << '\n';
    out << std::fixed << std::setprecision(1)
        << "games per second: " << (seconds > 0 ? double(played) / seconds : 0.0) << '\n';
  }
};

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

// --save-after: the save is written where the game stopped, or the game
// ended first and there is nothing to save.
int FinishSaveRun(const sim::Options& options, const sim::GameOutcome& outcome) {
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
  if (const std::string failed = sim::StoreSave(options.saveFile, *outcome.saved); !failed.empty()) {
    std::cerr << "tarnel-sim: could not save: " << failed << '\n';
    return 1;
  }
  std::cerr << "tarnel-sim: saved the start of turn " << outcome.turns << " (" << outcome.year
            << ' ' << outcome.season << ") to " << options.saveFile << '\n';
  return 0;
}

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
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
  const std::uint64_t firstSeed = options.seed.value_or(SeededRandom::SeedFromClock());

  NoFilesPlatform platform;
  sim::GameSettings settings;
  settings.maxYears = options.maxYears;
  settings.out = &std::cout;
  settings.trace = options.trace;
  settings.saveAtTurn = options.saveAfter;
  std::optional<SavedGame> resumed;
  if (!options.resumeFile.empty()) {
    if (!LoadResumed(options.resumeFile, listed ? &*listed : nullptr, resumed)) return 2;
    settings.resume = &*resumed;
  }

  Summary summary;
  bool exportFailed = false;
  const auto started = std::chrono::steady_clock::now();
  for (long long i = 0; i < options.games; ++i) {
    // A fresh checker for each game: it follows one game's rounds.
    sim::InvariantChecker checker;
    if (options.check) {
      settings.afterTurn = [&checker](const Game& g) { return checker.AfterTurnBegun(g); };
      settings.atNewYear = [&checker](const Game& g) { return checker.AtNewYear(g); };
      settings.resumed = [&checker](const WorldState& w) { checker.Resume(w); };
    }
    SeededRandom seeded(firstSeed + static_cast<std::uint64_t>(i));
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
    const sim::GameOutcome outcome =
        exportHere ? sim::PlayDemoGame(random, *files, settings, exportFiles)
                   : sim::PlayDemoGame(random, platform, settings);
    if (files && files->failed) exportFailed = true;
    if (!outcome.resumeRefused.empty()) {
      std::cerr << "tarnel-sim: " << options.resumeFile << ": " << outcome.resumeRefused << '\n';
      return 2;
    }
    if (options.saveAfter > 0) return FinishSaveRun(options, outcome);
    if (!outcome.invariantBroken.empty()) {
      const std::string source = resumed  ? "resumed " + options.resumeFile
                                 : listed ? "draws " + options.drawsFile
                                          : "seed " + std::to_string(firstSeed + i);
      std::cout.flush();
      std::cerr << sim::InvariantReport(source, i + 1, outcome) << '\n';
      return 1;
    }
    summary.Add(outcome);
    if (outcome.drawsExhausted) break;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  summary.Print(std::cout, seconds);
  if (!options.exportDir.empty() && summary.played < options.games) {
    std::cerr << "tarnel-sim: no files written: the draws ran out before the last game\n";
    exportFailed = true;
  }
  return exportFailed ? 1 : 0;
}
