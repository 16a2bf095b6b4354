/*
 * Carries out the two actions of the kept-replays list. ShowKeptReplays gets the player's choice
 * from the list window and either hands a play-on choice to PlayOn or asks WatchBeside to start a
 * watching copy next to this one. PlayOn loads the record, replays it to where it stopped, asks
 * the player, keeps this copy's unfinished game among the replays, then starts a new copy from the
 * replayed saved game. Each refusal or failure is shown in a warning box and gives false.
 */
#include "ui/PlayOn.h"

#include <QCoreApplication>

#include "game/Game.h"
#include "game/Replay.h"
#include "platform/ReplayFolder.h"
#include "platform/SavedGameFile.h"
#include "ui/Pace.h"
#include "ui/ReplayList.h"
#include "ui/SavedGameStart.h"
#include "ui/SystemBox.h"
#include "ui/WindowReplay.h"

namespace tarnel::ui {

bool PlayOn(const QString& path, const KeptReplaysContext& c) {
  const LoadedRecord loaded = LoadRecordFile(path, GameSaveChecks());
  if (!loaded.record) {
    ShowSystemBox(QMessageBox::Warning, UnreadableRecordText(path, loaded), "UnreadableRecord");
    return false;
  }
  const ReplayedGame replayed = ReplayToWhereItStopped(*loaded.record, c.game.assets());
  if (!replayed.saved) {
    ShowSystemBox(QMessageBox::Warning, CannotPlayOnText(replayed.refusal), "CannotPlayOn");
    return false;
  }
  // The player is asked only after the record has replayed, so the question is never put for a
  // record that cannot be gone on with.
  if (!AskToPlayOn(c.window)) return false;
  // The game left here is not lost: its record stays among the replays.
  if (!c.game.ended() && c.game.world().playerLord != kDemoPlayer &&
      !KeepAbandonedGame(c.game.snapshot() ? *c.game.snapshot() : c.game.Capture(), c.replays,
                         true))
    return false;
  RestartContext context = c.restart;
  context.game = &c.game;
  // This points into the local `replayed`, which lives only until this function returns.
  context.savedInstead = &*replayed.saved;
  const RestartResult result = StartNewCopy(context, c.zoom, CurrentPace());
  if (!result.started) {
    ShowSystemBox(QMessageBox::Warning, result.failure, "RestartFailed");
    return false;
  }
  // The saved game now holds the replayed one: this copy writes no more.
  c.game.KeepSavedGameIn(nullptr);
  return true;
}

bool ShowKeptReplays(const KeptReplaysContext& c) {
  ReplayListWindow window(c.window);
  const auto chosen = window.Ask(ListKeptReplays(c.replays), c.canPlayOn);
  if (!chosen) return false;
  if (chosen->action == ReplayAction::PlayOn) return PlayOn(chosen->path, c);
  // Any action other than PlayOn watches the record in a copy beside this one, and this copy goes
  // on. So false comes back even when that copy started.
  if (!WatchBeside(c.restart.program, chosen->path, c.window))
    ShowSystemBox(QMessageBox::Warning,
                  QCoreApplication::translate("main", "記録を再生できませんでした。\n%1")
                      .arg(c.restart.program),
                  "RestartFailed");
  return false;
}

}  // namespace tarnel::ui
