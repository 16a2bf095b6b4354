#pragma once
// MainWindow, the main window: the painted map with the 14 province icons and the
// turn marker, the year box, the status panel, the battle panel, the eight
// command buttons, the two link pictures and the chronicle list. Its turn
// clock (ui/TurnClock) runs the computer's turns and the marker; its keys
// come through the application's key router (ui/KeyRouter); presses and
// keys go to the Game.

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/Game.h"
#include "ui/DocumentOpener.h"
#include "ui/MapSurface.h"
#include "ui/TurnClock.h"

class QLabel;
class QListWidget;
class QPainter;
class QPushButton;

namespace tarnel::ui {

class ClickLabel;
class FocusMark;
class PortraitLabel;
class ShapeWidget;
class WarChart;
struct LoadedAssets;

// A province icon: the city-gate picture, a tooltip, and an order on the
// press of any mouse button (not on its release).
class ProvinceIcon : public QWidget {
  Q_OBJECT

 public:
  ProvinceIcon(QWidget* parent, int index, QPoint topLeft, const QImage& picture);
  int index() const { return index_; }

 signals:
  void pressed(int index, tarnel::MouseButton button);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  // A right click here is the province report, never the window's menu.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  int index_;
  QImage picture_;
};

// A province's name as the map shows it: its text and where it is drawn,
// in the window's pixels at 1×.
struct MapName {
  QString text;
  QRect rect;
};

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize kClientSize{700, 460};
  // The map as far as it shows: left of the panels, above the command buttons.
  static constexpr QRect kMapArea{0, 0, 497, 408};

  explicit MainWindow(const LoadedAssets& assets, MainWindowTiming timing = {});
  ~MainWindow() override;

  // Every event from here on goes to this game.
  void Attach(Game* game);
  // The program is ending: the timers stop and no event reaches the game again.
  void Detach();
  // How the link pages are opened (tests record it instead, or fail it).
  void SetDocumentOpener(DocumentOpenerFn open) { open_ = std::move(open); }
  // An opener that never fails.
  void SetDocumentOpener(std::function<void(const QString&)> open);
  // Where the link pages lie: the game's data folder unless a test says otherwise.
  void SetPageFolder(const QString& folder) { pageFolder_ = folder; }
  // Centres the window's frame on the available area of its screen.
  void CentreOnScreen();
  // A note for the player outside the game's own events (a page that would
  // not open, a save that failed), shown at the next quiet moment; its last
  // line is a path.
  void QueueNotice(const QString& text) { clock_.QueueNotice(text); }
  // While held (a menu or the settings window is open), no computer turn
  // begins, nor a replay's decision; the timer is armed again when the last
  // hold ends. The one place the computer is paused.
  void HoldComputer(bool held) { clock_.Hold(held); }
  // The game shows a window (message, chooser, question) in its handler.
  void NoteWindowInTick() { clock_.NoteWindowInTick(); }
  // What the context menu does (ui/MainMenu).
  void ToggleWarChartFromMenu();
  void OpenManual();

  // What the rules draw on the window.
  void SetProvinceTooltip(ProvinceId province, const QString& text);
  void SetYearLabel(const QString& text);
  void SetSeasonLabel(const QString& text);
  void ShowProvincePanel(const ProvincePanel& panel);
  void PaintProvince(ProvinceId province, Rgb color);
  void MoveMarker(ProvinceId province);
  void SetMarkerVisible(bool visible);
  void SetCommandButtons(const std::array<bool, 8>& enabled);
  void SetComputerTimer(bool armed);
  void SetBattleCaption(BattleSide side, const QString& text);
  void SetBattleCaptionColor(BattleSide side, Rgb color);
  void SetBattlePortrait(BattleSide side, const QImage& portrait);
  void SetBattleBarColor(BattleSide side, Rgb color);
  void SetBattleBars(int attackerWidth, int defenderWidth);
  void SetAttackedProvince(const QString& name);
  void AppendChronicleLine(const QString& line);
  // A resumed game's chronicle, in one go.
  void ShowChronicle(const QStringList& lines);
  void SetChronicleVisible(bool visible);
  // The war chart beside this window: Ctrl+G shows or hides it, and it
  // follows the seasons as they close.
  void ToggleWarChart(const WarChartData& data);
  void UpdateWarChart(const WarChartData& data);

  // The provinces' names on the map (地名): shown by default in the English
  // edition, hidden in the Japanese one, whose map stays as it always was.
  void SetProvinceNamesShown(bool shown);
  bool provinceNamesShown() const { return namesShown_; }
  // The names the map shows now and where: none while they are hidden or
  // before a game is attached.
  std::vector<MapName> ProvinceNames() const;

  // Whether the game is answering the player's own request to read (a
  // province's report): its message is not hurried by the pace.
  bool playerAskedToRead() const { return reportAsked_; }

  // The map area in screen coordinates.
  QRect MapOnScreen() const;

  // The name of the person in a slot, for screen readers; empty without a game.
  QString PersonName(PersonId person) const;

  // The keyboard's province cursor: the icon it stands on (0..13), or -1
  // before the keys have moved it.
  int provinceCursor() const;
  FocusMark* cursorMark() const { return cursorMark_; }

  // The controls, by their names in the layout.
  QListWidget* list1() const { return list1_; }
  QPushButton* command1(int k) const { return command1_[std::size_t(k)]; }
  ProvinceIcon* command2(int i) const { return command2_[std::size_t(i)]; }
  ShapeWidget* shapeTrg() const { return shapeTrg_; }
  WarChart* warChart() const { return warChart_.get(); }
  const MapSurface& map() const { return map_; }
  const QTimer& timer1() const { return clock_.timer1(); }
  const QTimer& timer2() const { return clock_.timer2(); }
  // How many ticks of Timer1 have reached the game.
  int computerTicksDelivered() const { return clock_.ticksDelivered(); }
  TurnClock& clock() { return clock_; }

 signals:
  // The player asked to close the window; it is already on its way out.
  void closeRequested();
  // The player asked for the settings window (the context menu).
  void settingsRequested();
  // 記録を見る… was chosen in the context menu.
  void replaysRequested();
  // A note for the player outside the game's own events (a page that would
  // not open), for the message window. Sent only at a quiet moment: no
  // computer turn running and no other window waiting; the computer's
  // timer is held until the receiver returns.
  void noticeRequested(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void BuildControls(const LoadedAssets& assets);
  void PaintProvinceNames(QPainter& painter) const;
  void PressProvince(int icon, MouseButton button);
  void FitTheDateFrameToTheSeasons();
  bool HandleKey(QObject* watched, QEvent* event);
  // Arrows, Tab, Enter/Space, the Menu key and Shift+F10 on this window.
  bool HandleCursorKey(const QKeyEvent& event);
  void PlaceCursor(int icon);
  void FollowFocus(QWidget* now);
  int MarkerIcon() const;
  void ShowMenuAt(QPoint global);
  void AnnouncePlayersTurn();
  void ShowColours();
  void FitCaptionsBesideValues();
  void NameProvinceIcon(ProvinceId province);
  void OpenPage(const QString& name);
  QLabel* BattleCaption(BattleSide side) const;
  ShapeWidget* BattleBar(BattleSide side) const;

  MapSurface map_;
  TurnClock clock_;
  bool namesShown_;
  bool reportAsked_ = false;
  DocumentOpenerFn open_;
  QString pageFolder_;  // empty: the game's data folder

  QListWidget* list1_ = nullptr;
  std::array<QPushButton*, 8> command1_{};
  std::array<ProvinceIcon*, kProvinces> command2_{};
  QLabel* label7_ = nullptr;  // year
  QLabel* label8_ = nullptr;  // season
  bool seasonFirst_ = false;  // the English date: "Spring 210"
  static constexpr int kDateGap = 4;  // between the season and the year
  ShapeWidget* shape1_ = nullptr;  // attacker's bar
  ShapeWidget* shape2_ = nullptr;  // defender's bar
  QLabel* label2_ = nullptr;  // attacker's caption
  QLabel* label3_ = nullptr;  // defender's caption
  PortraitLabel* imageK2_ = nullptr;
  PortraitLabel* imageK3_ = nullptr;
  QLabel* labelKuni_ = nullptr;
  std::array<QLabel*, 7> label9_{};  // the province's values
  std::array<QLabel*, 7> label10_{};  // their captions
  QLabel* label12_ = nullptr;  // lord's name
  QLabel* label11_ = nullptr;  // province's name
  PortraitLabel* imageK0_ = nullptr;
  PortraitLabel* image1Help_ = nullptr;
  PortraitLabel* image1Home_ = nullptr;
  ShapeWidget* shapeTrg_ = nullptr;
  FocusMark* cursorMark_ = nullptr;
  QMetaObject::Connection followFocus_;
  bool playersTurn_ = false;  // some command button is enabled
  // The battle's colours as the rules gave them, shown in the chosen palette.
  std::array<std::optional<Rgb>, 2> barColours_{}, captionColours_{};
  // A window of its own, not a control: it is not blocked behind this one.
  std::unique_ptr<WarChart> warChart_;
};

}  // namespace tarnel::ui
