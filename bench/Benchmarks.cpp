// tarnel-bench: how long the rules take for a computer turn, a battle that
// runs the full 5,500 exchanges, whole demo games, the saved game of a
// late war written and read, and what the record of a player's game costs:
// his turns with and without it, and a long game replayed headless.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <optional>

#include "BenchViews.h"
#include "Simulator.h"
#include "game/Game.h"
#include "game/Replay.h"
#include "platform/BackgroundSaveStore.h"
#include "platform/SavedGameFile.h"
#include "save/SavedGame.h"
#include "support/FakePlatform.h"
#include "support/PlayerBot.h"
#include "support/ScriptedRandom.h"
#include "ui/Assets.h"
#include "ui/MainWindow.h"
#include "war/Battle.h"
#include "world/QuietView.h"
#include "world/WorldRules.h"

namespace {

using namespace tarnel;

constexpr std::uint64_t kSeed = 1;
// Four years in, every lord still holds land and the armies have grown.
constexpr int kMidGameYear = 214;
// Ten rounds are played from the mid-game state before it is restored, so
// the pause around the restore weighs little against the turns timed.
constexpr int kTurnsPerRestore = 140;

// Portraits are copied about as in the game, so every slot has one.
GameAssets BlankAssets() {
  GameAssets assets = sim::BlankAssets();
  for (PersonId slot = 1; slot < kPersonSlots; ++slot)
    assets.rosterPortraits[std::size_t(slot)] = Picture(32, 32);
  return assets;
}

// A demo game played with a fixed seed up to the middle of the game; the
// state and the generator there can be put back at any time.
class MidGame {
 public:
  MidGame() {
    Game game(view_, random_, platform_, BlankAssets());
    game.Start(8);
    while (!game.ended() && game.world().year < kMidGameYear) game.ComputerTick();
    ok_ = !game.ended();
    world_ = game.world();
    randomAtSnapshot_ = random_;
  }
  bool ok() const { return ok_; }

  // A fresh game in demo mode (its computer timer armed) at the snapshot.
  std::unique_ptr<Game> Restore(GameView& view) {
    random_ = randomAtSnapshot_;
    auto game = std::make_unique<Game>(view, random_, platform_, BlankAssets());
    game->Start(8);
    game->world() = world_;
    random_ = randomAtSnapshot_;
    return game;
  }

 private:
  bench::NullView view_;
  SeededRandom random_{kSeed};
  SeededRandom randomAtSnapshot_{kSeed};
  testing::FakePlatform platform_;
  WorldState world_;
  bool ok_ = false;
};

void BM_ComputerTurn(benchmark::State& state) {
  MidGame midGame;
  if (!midGame.ok()) {
    state.SkipWithError("the demo game ended before the middle of the game");
    return;
  }
  bench::NullView view;
  std::unique_ptr<Game> game = midGame.Restore(view);
  int played = 0;
  for (auto _ : state) {
    if (played == kTurnsPerRestore || game->ended()) {
      state.PauseTiming();
      game = midGame.Restore(view);
      played = 0;
      state.ResumeTiming();
    }
    game->ComputerTick();
    ++played;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputerTurn)->Unit(benchmark::kMicrosecond);

// The opening scenario with a battle set up that neither side can end
// early: 100 soldiers each, both hits 1 thousandth, and the largest limit,
// so the exchanges run 5,500 times with a bar update after each.
class LongestBattle {
 public:
  explicit LongestBattle(GameView& view) : game_(view, random_, platform_, BlankAssets()) {
    random_.Push(0.0);
    game_.Start(8);
    WorldState& w = game_.world();
    for (ProvinceId p = 1; p <= kProvinces && !found_; ++p) {
      for (ProvinceId n : w.province(p).neighbors) {
        const LordId defender = w.province(n).owner;
        if (n == 0 || defender == 0 || defender == w.province(p).owner) continue;
        if (CountProvincesOf(w, defender) < 3) continue;  // the full scale
        w.currentProvince = p;
        w.currentLord = w.province(p).owner;
        w.targetProvince = n;
        found_ = true;
        break;
      }
    }
    Province& a = w.province(w.currentProvince);
    Province& d = w.province(w.targetProvince);
    a.soldiers = d.soldiers = 100;
    a.food = 100;
    d.town = 0;
    start_ = w;
  }
  bool found() const { return found_; }

  void Fight() {
    // Attacker, defender, the two hits at their least, the longest limit.
    random_.Push({0.0, 0.0, 0.0, 0.0, 0.99999});
    RunBattle(game_);
  }
  void Reset() { game_.world() = start_; }

 private:
  testing::ScriptedRandom random_;
  testing::FakePlatform platform_;
  Game game_;
  WorldState start_;
  bool found_ = false;
};

constexpr long long kLongestBattleBarUpdates = 5501;  // the opening one and one per exchange

void RunLongestBattles(benchmark::State& state, bench::NullView& view,
                       const std::function<void()>& afterBattle) {
  LongestBattle battle(view);
  if (!battle.found()) {
    state.SkipWithError("no neighbour of a lord with three provinces");
    return;
  }
  for (auto _ : state) {
    view.barUpdates = 0;
    battle.Fight();
    if (afterBattle) afterBattle();
    state.PauseTiming();
    if (view.barUpdates != kLongestBattleBarUpdates) {
      state.SkipWithError("the battle did not run the full 5,500 exchanges");
      break;
    }
    battle.Reset();
    state.ResumeTiming();
  }
  state.counters["exchanges"] =
      benchmark::Counter(double(state.iterations()) * 5500, benchmark::Counter::kIsRate);
}

void BM_BattleAtExchangeLimit(benchmark::State& state) {
  bench::NullView view;
  RunLongestBattles(state, view, {});
}
BENCHMARK(BM_BattleAtExchangeLimit)->Unit(benchmark::kMicrosecond);

// The same battle drawn on a real main window (offscreen); the repaint the
// player sees when the battle's handler returns is timed with it.
void BM_BattleAtExchangeLimitOnMainWindow(benchmark::State& state) {
  ui::LoadedAssets assets;
  assets.map = QImage(497, 487, QImage::Format_ARGB32);
  assets.map.fill(Qt::white);
  assets.provinceIcon = QImage(32, 32, QImage::Format_ARGB32);
  assets.provinceIcon.fill(Qt::transparent);
  ui::MainWindow form(assets);
  form.show();
  QApplication::processEvents();
  bench::MainWindowView view(form);
  RunLongestBattles(state, view, [] { QApplication::processEvents(); });
}
BENCHMARK(BM_BattleAtExchangeLimitOnMainWindow)->Unit(benchmark::kMicrosecond);

void BM_DemoGame(benchmark::State& state) {
  testing::FakePlatform platform;
  sim::GameSettings settings;
  long long turns = 0;
  for (auto _ : state) {
    SeededRandom random(kSeed);
    turns += sim::PlayDemoGame(random, platform, settings).turns;
  }
  state.counters["turns"] = benchmark::Counter(double(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DemoGame)->Unit(benchmark::kMillisecond);

// What tarnel-sim does: game after game, each with the next seed, on one core.
void BM_SimulatorGamesPerSecond(benchmark::State& state) {
  testing::FakePlatform platform;
  sim::GameSettings settings;
  std::uint64_t seed = kSeed;
  for (auto _ : state) {
    SeededRandom random(seed++);
    benchmark::DoNotOptimize(sim::PlayDemoGame(random, platform, settings));
  }
  state.counters["games"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatorGamesPerSecond)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- the saved game -----------------------------------------------------------------

// Seed 5's demo unifies at turn 1473: turn 1400 is the late war, most
// faces composed, many slots emptied by the dead.
constexpr long long kLateTurn = 1400;
// A player's game that ran for hours: 2,000 chronicle lines, some twenty
// times what a demo game writes by then.
constexpr std::size_t kLongChronicle = 2000;

// The late game, paused at the start of a turn, with a long chronicle.
class LateGame {
 public:
  LateGame() : game_(view_, random_, platform_, BlankAssets()) {
    game_.Start(8);
    while (!game_.ended() && game_.turnsBegun() < kLateTurn) game_.ComputerTick();
    std::vector<Phrase>& chronicle = game_.world().chronicle;
    const std::size_t played = chronicle.size();
    for (std::size_t i = 0; chronicle.size() < kLongChronicle; ++i)
      chronicle.push_back(chronicle[i % played]);
  }
  bool ok() const { return !game_.ended(); }
  const Game& game() const { return game_; }

 private:
  bench::NullView view_;
  SeededRandom random_{5};
  testing::FakePlatform platform_;
  Game game_;
};

void ReportSaveSize(benchmark::State& state, const LateGame& late) {
  state.counters["bytes"] = double(WriteSavedGame(late.game().Capture()).size());
  state.counters["chronicle"] = double(late.game().world().chronicle.size());
}

// What the player waits for at the start of each of his turns: the
// snapshot of the turn's start made into text and handed to the thread that
// writes it to disk.
void BM_SaveLateGame(benchmark::State& state) {
  LateGame late;
  QTemporaryDir folder;
  if (!late.ok() || !folder.isValid()) {
    state.SkipWithError("no late game, or no folder to save in");
    return;
  }
  SavedGameFile file(folder.filePath(QString::fromLatin1(kSavedGameFileName)));
  BackgroundSaveStore keeper(file);
  for (auto _ : state) {
    if (!keeper.Write(WriteSavedGame(late.game().Capture())).ok) {
      state.SkipWithError("the save failed");
      break;
    }
  }
  keeper.Finish();
  ReportSaveSize(state, late);
}
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMillisecond);

// The writing thread's part: the file written safely, flushed to the disk
// and renamed over the older one.
void BM_SaveLateGameOnDisk(benchmark::State& state) {
  LateGame late;
  QTemporaryDir folder;
  if (!late.ok() || !folder.isValid()) {
    state.SkipWithError("no late game, or no folder to save in");
    return;
  }
  SavedGameFile file(folder.filePath(QString::fromLatin1(kSavedGameFileName)));
  const std::string text = WriteSavedGame(late.game().Capture());
  for (auto _ : state) {
    if (!file.Write(text).ok) {
      state.SkipWithError("the save failed");
      break;
    }
  }
  ReportSaveSize(state, late);
}
BENCHMARK(BM_SaveLateGameOnDisk)->Unit(benchmark::kMillisecond);

// The same without the disk: the snapshot and its text alone.
void BM_SaveLateGameText(benchmark::State& state) {
  LateGame late;
  if (!late.ok()) {
    state.SkipWithError("no late game");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(WriteSavedGame(late.game().Capture()));
  ReportSaveSize(state, late);
}
BENCHMARK(BM_SaveLateGameText)->Unit(benchmark::kMillisecond);

// Reading it back at start-up, every rule checked.
void BM_ReadLateGame(benchmark::State& state) {
  LateGame late;
  if (!late.ok()) {
    state.SkipWithError("no late game");
    return;
  }
  const std::string text = WriteSavedGame(late.game().Capture());
  const SaveChecks checks = GameSaveChecks();
  for (auto _ : state) {
    const SaveReadResult read = ReadSavedGame(text, checks);
    if (!read.game) {
      state.SkipWithError(read.reason.c_str());
      break;
    }
  }
  ReportSaveSize(state, late);
}
BENCHMARK(BM_ReadLateGame)->Unit(benchmark::kMillisecond);

// ---- the record of a player's game ----------------------------------------------------

// The bot plays Liu Bei and never marches, so the war lasts: the longest of
// the player's games the bot makes.
constexpr std::uint64_t kBotSeed = 7;
constexpr testing::BotStyle kPatientBot{0.1, 0.0, 0.05, 0.03, 0.5};

// Keeps only the size of the last save, as the disk would keep the file.
class CountingStore final : public SaveStore {
 public:
  std::size_t bytes = 0;
  long long writes = 0;
  WriteResult Write(const std::string& text) override {
    bytes = text.size();
    ++writes;
    return {true, {}, {}, {}};
  }
  void Remove() override {}
};

// The bot's game from its first turn (as Liu Bei unless told), played on
// to a year.
struct BotGame {
  explicit BotGame(std::uint64_t seed = kBotSeed, int lordChosen = 0)
      : bot(seed, kPatientBot), random(seed), game(bot, random, platform, BlankAssets()) {
    bot.game = &game;
    game.Start(lordChosen);
  }
  void PlayUntil(int year) {
    while (!game.ended() && game.world().year < year)
      testing::PlayAsBot(game, bot, game.turnsBegun() + 1);
  }
  testing::BotView bot;
  SeededRandom random;
  testing::FakePlatform platform;
  Game game;
};

// A player's game some years in, as its start-of-turn save: with its
// record, or with a record without a beginning (as a game resumed from a
// save of version 1 has), which the saves then leave out.
SavedGame PlayerGameYearsIn(int year) {
  BotGame played;
  played.PlayUntil(year);
  return played.game.Capture();
}

// Forty of the player's and the computers' turns from the same point, the
// game saving itself at each of the player's turns as it does on disk.
void PlayerTurns(benchmark::State& state, bool recorded) {
  SavedGame start = PlayerGameYearsIn(kMidGameYear);
  if (!recorded) start.record = GameRecord{};
  long long turns = 0, saves = 0;
  std::size_t saveBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testing::BotView bot(kBotSeed + 1, kPatientBot);
    SeededRandom random(1);
    testing::FakePlatform platform;
    CountingStore store;
    Game game(bot, random, platform, BlankAssets());
    bot.game = &game;
    game.KeepSavedGameIn(&store);
    if (!game.Resume(start).empty()) {
      state.SkipWithError("the game could not be resumed");
      break;
    }
    const long long from = game.turnsBegun();
    state.ResumeTiming();
    testing::PlayAsBot(game, bot, from + 40);
    turns += game.turnsBegun() - from;
    saveBytes = store.bytes;
    saves += store.writes;
  }
  state.counters["us_per_turn"] =
      benchmark::Counter(double(turns), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["save_bytes"] = double(saveBytes);
  state.counters["saves_per_turn"] = double(saves) / double(turns);
  state.counters["decisions"] = double(start.record.decisions.size());
}
// What recording adds to the player's turn: the same turns, the record
// kept (its decisions noted, its lines in every save) and not kept.
void BM_PlayerTurnRecorded(benchmark::State& state) { PlayerTurns(state, true); }
void BM_PlayerTurnUnrecorded(benchmark::State& state) { PlayerTurns(state, false); }
BENCHMARK(BM_PlayerTurnRecorded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerTurnUnrecorded)->Unit(benchmark::kMillisecond);

// One of those saves alone, its text written without the record (0), with
// it written whole (1), and with its lines kept from the save before, as
// the game writes it (2): what the record's lines add to each save.
void BM_SavePlayerGameText(benchmark::State& state) {
  SavedGame saved = PlayerGameYearsIn(kMidGameYear);
  const std::size_t decisions = saved.record.decisions.size();
  if (state.range(0) == 0) saved.record = GameRecord{};
  DecisionLinesKept kept;
  DecisionLinesKept* const keeping = state.range(0) == 2 ? &kept : nullptr;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = WriteSavedGame(saved, keeping);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["save_bytes"] = double(bytes);
  state.counters["decisions"] = double(state.range(0) ? decisions : 0);
}
BENCHMARK(BM_SavePlayerGameText)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("record")
    ->Unit(benchmark::kMicrosecond);

// A game of 200 years, replayed with nobody looking: what tarnel-sim
// --replay and 続きから遊ぶ do. The patient bot as Sun Quan with seed 5
// holds out longest of the first 300 seeds and lords (past 420); its record
// is played to the turn where it was left, in spring 410.
constexpr std::uint64_t kLongGameSeed = 5;
constexpr int kLongGameLord = 2;
void BM_ReplayLongGame(benchmark::State& state) {
  BotGame bot(kLongGameSeed, kLongGameLord);
  bot.PlayUntil(410);
  const Game& played = bot.game;
  const GameRecord record = played.record();
  const GameAssets assets = BlankAssets();
  for (auto _ : state) {
    QuietView nobody;
    Replayer replayer(nobody, record);
    SeededRandom draws(0);
    ReplayPlatform files;
    Game game(replayer, draws, files, assets);
    if (!replayer.Begin(game, draws) ||
        replayer.PlayThrough(played.turnsBegun()) == Replayer::Step::Refused ||
        game.turnsBegun() != played.turnsBegun()) {
      state.SkipWithError("the record was refused or stopped short");
      break;
    }
  }
  state.counters["years"] = double(played.world().year - 210);
  state.counters["turns"] = double(played.turnsBegun());
  state.counters["us_per_turn"] = benchmark::Counter(
      double(played.turnsBegun()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["decisions"] = double(record.decisions.size());
}
BENCHMARK(BM_ReplayLongGame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The main-window battle needs a QApplication; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
