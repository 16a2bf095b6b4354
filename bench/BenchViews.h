#pragma once
// Views for timing the rules. NullView keeps what the main window would be
// told (so no call is a free no-op) and closes every window at once;
// MainWindowView sends the map and the panels to a real main window and
// answers its modal windows at once, since a 3-second message is not what
// we time.

#include <array>
#include <string>

#include "ui/MainWindow.h"
#include "ui/Pixels.h"
#include "world/GameView.h"
#include "world/QuietView.h"
#include "world/WorldRules.h"

namespace tarnel::bench {

class NullView : public QuietView {
 public:
  // Told everything a window would be, so the rules' drawing calls are timed too.
  bool DrawsMapLabels() const override { return true; }
  bool DrawsBattleBars() const override { return true; }
  bool ReadsTexts() const override { return true; }
  long long barUpdates = 0;
  int attackerBar = 0, defenderBar = 0;
  long long turnsBegun = 0;

  // Worded as the Japanese window words it, so its cost is timed too.
  void SetProvinceTooltip(ProvinceId province, int soldiers) override {
    tooltips_[std::size_t(province)] = ProvinceTooltip(province, soldiers);
  }
  void SetYearLabel(const std::string& text) override { year_ = text; }
  void SetSeasonLabel(const std::string& text) override { season_ = text; }
  void MoveMarker(ProvinceId) override { ++turnsBegun; }
  void SetBattleBars(int attackerWidth, int defenderWidth) override {
    ++barUpdates;
    attackerBar = attackerWidth;
    defenderBar = defenderWidth;
  }

 private:
  std::array<std::string, kProvinces + 1> tooltips_;
  std::string year_, season_;
};

class MainWindowView final : public NullView {
 public:
  explicit MainWindowView(ui::MainWindow& form) : form_(form) {}

  void SetProvinceTooltip(ProvinceId province, int soldiers) override {
    form_.SetProvinceTooltip(province, QString::fromStdString(ProvinceTooltip(province, soldiers)));
  }
  void PaintProvince(ProvinceId province, Rgb color) override {
    form_.PaintProvince(province, color);
  }
  void SetBattleCaption(BattleSide side, const std::string& text) override {
    form_.SetBattleCaption(side, QString::fromStdString(text));
  }
  void SetBattleCaptionColor(BattleSide side, Rgb color) override {
    form_.SetBattleCaptionColor(side, color);
  }
  void SetBattlePortrait(BattleSide side, const Picture& portrait) override {
    form_.SetBattlePortrait(side, ui::ToQImage(portrait));
  }
  void SetBattleBarColor(BattleSide side, Rgb color) override {
    form_.SetBattleBarColor(side, color);
  }
  void SetBattleBars(int attackerWidth, int defenderWidth) override {
    NullView::SetBattleBars(attackerWidth, defenderWidth);
    form_.SetBattleBars(attackerWidth, defenderWidth);
  }
  void SetAttackedProvince(const std::string& name) override {
    form_.SetAttackedProvince(QString::fromStdString(name));
  }

 private:
  ui::MainWindow& form_;
};

}  // namespace tarnel::bench
