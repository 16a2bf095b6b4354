/*
 * Adapts the rules' GameView calls to the Qt windows. Plain setters turn std::string and Picture
 * into QString and QImage and pass them straight to the main window. The modal calls (message,
 * chooser, export question) note the window in the tick and check for ending both before and after
 * their wait. Ending is one-way: BeginEnding is reached from EndProgram or from the main window's
 * close, and it detaches the main window, aborts the modal waits, hides the window, emits
 * programEnding and calls the exit request. A modal call that returns after that throws
 * ProgramEnded, so the rules stop there.
 */
#include "ui/QtGameView.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "game/Game.h"
#include "ui/Edition.h"
#include "ui/MainWindow.h"
#include "ui/MessageWindow.h"
#include "ui/PersonChooser.h"
#include "ui/Pixels.h"
#include "ui/Style.h"
#include "world/WorldRules.h"

namespace tarnel::ui {

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }

// A province icon's tooltip: its name, "：", then the soldiers it shows;
// the English edition says it in its own words.
QString ShownTooltip(ProvinceId province, int soldiers) {
  // Outside English the rules' own tooltip is shown. The English form leaves the number out when
  // soldiers is WorldState::kNoneShown, ending at ": ".
  if (!InEnglish()) return Q(ProvinceTooltip(province, soldiers));
  QString tooltip = ShownProvince(ProvinceName(province)) + QStringLiteral(": ");
  if (soldiers != WorldState::kNoneShown) tooltip += QString::number(soldiers);
  return tooltip;
}
}  // namespace

// The default exit request quits the Qt event loop with code 0; SetExitRequest replaces it.
QtGameView::QtGameView(MainWindow& main, PersonChooser& chooser, MessageWindow& message)
    : main_(main),
      chooser_(chooser),
      message_(message),
      exitRequest_([] { QCoreApplication::exit(0); }) {
  connect(&main_, &MainWindow::closeRequested, this, &QtGameView::OnMainWindowClosed);
  connect(&main_, &MainWindow::noticeRequested, this, &QtGameView::ShowNotice);
}

void QtGameView::ShowNotice(const QString& text) {
  // This is called from the main window's noticeRequested signal rather than by the rules, so
  // while ending it returns quietly instead of throwing.
  if (ending_) return;
  // Cleared so that the picture does not keep the accessible name of an earlier message's person.
  message_.imageK()->setAccessibleName(QString());
  // A notice ends in the path of the page it is about.
  message_.ShowMessage(text, QImage(), false, true);
}

void QtGameView::ShowMessage(const std::string& text, PersonId person, const Picture& portrait,
                             bool autoClose) {
  // Checked before the wait as well, so that no window opens once ending has begun.
  ThrowIfEnding();
  main_.NoteWindowInTick();
  message_.imageK()->setAccessibleName(main_.PersonName(person));
  // When the player asked to read, the message gets its full timing instead of the paced one.
  message_.ShowMessage(Q(text), ToQImage(portrait), autoClose, false,
                       main_.playerAskedToRead() ? MessageTiming::Full : MessageTiming::Paced);
  ThrowIfEnding();
}

void QtGameView::ShowMessageEndingInPath(const std::string& text, const std::string& pathLine,
                                         const Picture& portrait) {
  ThrowIfEnding();
  main_.NoteWindowInTick();
  // The path line follows a CR-LF, so it stands on a line of its own.
  message_.ShowMessage(Q(text + "\r\n" + pathLine), ToQImage(portrait), false, true);
  ThrowIfEnding();
}

PersonId QtGameView::ChoosePerson(const ChooserRequest& request) {
  ThrowIfEnding();
  main_.NoteWindowInTick();
  const PersonId chosen = chooser_.Choose(request, &main_);
  ThrowIfEnding();
  return chosen;
}

bool QtGameView::AskExport() {
  ThrowIfEnding();
  main_.NoteWindowInTick();
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tarnel"),
                  QCoreApplication::translate("QtGameView", "File OutPut？"),
                  QMessageBox::Yes | QMessageBox::No, main_.isVisible() ? &main_ : nullptr);
  box.setObjectName("ExportQuestion");
  UsePlainButtons(box);
  box.setDefaultButton(QMessageBox::Yes);
  const int answer = box.exec();
  ThrowIfEnding();
  return answer == QMessageBox::Yes;
}

void QtGameView::SetProvinceTooltip(ProvinceId province, int soldiers) {
  main_.SetProvinceTooltip(province, ShownTooltip(province, soldiers));
}
void QtGameView::SetYearLabel(const std::string& text) { main_.SetYearLabel(Q(text)); }
void QtGameView::SetSeasonLabel(const std::string& text) {
  // The frame beside the year holds one character; English says it short.
  static const char* const shortNames[] = {
      QT_TRANSLATE_NOOP("SeasonLabel", "秋"), QT_TRANSLATE_NOOP("SeasonLabel", "冬"),
      QT_TRANSLATE_NOOP("SeasonLabel", "春"), QT_TRANSLATE_NOOP("SeasonLabel", "夏")};
  // Only the four season names listed above are translated to their short form; any other text is
  // shown unchanged.
  for (const char* name : shortNames)
    if (text == name) return main_.SetSeasonLabel(QCoreApplication::translate("SeasonLabel", name));
  main_.SetSeasonLabel(Q(text));
}
void QtGameView::ShowProvincePanel(const ProvincePanel& panel) { main_.ShowProvincePanel(panel); }
void QtGameView::PaintProvince(ProvinceId province, Rgb color) {
  main_.PaintProvince(province, color);
}
void QtGameView::MoveMarker(ProvinceId province) { main_.MoveMarker(province); }
void QtGameView::SetMarkerVisible(bool visible) { main_.SetMarkerVisible(visible); }
void QtGameView::SetCommandButtons(const std::array<bool, 8>& enabled) {
  main_.SetCommandButtons(enabled);
}
void QtGameView::SetComputerTimer(bool armed) { main_.SetComputerTimer(armed); }

void QtGameView::SetBattleCaption(BattleSide side, const std::string& text) {
  main_.SetBattleCaption(side, Q(text));
}
void QtGameView::SetBattleCaptionColor(BattleSide side, Rgb color) {
  main_.SetBattleCaptionColor(side, color);
}
void QtGameView::SetBattlePortrait(BattleSide side, const Picture& portrait) {
  main_.SetBattlePortrait(side, ToQImage(portrait));
}
void QtGameView::SetBattleBarColor(BattleSide side, Rgb color) {
  main_.SetBattleBarColor(side, color);
}
void QtGameView::SetBattleBars(int attackerWidth, int defenderWidth) {
  main_.SetBattleBars(attackerWidth, defenderWidth);
}
void QtGameView::SetAttackedProvince(const std::string& name) {
  main_.SetAttackedProvince(ShownProvince(name));
}

void QtGameView::AppendChronicleLine(const std::string& line) {
  main_.AppendChronicleLine(Q(line));
}
void QtGameView::ShowChronicle(const std::vector<std::string>& lines) {
  QStringList shown;
  shown.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) shown << Q(line);
  main_.ShowChronicle(shown);
}
void QtGameView::SetChronicleVisible(bool visible) { main_.SetChronicleVisible(visible); }
void QtGameView::ToggleWarChart(const WarChartData& data) { main_.ToggleWarChart(data); }
void QtGameView::UpdateWarChart(const WarChartData& data) { main_.UpdateWarChart(data); }

void QtGameView::EndProgram() {
  // The rules unwind on their own after this call; only the exit is asked for.
  BeginEnding();
}

void QtGameView::OnMainWindowClosed() { BeginEnding(); }

void QtGameView::BeginEnding() {
  // A second close or EndProgram does nothing, so programEnding and the exit request happen once.
  if (ending_) return;
  ending_ = true;
  main_.Detach();
  // Aborting the waits lets each blocked modal call return to its ThrowIfEnding.
  ModalWindow::AbortModals();
  main_.hide();
  emit programEnding();
  exitRequest_();
}

void QtGameView::ThrowIfEnding() const {
  if (ending_) throw ProgramEnded{};
}

}  // namespace tarnel::ui
