#pragma once
// A view that passes every call on to the real windows' view and, at the
// two moments when the world must be whole (a turn has just begun, a new
// year has just been written), asks a checker whether it is.

#include <functional>
#include <string>

#include "ui/QtGameView.h"
#include "world/GameView.h"

namespace tarnel::monkey {

enum class CheckPoint { TurnBegun, NewYear };

class CheckedView final : public GameView {
 public:
  using Check = std::function<void(CheckPoint)>;

  CheckedView(ui::QtGameView& real, Check check) : real_(real), check_(std::move(check)) {}

  void ShowMessage(const std::string& text, PersonId person, const Picture& portrait,
                   bool autoClose) override {
    real_.ShowMessage(text, person, portrait, autoClose);
  }
  void ShowMessageEndingInPath(const std::string& text, const std::string& pathLine,
                               const Picture& portrait) override {
    real_.ShowMessageEndingInPath(text, pathLine, portrait);
  }
  PersonId ChoosePerson(const ChooserRequest& request) override {
    return real_.ChoosePerson(request);
  }
  bool AskExport() override { return real_.AskExport(); }

  void SetProvinceTooltip(ProvinceId province, int soldiers) override {
    real_.SetProvinceTooltip(province, soldiers);
  }
  void SetYearLabel(const std::string& text) override { real_.SetYearLabel(text); }
  void SetSeasonLabel(const std::string& text) override { real_.SetSeasonLabel(text); }
  void ShowProvincePanel(const ProvincePanel& panel) override { real_.ShowProvincePanel(panel); }
  void PaintProvince(ProvinceId province, Rgb color) override {
    real_.PaintProvince(province, color);
  }
  void MoveMarker(ProvinceId province) override {
    real_.MoveMarker(province);
    // The marker moves once per turn, right after the turn's province is drawn.
    check_(CheckPoint::TurnBegun);
  }
  void SetMarkerVisible(bool visible) override { real_.SetMarkerVisible(visible); }
  void SetCommandButtons(const std::array<bool, 8>& enabled) override {
    real_.SetCommandButtons(enabled);
  }
  void SetComputerTimer(bool armed) override { real_.SetComputerTimer(armed); }

  void SetBattleCaption(BattleSide side, const std::string& text) override {
    real_.SetBattleCaption(side, text);
  }
  void SetBattleCaptionColor(BattleSide side, Rgb color) override {
    real_.SetBattleCaptionColor(side, color);
  }
  void SetBattlePortrait(BattleSide side, const Picture& portrait) override {
    real_.SetBattlePortrait(side, portrait);
  }
  void SetBattleBarColor(BattleSide side, Rgb color) override {
    real_.SetBattleBarColor(side, color);
  }
  void SetBattleBars(int attackerWidth, int defenderWidth) override {
    real_.SetBattleBars(attackerWidth, defenderWidth);
  }
  void SetAttackedProvince(const std::string& name) override { real_.SetAttackedProvince(name); }

  void AppendChronicleLine(const std::string& line) override {
    real_.AppendChronicleLine(line);
    // Only the year line starts with stars; the opening year's line counts too.
    if (line.rfind("*** ", 0) == 0) check_(CheckPoint::NewYear);
  }
  void SetChronicleVisible(bool visible) override { real_.SetChronicleVisible(visible); }
  void ToggleWarChart(const WarChartData& data) override { real_.ToggleWarChart(data); }
  void UpdateWarChart(const WarChartData& data) override { real_.UpdateWarChart(data); }

  void EndProgram() override { real_.EndProgram(); }

 private:
  ui::QtGameView& real_;
  Check check_;
};

}  // namespace tarnel::monkey
