#pragma once
// 記録を見る…, the list of kept replays (newest first, each with its date,
// lord, years and outcome): 見る plays the chosen one again in the windows, and
// 続きから遊ぶ goes on with an abandoned game (中断) as a resumed one. Small,
// modal and in the game's colours; the keys do everything the mouse does
// (arrows choose, Enter watches, Esc closes). An empty or unreadable folder
// is said in the window instead of the list.

#include <QString>

#include <optional>
#include <vector>

#include "game/Replay.h"
#include "platform/ReplayFolder.h"
#include "ui/ModalWindow.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tarnel::ui {

// The replays to list, or why there are none.
struct ReplayListing {
  std::vector<KeptReplay> replays;
  QString note;  // shown instead of the list when it is empty
};

// The kept replays of `folder`; a missing folder is an empty one.
ReplayListing ListKeptReplays(const ReplayFolder& folder);

// The lord a kept replay is named after, in the edition's script where it
// can be (a name kept by the English edition stays romanised).
QString ReplayLord(const KeptReplay& replay);
// The years a game ran: "210～231年", or "210年" within its first year.
QString ReplayYears(int firstYear, int lastYear);
// One line of the list: "2026/12/13 10:15　曹操　210～231年（21年間）　勝利".
QString ReplayLine(const KeptReplay& replay);
// The title of a replay in the windows: its lord and years from a kept
// replay's name, else `lordName` from the year every game begins.
QString ReplayTitle(const QString& path, const std::string& lordName);

enum class ReplayAction { Watch, PlayOn };

struct ReplayChoice {
  ReplayAction action = ReplayAction::Watch;
  QString path;
};

class ReplayListWindow : public ModalWindow {
  Q_OBJECT

 public:
  explicit ReplayListWindow(QWidget* parent = nullptr);

  // Shows the list and waits: what the player chose, or nothing after 閉じる,
  // Esc, the close button or the end of the program. `playOn` false: this
  // copy cannot go on with a game (a replay, or one without saves), and
  // 続きから遊ぶ stays greyed.
  std::optional<ReplayChoice> Ask(const ReplayListing& listing, bool playOn);

  QListWidget* list() const { return list_; }
  QLabel* note() const { return note_; }
  QPushButton* watchButton() const { return watch_; }
  QPushButton* playOnButton() const { return playOn_; }
  QPushButton* closeButton() const { return close_; }

 protected:
  void OnCloseRequest() override { Finish(kClosed); }
  bool HandleKey(QKeyEvent* event) override;

 private:
  static constexpr int kClosed = 0;
  static constexpr int kWatch = 1;
  static constexpr int kPlayOn = 2;
  void ShowListing(const ReplayListing& listing);
  void UpdateButtons();

  std::vector<KeptReplay> replays_;
  bool playOnAllowed_ = false;
  QListWidget* list_;
  QLabel* note_;
  QPushButton* watch_;
  QPushButton* playOn_;
  QPushButton* close_;
};

}  // namespace tarnel::ui

namespace tarnel::ui {

// "今のゲームを中断して、この記録の続きから遊びますか？": true for はい.
bool AskToPlayOn(QWidget* parent = nullptr);

// Why a record cannot be gone on with (or watched): its line (0: the
// record as a whole) and the reason.
QString CannotPlayOnText(const ReplayRefusal& refusal);

// Starts `tarnel --replay FILE` beside this copy's main window `game` (when
// there is one): a replay writes nothing and takes no lock, so the game here
// goes on untouched. False when the program could not be started.
bool WatchBeside(const QString& program, const QString& path, const QWidget* game);

// The hidden --beside value that tells a replay where the game's main
// window is: its frame and its client area in device pixels (the replay
// may run at another zoom), "x,y,w,h,x,y,w,h".
QString BesideValue(const QWidget& game);
// Where the frame of a replay's main window (client area `client`) goes
// beside the game that `beside` describes, on the `available` area, in
// logical pixels of `ratio` device pixels each: beside the game where a
// side has room, else over the game's map, never over its panels. Nothing
// when `beside` is not such a value.
std::optional<QPoint> PlaceReplayBeside(const QString& beside, qreal ratio, QSize client,
                                        const QRect& available);

}  // namespace tarnel::ui
