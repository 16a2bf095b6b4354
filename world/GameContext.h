#pragma once
// What every rule of the game works on: the one WorldState, the ports it
// talks through (the view, the draws, the platform), the pictures it keeps,
// and the few switches of the main window the rules set (command buttons,
// the computer's timer, the chronicle list). The rules of every floor take
// it; the `Game` on top owns it and turns events into rules.

#include <array>
#include <optional>
#include <utility>

#include "world/GameView.h"
#include "world/LordPlanner.h"
#include "world/Platform.h"
#include "world/RandomSource.h"
#include "world/Shown.h"
#include "world/Wording.h"
#include "world/WorldState.h"

namespace tarnel {

// The pictures the rules keep: roster portraits and the face kit.
struct GameAssets {
  std::array<Picture, kPersonSlots> rosterPortraits{};  // blank for 0, 4, 19
  std::array<Picture, 8> faceBases{};  // 32×32
  std::array<Picture, 5> upperParts{};  // 32×16
  std::array<Picture, 5> lowerParts{};  // 32×16
};

enum class GameEnd {
  Running,
  Unified,  // CelebrateUnification finished
  Defeated,  // GameOver
  FactionFell,  // the player's lord died without a successor
  YearLimit,  // the simulator's cut-off year was reached
  Closed,  // the main window was closed
};

enum class MouseButton { Left, Other };

// Thrown by the rules when the program is to end; caught by the entry points.
struct ProgramEnded {};

class GameContext {
 public:
  GameContext(GameView& view, RandomSource& random, Platform& platform, GameAssets assets);
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  const WorldState& world() const { return world_; }
  WorldState& world() { return world_; }
  GameEnd end() const { return end_; }
  bool ended() const { return end_ != GameEnd::Running; }
  bool computerTimerArmed() const { return timerArmed_; }
  bool chronicleVisible() const { return chronicleVisible_; }
  const std::array<bool, 8>& commandButtons() const { return buttons_; }
  const GameAssets& assets() const { return assets_; }

  GameView& view() { return view_; }
  // The edition's words: what every phrase the rules say becomes. Japanese
  // unless the windows bring another edition's.
  const Wording& wording() const { return *wording_; }
  void SetWording(const Wording& wording) { wording_ = &wording; }
  std::string Render(const Phrase& phrase) const { return wording_->Say(phrase); }
  Platform& platform() { return platform_; }
  double Draw() {
    ++drawsMade_;
    return random_.Next();
  }
  // The draws made since the game's first turn (a resumed game goes on
  // from its save's count), which a record states at its end.
  long long drawsMade() const { return drawsMade_; }
  // The two questions the player answers inside a turn, asked through the
  // view; the answer is noted (the game keeps it in its record).
  PersonId AskForPerson(const ChooserRequest& request);
  bool AskToExport();
  // Ends the program: tells the view, records how, and unwinds the rules.
  [[noreturn]] void EndProgram(GameEnd how);
  void SetCommandButtons(const std::array<bool, 8>& enabled);
  void SetComputerTimer(bool armed);
  void SetChronicleVisible(bool visible);
  // The lords that decide for themselves (none: every computer lord follows
  // the fixed rule). Whoever owns the game sets it before the first turn.
  void SetPlanner(LordPlanner* planner) { planner_ = planner; }
  // The planner of a lord that plans and is not the player's; else null.
  LordPlanner* PlannerOf(LordId lord) const {
    const bool computers = lord >= 1 && lord <= 3 && lord != world_.playerLord;
    return computers && planner_ && planner_->Plans(lord) ? planner_ : nullptr;
  }
  // The simulator stops a game when a new year would reach this year.
  void SetYearLimit(std::optional<int> year) { yearLimit_ = year; }
  std::optional<int> yearLimit() const { return yearLimit_; }
  // The scheduler has begun a turn.
  void NoteTurnBegun() { ++turnsBegun_; }
  long long turnsBegun() const { return turnsBegun_; }
  // What the status panel now shows, for a save to show it again.
  void RememberPanel(ShownPanel panel) { panel_ = std::move(panel); }
  // What the battle panel shows from the first battle on, kept up by the
  // battle as it draws it.
  ShownBattle& BattlePanelShown() {
    if (!battle_) battle_.emplace();
    return *battle_;
  }

 protected:
  ~GameContext() = default;
  // The game is over or closed, just before the view is told.
  virtual void BeforeProgramEnds(GameEnd /*how*/) {}
  // The player answered the chooser (0: cancelled) or the export question.
  virtual void NotePersonChosen(PersonId /*person*/) {}
  virtual void NoteExportAnswered(bool /*yes*/) {}

  WorldState world_;
  GameView& view_;
  RandomSource& random_;
  Platform& platform_;
  GameAssets assets_;
  const Wording* wording_ = &TheJapaneseWording();
  GameEnd end_ = GameEnd::Running;
  bool timerArmed_ = false;
  bool chronicleVisible_ = false;
  std::array<bool, 8> buttons_{};
  std::optional<int> yearLimit_;
  LordPlanner* planner_ = nullptr;
  long long turnsBegun_ = 0;
  long long drawsMade_ = 0;
  std::optional<ShownPanel> panel_;
  std::optional<ShownBattle> battle_;
};

}  // namespace tarnel
