#pragma once
// The view the rules talk to: the main window, the person chooser and the
// message window, with the export question and the end of the program.

#include <QObject>

#include <functional>

#include "world/GameView.h"

namespace tarnel::ui {

class MainWindow;
class PersonChooser;
class MessageWindow;

class QtGameView : public QObject, public GameView {
  Q_OBJECT

 public:
  QtGameView(MainWindow& main, PersonChooser& chooser, MessageWindow& message);

  // How the end of the program is asked of the event loop. The program
  // quits its application; a test, which goes on running, records it instead.
  void SetExitRequest(std::function<void()> request) { exitRequest_ = std::move(request); }
  // Whether the program is on its way out (the game ended or the main window closed).
  bool ending() const { return ending_; }

  void ShowMessage(const std::string& text, PersonId person, const Picture& portrait,
                   bool autoClose) override;
  void ShowMessageEndingInPath(const std::string& text, const std::string& pathLine,
                               const Picture& portrait) override;
  PersonId ChoosePerson(const ChooserRequest& request) override;
  bool AskExport() override;

  void SetProvinceTooltip(ProvinceId province, int soldiers) override;
  void SetYearLabel(const std::string& text) override;
  void SetSeasonLabel(const std::string& text) override;
  void ShowProvincePanel(const ProvincePanel& panel) override;
  void PaintProvince(ProvinceId province, Rgb color) override;
  void MoveMarker(ProvinceId province) override;
  void SetMarkerVisible(bool visible) override;
  void SetCommandButtons(const std::array<bool, 8>& enabled) override;
  void SetComputerTimer(bool armed) override;

  void SetBattleCaption(BattleSide side, const std::string& text) override;
  void SetBattleCaptionColor(BattleSide side, Rgb color) override;
  void SetBattlePortrait(BattleSide side, const Picture& portrait) override;
  void SetBattleBarColor(BattleSide side, Rgb color) override;
  void SetBattleBars(int attackerWidth, int defenderWidth) override;
  void SetAttackedProvince(const std::string& name) override;

  void AppendChronicleLine(const std::string& line) override;
  void ShowChronicle(const std::vector<std::string>& lines) override;
  void SetChronicleVisible(bool visible) override;
  void ToggleWarChart(const WarChartData& data) override;
  void UpdateWarChart(const WarChartData& data) override;

  void EndProgram() override;

 signals:
  // The program is to end now, with exit code 0.
  void programEnding();

 private:
  // A notice of the main window's: waits for OK, like a failed save.
  void ShowNotice(const QString& text);
  // The main window was closed: every open window gives up its wait, and
  // the rules unwind from the next one that returns.
  void OnMainWindowClosed();
  void BeginEnding();
  // After a modal wait: when the program ended meanwhile, the rules stop here.
  void ThrowIfEnding() const;

  MainWindow& main_;
  PersonChooser& chooser_;
  MessageWindow& message_;
  bool ending_ = false;
  std::function<void()> exitRequest_;
};

}  // namespace tarnel::ui
