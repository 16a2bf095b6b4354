#pragma once
// The one object that owns the WorldState for the whole run. The windows
// (or a test, or the simulator) call its entry points for every event;
// it runs the rules and talks back through the GameView.

#include <array>
#include <optional>
#include <string>

#include "save/SavedGame.h"
#include "world/GameView.h"
#include "world/Platform.h"
#include "world/RandomSource.h"
#include "world/SaveStore.h"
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

enum class Key { F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, L, P, D, G, Enter, Other };

struct KeyModifiers {
  bool ctrl = false, shift = false, alt = false;
  bool onlyCtrl() const { return ctrl && !shift && !alt; }
};

// Thrown by the rules when the program is to end; caught by the entry points.
struct ProgramEnded {};

class Game {
 public:
  Game(GameView& view, RandomSource& random, Platform& platform, GameAssets assets);

  // StartGame from step 3 on; the splash and the lord selection have been
  // shown by the windows. selectionIndex: 0..2 for a lord, 8 for the demo.
  void Start(int selectionIndex);

  // A saved game in place of Start: the world, the draws and the main
  // window as they stood at the start of that turn, which then goes on.
  // "" on success; otherwise why not, and nothing has changed.
  std::string Resume(const SavedGame& saved);

  // From here on the game keeps itself in `store`, unless it is a demo: a
  // snapshot at the start of every turn, once the handler that began it is
  // done; written at the start of each of the player's turns, at each new
  // year and when the window closes; removed when the game is over.
  void KeepSavedGameIn(SaveStore* store) { store_ = store; }
  // The game as it stands; a save only between two events.
  SavedGame Capture() const;
  // The start of the current turn, once the game keeps itself.
  const std::optional<SavedGame>& snapshot() const { return snapshot_; }
  // The session is ending (a logout): the snapshot goes to disk now.
  void WriteSnapshot();

  // Event entry points. Each is ignored once the game has ended, and while
  // another handler is still running (a modal window of it is on screen).
  void ComputerTick();  // Timer1
  void BlinkMarker();  // Timer2
  void PressCommand(int index);  // Command1(index)
  void PressProvinceIcon(int icon, MouseButton button);  // Command2(icon)
  void PressKey(Key key, KeyModifiers modifiers);  // keys of Form1
  // The main window was closed: the game is over where it stands, also
  // between two events when no handler is there to unwind.
  void Close();

  // The simulator stops a game when a new year would reach this year.
  void SetYearLimit(std::optional<int> year) { yearLimit_ = year; }

  const WorldState& world() const { return world_; }
  WorldState& world() { return world_; }
  GameEnd end() const { return end_; }
  bool ended() const { return end_ != GameEnd::Running; }
  bool busy() const { return busy_; }
  bool computerTimerArmed() const { return timerArmed_; }
  bool chronicleVisible() const { return chronicleVisible_; }
  const std::array<bool, 8>& commandButtons() const { return buttons_; }
  const GameAssets& assets() const { return assets_; }

  // Services for the rule functions of every subsystem.
  GameView& view() { return view_; }
  Platform& platform() { return platform_; }
  double Draw() { return random_.Next(); }
  // Ends the program: tells the view, records how, and unwinds the rules.
  [[noreturn]] void EndProgram(GameEnd how);
  void SetCommandButtons(const std::array<bool, 8>& enabled);
  void SetComputerTimer(bool armed);
  void SetChronicleVisible(bool visible);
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

 private:
  template <typename Handler>
  void RunHandler(Handler&& handler);
  // A turn has begun and its handler is done: the snapshot of its start.
  void KeepTurnStart();
  // Writes the snapshot; the first failure of the run is told once.
  void WriteSave();
  WriteResult WriteSaveQuietly();
  void ShowResumedWorld();
  void ShowBattlePanel(const ShownBattle& shown);

  WorldState world_;
  GameView& view_;
  RandomSource& random_;
  Platform& platform_;
  GameAssets assets_;
  GameEnd end_ = GameEnd::Running;
  bool busy_ = false;
  bool timerArmed_ = false;
  bool chronicleVisible_ = false;
  bool markerVisible_ = true;
  std::array<bool, 8> buttons_{};
  std::optional<int> yearLimit_;
  long long turnsBegun_ = 0;
  std::optional<ShownPanel> panel_;
  std::optional<ShownBattle> battle_;
  SaveStore* store_ = nullptr;
  std::optional<SavedGame> snapshot_;
  bool storeHoldsThisGame_ = false;  // a save of this game was written or resumed
  int writtenYear_ = 0;  // the year of the last save written
  bool toldSaveFailed_ = false;
};

}  // namespace tarnel
