#pragma once
// A view with nobody in front of it: nothing is shown, every window closes
// at once, a chooser takes its first entry (the lord) and the export
// question is answered No. The simulator, the fuzzer and the benchmarks
// override only the calls they watch; a replay played to where it stopped
// shows nothing either. Nobody looks at its map labels, battle bars or the
// texts of its windows, so the rules leave them out.

#include "world/GameView.h"

namespace tarnel {

class QuietView : public GameView {
 public:
  bool DrawsMapLabels() const override { return false; }
  bool DrawsBattleBars() const override { return false; }
  bool ReadsTexts() const override { return false; }
  void ShowMessage(const std::string&, PersonId, const Picture&, bool) override {}
  PersonId ChoosePerson(const ChooserRequest& request) override {
    return request.entries.empty() ? 0 : request.entries.front().person;
  }
  bool AskExport() override { return false; }
  void SetProvinceTooltip(ProvinceId, int) override {}
  void SetYearLabel(const std::string&) override {}
  void SetSeasonLabel(const std::string&) override {}
  void ShowProvincePanel(const ProvincePanel&) override {}
  void PaintProvince(ProvinceId, Rgb) override {}
  void MoveMarker(ProvinceId) override {}
  void SetMarkerVisible(bool) override {}
  void SetCommandButtons(const std::array<bool, 8>&) override {}
  void SetComputerTimer(bool) override {}
  void SetBattleCaption(BattleSide, const std::string&) override {}
  void SetBattleCaptionColor(BattleSide, Rgb) override {}
  void SetBattlePortrait(BattleSide, const Picture&) override {}
  void SetBattleBarColor(BattleSide, Rgb) override {}
  void SetBattleBars(int, int) override {}
  void SetAttackedProvince(const std::string&) override {}
  void AppendChronicleLine(const std::string&) override {}
  // A resumed game's chronicle was seen in the run that saved it.
  void ShowChronicle(const std::vector<std::string>&) override {}
  void SetChronicleVisible(bool) override {}
  void ToggleWarChart(const WarChartData&) override {}
  void UpdateWarChart(const WarChartData&) override {}
  void EndProgram() override {}
};

}  // namespace tarnel
