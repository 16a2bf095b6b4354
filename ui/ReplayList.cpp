/*
 * Builds the replay window and the texts around kept replays. ListKeptReplays turns a ReplayFolder
 * into a ReplayListing, and the lord, years, line and title helpers format its entries.
 * ReplayListWindow shows the listing: Ask stores the play-on permission, fills the list through
 * ShowListing, runs the window modally, and turns the Finish code and the current row into a
 * ReplayChoice. UpdateButtons keeps the two action buttons in step with the selected row. The free
 * functions after the class ask before going on with a record, word a refusal, and start a
 * separate replay copy whose main window BesideValue and PlaceReplayBeside place next to the
 * game's.
 */
#include "ui/ReplayList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "platform/SystemNames.h"
#include "ui/Edition.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/Restart.h"
#include "ui/SaveTexts.h"
#include "ui/Style.h"
#include "world/History.h"

namespace tarnel::ui {

namespace {

// Pixels, like the game's other windows: the list on the white panel with
// the red frame, the three buttons below it.
constexpr int kListWidth = 420;
constexpr int kListHeight = 260;
// 24 pixels of margin on each side of the list (24 + 420 + 24 = 468); the extra height holds the
// top margin and the row of buttons, which MakeButton puts 48 pixels above the bottom, at y = 308.
constexpr int kWindowWidth = kListWidth + 48;
constexpr int kWindowHeight = kListHeight + 96;

// Every button is 128×26 on the same row and only x differs, so in the 468-wide window the three
// sit at 24, 170 and 316.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int x) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setFont(DefaultFont());
  button->setGeometry(x, kWindowHeight - 48, 128, 26);
  return button;
}

}  // namespace

ReplayListing ListKeptReplays(const ReplayFolder& folder) {
  ReplayListing listing;
  const QFileInfo info(folder.folder());
  // A folder that exists but is not a directory, or cannot be read or entered (no execute
  // permission), gets the unreadable note and no entries; a missing folder falls through and is
  // listed as empty.
  if (info.exists() && (!info.isDir() || !info.isReadable() || !info.isExecutable())) {
    listing.note = QCoreApplication::translate("ReplayList", "記録のフォルダを読めません。\n%1")
                       .arg(ShownName(folder.folder()));
    return listing;
  }
  // A missing folder and a folder without records both end with the "none yet" note, which the
  // window shows in place of the list.
  if (info.exists()) listing.replays = folder.List();
  if (listing.replays.empty())
    listing.note = QCoreApplication::translate(
        "ReplayList", "記録はまだありません。\nゲームが終わると、ここに記録が残ります。");
  return listing;
}

QString ReplayLord(const KeptReplay& replay) {
  // Underscores stored in the kept name are shown as spaces; only a name in Japanese script goes
  // through ShownPersonName, and any other is returned unchanged.
  QString lord = replay.lord;
  lord.replace(QLatin1Char('_'), QLatin1Char(' '));
  // A name kept by the English edition is romanised already.
  return HasJapaneseScript(lord) ? ShownPersonName(lord.toStdString()) : lord;
}

QString ReplayYears(int firstYear, int lastYear) {
  // A game that ended in its first year (lastYear equal to firstYear, or earlier) shows one year:
  // 210, 210 gives "210年", while 210, 231 gives "210～231年".
  if (lastYear <= firstYear)
    return QCoreApplication::translate("ReplayList", "%1年").arg(firstYear);
  return QCoreApplication::translate("ReplayList", "%1～%2年").arg(firstYear).arg(lastYear);
}

QString ReplayLine(const KeptReplay& replay) {
  const QString when = replay.when.toString(QStringLiteral("yyyy/MM/dd HH:mm"));
  // A firstYear of 0 or below marks an entry without years, so its line has only the date, the
  // lord and the outcome.
  if (replay.firstYear <= 0)  // a name from before the years were kept
    return QCoreApplication::translate("ReplayList", "%1　%2　%3")
        .arg(when, ReplayLord(replay), RecordEndText(replay.end));
  // The length is the difference of the years: 210 to 231 gives 21 (21年間). A difference of 0 or
  // less reads as under a year, and exactly 1 has its own translatable text.
  const int years = replay.lastYear - replay.firstYear;
  QString length = QCoreApplication::translate("ReplayList", "%1年間").arg(years);
  if (years <= 0) length = QCoreApplication::translate("ReplayList", "1年未満");
  if (years == 1) length = QCoreApplication::translate("ReplayList", "1年間");
  return QCoreApplication::translate("ReplayList", "%1　%2　%3（%4）　%5")
      .arg(when, ReplayLord(replay), ReplayYears(replay.firstYear, replay.lastYear), length,
           RecordEndText(replay.end));
}

QString ReplayTitle(const QString& path, const std::string& lordName) {
  // The kept entry is used only when the path parses as one that has years; otherwise the title
  // falls back to the given lord name and kFirstYear.
  if (const auto kept = KeptReplayAt(path); kept && kept->firstYear > 0)
    return QCoreApplication::translate("ReplayList", "Tarnel - 記録再生：%1 %2")
        .arg(ReplayLord(*kept), ReplayYears(kept->firstYear, kept->lastYear));
  return QCoreApplication::translate("ReplayList", "Tarnel - 記録再生：%1 %2年から")
      .arg(ShownPersonName(lordName))
      .arg(kFirstYear);
}

ReplayListWindow::ReplayListWindow(QWidget* parent)
    : ModalWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("ReplayList");
  setWindowTitle(QCoreApplication::translate("ReplayList", "Tarnel - 記録を見る"));
  setFixedSize(kWindowWidth, kWindowHeight);
  ApplyWindowBackground(this);
  // The panel is a plain child covering the whole window, on which MakePanel draws the frame. It
  // is made before the list and buttons and lowered at the end, so it stays behind them.
  auto* panel = new QWidget(this);
  panel->setGeometry(0, 0, kWindowWidth, kWindowHeight);
  MakePanel(panel, "ReplayListPanel", QRect(8, 8, kWindowWidth - 16, kWindowHeight - 16));
  list_ = new QListWidget(this);
  list_->setObjectName("ReplayListItems");
  list_->setFont(DefaultFont());
  list_->setGeometry(24, 24, kListWidth, kListHeight);
  list_->setAccessibleName(QCoreApplication::translate("ReplayList", "記録"));
  note_ = new QLabel(this);
  note_->setObjectName("ReplayListNote");
  note_->setFont(DefaultFont());
  // The note takes exactly the list's place; ShowListing makes only one of the two visible at a
  // time.
  note_->setGeometry(24, 24, kListWidth, kListHeight);
  note_->setAlignment(Qt::AlignCenter);
  note_->setWordWrap(true);
  watch_ = MakeButton(this, "ReplayWatch", QCoreApplication::translate("ReplayList", "見る"), 24);
  watch_->setDefault(true);
  playOn_ = MakeButton(this, "ReplayPlayOn",
                       QCoreApplication::translate("ReplayList", "続きから遊ぶ"), 24 + 146);
  close_ = MakeButton(this, "ReplayClose", QCoreApplication::translate("ReplayList", "閉じる"),
                      kWindowWidth - 24 - 128);
  connect(watch_, &QPushButton::clicked, this, [this] { Finish(kWatch); });
  connect(playOn_, &QPushButton::clicked, this, [this] { Finish(kPlayOn); });
  connect(close_, &QPushButton::clicked, this, [this] { Finish(kClosed); });
  // Each change of row re-evaluates which buttons are enabled, and activating an item finishes the
  // window the same way 見る does.
  connect(list_, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
  connect(list_, &QListWidget::itemActivated, this, [this] { Finish(kWatch); });
  panel->lower();
  // Keyboard focus moves list, 見る, 続きから遊ぶ, 閉じる, the same order as on screen.
  setTabOrder(list_, watch_);
  setTabOrder(watch_, playOn_);
  setTabOrder(playOn_, close_);
}

std::optional<ReplayChoice> ReplayListWindow::Ask(const ReplayListing& listing, bool playOn) {
  // A second Ask while the window is already open returns nothing at once and leaves the open
  // window as it is.
  if (isOpen()) return std::nullopt;
  // playOnAllowed_ must be set before ShowListing, because its UpdateButtons call reads it.
  playOnAllowed_ = playOn;
  ShowListing(listing);
  CentreOnScreen();
  // With no entries the list is hidden, so focus goes to 閉じる.
  if (replays_.empty())
    close_->setFocus();
  else
    list_->setFocus();
  const int result = RunModal(kClosed);
  const int row = list_->currentRow();
  // The row is read after the modal run. A result counts only with a row inside replays_, which
  // holds the entries in the list's order, so an empty list always yields nothing.
  if (result == kClosed || row < 0 || row >= int(replays_.size())) return std::nullopt;
  // A PlayOn result is honoured only while its button is enabled, that is, for a selected
  // abandoned game when playOn was true.
  if (result == kPlayOn && !playOn_->isEnabled()) return std::nullopt;
  return ReplayChoice{result == kPlayOn ? ReplayAction::PlayOn : ReplayAction::Watch,
                      replays_[std::size_t(row)].path};
}

void ReplayListWindow::ShowListing(const ReplayListing& listing) {
  // replays_ is replaced as a whole, so row i of the list is replays_[i].
  replays_ = listing.replays;
  list_->clear();
  for (const KeptReplay& replay : replays_) list_->addItem(ReplayLine(replay));
  list_->setVisible(!replays_.empty());
  note_->setVisible(replays_.empty());
  note_->setText(listing.note);
  if (!replays_.empty()) list_->setCurrentRow(0);
  // UpdateButtons is called directly because setCurrentRow is skipped for an empty list, where the
  // buttons must still end up disabled.
  UpdateButtons();
}

void ReplayListWindow::UpdateButtons() {
  const int row = list_->currentRow();
  // The bounds check comes first, and && keeps replays_[row] from being read when no row is
  // chosen.
  const bool chosen = row >= 0 && row < int(replays_.size());
  watch_->setEnabled(chosen);
  // Only an abandoned game can be gone on with.
  playOn_->setEnabled(chosen && playOnAllowed_ &&
                      replays_[std::size_t(row)].end == RecordEnd::Abandoned);
}

bool ReplayListWindow::HandleKey(QKeyEvent* event) {
  // Only Control, Shift and Alt are masked, so a keypad Enter, which carries the keypad modifier,
  // still counts. With any of the three held, the key is left to others.
  const Qt::KeyboardModifiers held =
      event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  if (held != Qt::NoModifier) return false;
  if (event->key() == Qt::Key_Escape) {
    Finish(kClosed);
    return true;
  }
  // Enter presses the button that has the focus, else watches.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // A focused button is clicked only if it is enabled, but the key is consumed either way, so
    // Enter on a greyed 続きから遊ぶ does nothing.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
      if (button->isEnabled()) button->click();
      return true;
    }
    // Otherwise, with focus in the list, Enter watches the selected entry when there is one.
    if (watch_->isEnabled()) Finish(kWatch);
    return true;
  }
  return false;
}

bool AskToPlayOn(QWidget* parent) {
  QMessageBox box(
      QMessageBox::Question, QStringLiteral("Tarnel"),
      QCoreApplication::translate("ReplayList",
                                  "今のゲームを中断して、この記録の続きから遊びますか？\n"
                                  "今のゲームの記録は「中断」として残ります。"),
      QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName("PlayOnQuestion");
  // No is the default, so a stray Enter keeps the current game.
  box.setDefaultButton(QMessageBox::No);
  UsePlainButtons(box);
  return box.exec() == QMessageBox::Yes;
}

QString CannotPlayOnText(const ReplayRefusal& refusal) {
  // The heading line comes first, then the line reference from AtLine, then the problem and reason
  // text.
  return QCoreApplication::translate("ReplayList", "この記録の続きから遊べません。\n") +
         AtLine(refusal.line) + RecordProblemText(refusal.problem, refusal.reason);
}

bool WatchBeside(const QString& program, const QString& path, const QWidget* game) {
  QStringList arguments{QStringLiteral("--replay"), path};
  // --beside is added only when a game window is given; without it the replay copy places itself.
  if (game) arguments << QStringLiteral("--beside") << BesideValue(*game);
  return StartDetachedCopy(program, arguments);
}

QString BesideValue(const QWidget& game) {
  // Positions are sent in device pixels so a replay at another scale can convert them with its own
  // ratio: at ratio 1.5, a frame x of 100 is sent as 150.
  const qreal ratio = game.devicePixelRatioF();
  QStringList numbers;
  // Frame first, then client area, each as x,y,w,h, giving eight numbers in the order
  // PlaceReplayBeside reads them.
  for (const QRect& rect : {game.frameGeometry(), game.geometry()})
    for (const int n : {rect.x(), rect.y(), rect.width(), rect.height()})
      numbers << QString::number(qRound(n * ratio));
  return numbers.join(',');
}

std::optional<QPoint> PlaceReplayBeside(const QString& beside, qreal ratio, QSize client,
                                        const QRect& available) {
  const QStringList words = beside.split(',');
  // Anything but eight comma-separated words, or a ratio of zero or below, yields nothing.
  if (words.size() != 8 || ratio <= 0) return std::nullopt;
  int n[8];
  for (int i = 0; i < 8; ++i) {
    bool ok = false;
    const int value = words[i].toInt(&ok);
    // Within any screen there is; the sizes of real windows.
    if (!ok || value < -100000 || value > 100000 || (i % 4 >= 2 && value <= 0)) return std::nullopt;
    // Device pixels become this copy's logical ones: 150 at ratio 1.5 becomes 100.
    n[i] = qRound(value / ratio);
  }
  const QRect gameFrame(n[0], n[1], n[2], n[3]);
  const QRect gameClient(n[4], n[5], n[6], n[7]);
  // The client area has to lie inside the frame, so the frame margins taken from the two are never
  // negative.
  if (!gameFrame.contains(gameClient)) return std::nullopt;
  // This window's frame is taken to be as thick as the game's: both have
  // the same window manager, and before it is shown this one has none yet.
  const QSize size = client.grownBy(FrameMargins(gameFrame, gameClient));
  // Where a side has no room: over the game's map, flush with its right
  // edge, so the game's panels and figures stay in sight.
  const QRect crowded(available.left(), gameFrame.top(),
                      gameClient.left() + MainWindow::kMapArea.width() - available.left(),
                      size.height());
  // The crowded rectangle runs from the available area's left edge to the right edge of the game's
  // map (client left plus the width of MainWindow::kMapArea), starting at the game frame's top and
  // one replay window high. Only the top-left corner of the rectangle PlaceBeside returns is kept.
  return PlaceBeside(gameFrame, size, size, available, crowded).topLeft();
}

}  // namespace tarnel::ui
