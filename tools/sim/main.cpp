// tarnel-sim: plays demo games headless and prints what came of them.

#include <algorithm>
#include <charconv>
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
#include "SaveFiles.h"
#include "Simulator.h"
#include "ending/Exports.h"
#include "platform/QtPlatform.h"

namespace {

using namespace tarnel;

constexpr const char* kUsage =
    "usage: tarnel-sim [--seed N] [--games K] [--max-years Y] [--draws FILE] [--trace]\n"
    "                  [--export DIR] [--check] [--save-after TURNS FILE | --resume FILE]\n"
    "  --seed N       first game's seed (default: from the clock); game i uses N + i\n"
    "  --games K      games to play (default 1)\n"
    "  --max-years Y  stop a game when a new year would reach 210 + Y (default 500)\n"
    "  --draws FILE   take every draw from FILE, one number in [0, 1) per line\n"
    "  --trace        print every turn, message and chronicle line, and the final state\n"
    "  --export DIR   at the end of the last game write the chronicle and roster files\n"
    "                 into DIR, as the game does at the end of a won game\n"
    "  --check        check the game's invariants after every turn and every new year;\n"
    "                 stop at the first broken one, report it on stderr, exit 1\n"
    "  --save-after TURNS FILE\n"
    "                 play one game to the start of turn TURNS (from 1, the T lines of\n"
    "                 --trace), write the saved game to FILE and stop\n"
    "  --resume FILE  play the saved game in FILE on to its end, in demo mode; a game\n"
    "                 saved playing --draws needs the same --draws FILE\n";

struct Options {
  std::optional<std::uint64_t> seed;
  long long games = 1;
  int maxYears = 500;
  std::string drawsFile;
  bool trace = false;
  std::string exportDir;
  bool check = false;
  long long saveAfter = 0;
  std::string saveFile;
  std::string resumeFile;
};

// The real files, with every result told on stderr.
class ReportingPlatform final : public Platform {
 public:
  explicit ReportingPlatform(const std::string& folder) : files_(QString::fromStdString(folder)) {}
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

template <typename Number>
bool ParseNumber(const std::string& text, Number& out, Number minimum) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out >= minimum;
}

std::optional<Options> ParseArguments(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    if (arg == "--trace") {
      o.trace = true;
    } else if (arg == "--check") {
      o.check = true;
    } else if (arg == "--seed") {
      auto v = value();
      std::uint64_t seed = 0;
      if (!v || !ParseNumber<std::uint64_t>(*v, seed, 0)) return std::nullopt;
      o.seed = seed;
    } else if (arg == "--games") {
      auto v = value();
      if (!v || !ParseNumber<long long>(*v, o.games, 1)) return std::nullopt;
    } else if (arg == "--max-years") {
      auto v = value();
      if (!v || !ParseNumber<int>(*v, o.maxYears, 1)) return std::nullopt;
    } else if (arg == "--export") {
      auto v = value();
      if (!v || v->empty()) return std::nullopt;
      o.exportDir = *v;
    } else if (arg == "--draws") {
      auto v = value();
      if (!v || v->empty()) return std::nullopt;
      o.drawsFile = *v;
    } else if (arg == "--save-after") {
      auto turns = value();
      auto file = value();
      if (!turns || !ParseNumber<long long>(*turns, o.saveAfter, 1) || !file || file->empty())
        return std::nullopt;
      o.saveFile = *file;
    } else if (arg == "--resume") {
      auto v = value();
      if (!v || v->empty()) return std::nullopt;
      o.resumeFile = *v;
    } else {
      return std::nullopt;
    }
  }
  // A save is of one game: it is made from one and plays on as one.
  const bool oneGame = o.games == 1 && o.exportDir.empty();
  if (o.saveAfter > 0 && (!oneGame || !o.resumeFile.empty())) return std::nullopt;
  if (!o.resumeFile.empty() && (o.games != 1 || o.seed)) return std::nullopt;
  return o;
}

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
int FinishSaveRun(const Options& options, const sim::GameOutcome& outcome) {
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

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const auto options = ParseArguments(argc, argv);
  if (!options) {
    std::cerr << kUsage;
    return 2;
  }

  std::optional<sim::ListedRandom> listed;
  if (!options->drawsFile.empty()) {
    try {
      listed.emplace(sim::ReadDrawFile(options->drawsFile));
    } catch (const std::exception& e) {
      std::cerr << "tarnel-sim: " << e.what() << '\n';
      return 2;
    }
  }
  const std::uint64_t firstSeed = options->seed.value_or(SeededRandom::SeedFromClock());

  NoFilesPlatform platform;
  sim::GameSettings settings;
  settings.maxYears = options->maxYears;
  settings.out = &std::cout;
  settings.trace = options->trace;
  settings.saveAtTurn = options->saveAfter;
  std::optional<SavedGame> resumed;
  if (!options->resumeFile.empty()) {
    if (!LoadResumed(options->resumeFile, listed ? &*listed : nullptr, resumed)) return 2;
    settings.resume = &*resumed;
  }

  Summary summary;
  bool exportFailed = false;
  const auto started = std::chrono::steady_clock::now();
  for (long long i = 0; i < options->games; ++i) {
    // A fresh checker for each game: it follows one game's rounds.
    sim::InvariantChecker checker;
    if (options->check) {
      settings.afterTurn = [&checker](const Game& g) { return checker.AfterTurnBegun(g); };
      settings.atNewYear = [&checker](const Game& g) { return checker.AtNewYear(g); };
      settings.resumed = [&checker](const WorldState& w) { checker.Resume(w); };
    }
    SeededRandom seeded(firstSeed + static_cast<std::uint64_t>(i));
    RandomSource& random = listed ? static_cast<RandomSource&>(*listed) : seeded;
    if (options->trace && resumed)
      std::cout << "# resumed " << options->resumeFile << '\n';
    else if (options->trace && !listed)
      std::cout << "# game " << i + 1 << " seed " << firstSeed + i << '\n';
    const bool exportHere = !options->exportDir.empty() && i + 1 == options->games;
    std::optional<ReportingPlatform> files;
    if (exportHere) files.emplace(options->exportDir);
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
      std::cerr << "tarnel-sim: " << options->resumeFile << ": " << outcome.resumeRefused << '\n';
      return 2;
    }
    if (options->saveAfter > 0) return FinishSaveRun(*options, outcome);
    if (!outcome.invariantBroken.empty()) {
      const std::string source = resumed  ? "resumed " + options->resumeFile
                                 : listed ? "draws " + options->drawsFile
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
  if (!options->exportDir.empty() && summary.played < options->games) {
    std::cerr << "tarnel-sim: no files written: the draws ran out before the last game\n";
    exportFailed = true;
  }
  return exportFailed ? 1 : 0;
}
