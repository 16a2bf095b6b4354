/*
 * Wraps another GameView held by reference and passes every call to it with the same arguments and
 * result. A subclass overrides only the calls it changes and reaches the rest through inner(). The
 * wrapper owns nothing, so the inner view must outlive it. No forward catches anything, so an
 * exception from the inner view, such as one ending the program, passes straight through to the
 * caller.
 */
#pragma once
// A view that hands every call on to another: the ground for a view that
// changes one or two of them (a replay answers the chooser from its record).

#include "world/GameView.h"

namespace tarnel {

class ForwardingView : public GameView {
 public:
  // explicit keeps a plain GameView& from silently becoming a ForwardingView.
  explicit ForwardingView(GameView& inner) : inner_(inner) {}
  // An override can do its own work and still call the wrapped view through this.
  GameView& inner() { return inner_; }

  // The capability queries are forwarded too, so the wrapper reports whatever the inner view draws
  // and reads.
  bool DrawsMapLabels() const override { return inner_.DrawsMapLabels(); }
  bool DrawsBattleBars() const override { return inner_.DrawsBattleBars(); }
  bool ReadsTexts() const override { return inner_.ReadsTexts(); }
  void ShowMessage(const std::string& text, PersonId person, const Picture& portrait,
                   bool autoClose) override {
    inner_.ShowMessage(text, person, portrait, autoClose);
  }
  void ShowMessageEndingInPath(const std::string& text, const std::string& pathLine,
                               const Picture& portrait) override {
    inner_.ShowMessageEndingInPath(text, pathLine, portrait);
  }
  // This is the one call a replay replaces, answering from its record. Here the inner view's
  // choice is returned unchanged.
  PersonId ChoosePerson(const ChooserRequest& request) override {
    return inner_.ChoosePerson(request);
  }
  bool AskExport() override { return inner_.AskExport(); }
  void SetProvinceTooltip(ProvinceId province, int soldiers) override {
    inner_.SetProvinceTooltip(province, soldiers);
  }
  void SetYearLabel(const std::string& text) override { inner_.SetYearLabel(text); }
  void SetSeasonLabel(const std::string& text) override { inner_.SetSeasonLabel(text); }
  void ShowProvincePanel(const ProvincePanel& panel) override { inner_.ShowProvincePanel(panel); }
  void PaintProvince(ProvinceId province, Rgb color) override {
    inner_.PaintProvince(province, color);
  }
  void MoveMarker(ProvinceId province) override { inner_.MoveMarker(province); }
  void SetMarkerVisible(bool visible) override { inner_.SetMarkerVisible(visible); }
  // The array's size 8 matches kCommandCount of the command table.
  void SetCommandButtons(const std::array<bool, 8>& enabled) override {
    inner_.SetCommandButtons(enabled);
  }
  void SetComputerTimer(bool armed) override { inner_.SetComputerTimer(armed); }
  void SetBattleCaption(BattleSide side, const std::string& text) override {
    inner_.SetBattleCaption(side, text);
  }
  void SetBattleCaptionColor(BattleSide side, Rgb color) override {
    inner_.SetBattleCaptionColor(side, color);
  }
  void SetBattlePortrait(BattleSide side, const Picture& portrait) override {
    inner_.SetBattlePortrait(side, portrait);
  }
  void SetBattleBarColor(BattleSide side, Rgb color) override {
    inner_.SetBattleBarColor(side, color);
  }
  void SetBattleBars(int attackerWidth, int defenderWidth) override {
    inner_.SetBattleBars(attackerWidth, defenderWidth);
  }
  void SetAttackedProvince(const std::string& name) override { inner_.SetAttackedProvince(name); }
  void AppendChronicleLine(const std::string& line) override { inner_.AppendChronicleLine(line); }
  void ShowChronicle(const std::vector<std::string>& lines) override {
    inner_.ShowChronicle(lines);
  }
  void SetChronicleVisible(bool visible) override { inner_.SetChronicleVisible(visible); }
  void ToggleWarChart(const WarChartData& data) override { inner_.ToggleWarChart(data); }
  void UpdateWarChart(const WarChartData& data) override { inner_.UpdateWarChart(data); }
  // If the inner view ends the program by throwing, the exception leaves through this forward
  // untouched.
  void EndProgram() override { inner_.EndProgram(); }

 private:
  // A reference member binds once at construction, so the wrapper cannot be pointed at another
  // view or copy-assigned.
  GameView& inner_;
};

}  // namespace tarnel
