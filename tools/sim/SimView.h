#pragma once
// The simulator's view: nothing is shown, every window closes at once, and
// what happens is written to the trace.

#include <functional>
#include <ostream>

#include "world/Game.h"
#include "world/GameView.h"

namespace tarnel::sim {

class SimView final : public GameView {
 public:
  std::ostream* trace = nullptr;
  const Game* game = nullptr;
  long long turns = 0;
  std::function<void()> onTurnBegun;
  std::function<void()> onNewYear;  // after the year's chronicle line

  void ShowMessage(const std::string& text, PersonId, const Picture&, bool) override;
  PersonId ChoosePerson(const ChooserRequest& request) override {
    return request.entries.empty() ? 0 : request.entries.front().person;
  }
  bool AskExport() override { return false; }
  void SetProvinceTooltip(ProvinceId, const std::string&) override {}
  void SetYearLabel(const std::string&) override {}
  void SetSeasonLabel(const std::string&) override {}
  void ShowProvincePanel(const ProvincePanel&) override {}
  void PaintProvince(ProvinceId, Rgb) override {}
  void MoveMarker(ProvinceId province) override;
  void SetMarkerVisible(bool) override {}
  void SetCommandButtons(const std::array<bool, 8>&) override {}
  void SetComputerTimer(bool) override {}
  void SetBattleCaption(BattleSide, const std::string&) override {}
  void SetBattleCaptionColor(BattleSide, Rgb) override {}
  void SetBattlePortrait(BattleSide, const Picture&) override {}
  void SetBattleBarColor(BattleSide, Rgb) override {}
  void SetBattleBars(int, int) override {}
  void SetAttackedProvince(const std::string&) override {}
  void AppendChronicleLine(const std::string& line) override;
  void SetChronicleVisible(bool) override {}
  void EndProgram() override {}
};

}  // namespace tarnel::sim
