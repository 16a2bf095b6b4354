#pragma once
// 記録を見る… and 続きから遊ぶ as the running program does them: a replay is
// watched in a copy of its own beside this one; an abandoned game is
// replayed with nobody looking to where it stopped, the game of this copy
// is kept among the replays as abandoned, and a new copy goes on with the
// replayed game from the saved game.

#include <QString>

#include "platform/Settings.h"
#include "ui/Restart.h"

class QWidget;

namespace tarnel {
class Game;
class ReplayFolder;
}  // namespace tarnel

namespace tarnel::ui {

// What 記録を見る… needs of the running program.
struct KeptReplaysContext {
  Game& game;
  QWidget* window;  // the main window: the list and the questions sit on it
  ReplayFolder& replays;  // listed; this copy's own game goes there when it is left
  RestartContext restart;  // all but the game
  Zoom zoom;
  bool canPlayOn;  // this copy keeps the saved game and plays no replay
};

// 続きから遊ぶ with the record in `path`. True when the new copy started
// and this one is to end; false, with the reason told, when the record
// cannot be gone on with, the player says いいえ, or nothing was started.
bool PlayOn(const QString& path, const KeptReplaysContext& c);

// 記録を見る…: the list, then what the player chose there. True when this
// copy is to end.
bool ShowKeptReplays(const KeptReplaysContext& c);

}  // namespace tarnel::ui
