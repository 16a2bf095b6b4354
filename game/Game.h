#pragma once
// The one object that owns the WorldState for the whole run. The windows
// (or a test, or the simulator) call its entry points for every event;
// it runs the rules and talks back through the GameView. It stands on top
// of the rules: every floor below works on its GameContext.

#include <memory>
#include <optional>
#include <string>

#include "game/ReplayShelf.h"
#include "planner/Planner.h"
#include "save/Record.h"
#include "save/SavedGame.h"
#include "world/GameContext.h"
#include "world/SaveStore.h"

namespace tarnel {

enum class Key { F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, L, P, D, G, Enter, Other };

struct KeyModifiers {
  bool ctrl = false, shift = false, alt = false;
  bool onlyCtrl() const { return ctrl && !shift && !alt; }
};

class Game final : public GameContext {
 public:
  Game(GameView& view, RandomSource& random, Platform& platform, GameAssets assets);
  ~Game() = default;

  // StartGame from step 3 on; the splash and the lord selection have been
  // shown by the windows. selectionIndex: 0..2 for a lord, 8 for the demo.
  void Start(int selectionIndex);

  // The computer's lords plan their moves (手強い) instead of following the
  // fixed rule (原作, the default). Said before Start; the record keeps it,
  // and a resumed or replayed game plays against the opponents it had.
  void PlanOpponents(bool planning) { planningOpponents_ = planning; }
  bool planningOpponents() const { return planningOpponents_; }

  // A saved game in place of Start: the world, the draws and the main
  // window as they stood at the start of that turn, which then goes on.
  // "" on success; otherwise why not, and nothing has changed.
  std::string Resume(const SavedGame& saved);

  // From here on the game keeps itself in `store`, unless it is a demo: a
  // snapshot at the start of every turn, once the handler that began it is
  // done; written at the start of each of the player's turns, at each new
  // year and when the window closes; removed when the game is over.
  void KeepSavedGameIn(SaveStore* store) { store_ = store; }
  // At the end of the game (won, lost, fallen) its record is kept there as
  // a replay, unless the game is a demo or its record has no beginning.
  void KeepReplaysIn(ReplayShelf* shelf) { shelf_ = shelf; }
  // Every decision of the player so far, from the game's first turn.
  const GameRecord& record() const { return record_; }
  // The game as it stands; a save only between two events.
  SavedGame Capture() const;
  // The same, written over a saved game kept from an earlier turn.
  void CaptureInto(SavedGame& saved) const;
  // Where the game stands: turns begun, draws made, the digest of the
  // world and the draws; what a record states at its end.
  RecordPoint Where() const;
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
  void PressKey(Key key, KeyModifiers modifiers);  // keys of MainWindow
  // The main window was closed: the game is over where it stands, also
  // between two events when no handler is there to unwind.
  void Close();

  bool busy() const { return busy_; }

 private:
  template <typename Handler>
  void RunHandler(Handler&& handler);
  // Victory, defeat and the fall of the player's faction remove the save.
  void BeforeProgramEnds(GameEnd how) override;
  void NotePersonChosen(PersonId person) override;
  void NoteExportAnswered(bool yes) override;
  // A decision of the player's in the current turn goes on the record.
  void NoteDecision(DecisionKind kind, int value, MouseButton button = MouseButton::Left);
  void KeepReplay(GameEnd how);
  // A turn has begun and its handler is done: the snapshot of its start.
  void KeepTurnStart();
  // Writes the snapshot; the first failure of the run is told once.
  void WriteSave();
  WriteResult WriteSaveQuietly();
  void ShowResumedWorld();
  void ShowBattlePanel(const ShownBattle& shown);

  // Every lord but the player's plans, when the opponents plan.
  void ChooseOpponents();

  bool planningOpponents_ = false;
  std::unique_ptr<planning::Planner> opponents_;
  bool busy_ = false;
  bool markerVisible_ = true;
  SaveStore* store_ = nullptr;
  std::optional<SavedGame> snapshot_;
  bool storeHoldsThisGame_ = false;  // a save of this game was written or resumed
  int writtenYear_ = 0;  // the year of the last save written
  bool toldSaveFailed_ = false;
  // The draws are counted from the first turn (a game resumed from a save
  // that did not keep the count cannot state where its record ends).
  bool drawsCounted_ = false;
  GameRecord record_;
  DecisionLinesKept recordLines_;  // the record's lines in the last save
  std::string lordName_;  // the player's lord, for the replay's name
  ReplayShelf* shelf_ = nullptr;
};

}  // namespace tarnel
