#pragma once
// A view that records every call the rules make, answers the chooser and
// the export question from scripts, and closes messages at once.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "world/GameView.h"
#include "world/WorldRules.h"

namespace tarnel::testing {

struct ShownMessage {
  std::string text;
  PersonId person = 0;
  bool autoClose = true;
};

class FakeView : public GameView {
 public:
  // Answers for ChoosePerson, in order; when none is left the first entry
  // (the lord) is chosen.
  std::deque<PersonId> choices;
  std::vector<ChooserRequest> chooserRequests;
  std::vector<ShownMessage> messages;
  std::deque<bool> exportAnswers;
  int exportQuestions = 0;
  std::map<ProvinceId, std::string> tooltips;
  std::string yearLabel, seasonLabel;
  std::vector<ProvincePanel> panels;
  std::vector<std::pair<ProvinceId, Rgb>> paints;
  std::vector<ProvinceId> markerMoves;
  bool markerVisible = true;
  std::array<bool, 8> buttons{};
  bool timerArmed = false;
  std::string captions[2];
  Rgb captionColors[2];
  Rgb barColors[2];
  Picture battlePortraits[2];
  std::vector<std::pair<int, int>> bars;
  std::string attackedProvince;
  std::vector<std::string> chronicle;
  bool chronicleVisible = false;
  int endCalls = 0;
  // The war chart: how often it was toggled and updated, and what it was
  // handed last.
  int warChartToggles = 0;
  int warChartUpdates = 0;
  std::vector<SeasonRecord> warChartHistory;
  std::array<std::string, 4> warChartNames;
  // Called after each message is recorded (lets a test act mid-sequence).
  std::function<void(const ShownMessage&)> onMessage;
  // A view may say that nobody looks at its map labels or battle bars.
  bool drawsMapLabels = true;
  bool drawsBattleBars = true;
  // ... or the texts of its windows.
  bool readsTexts = true;

  bool DrawsMapLabels() const override { return drawsMapLabels; }
  bool DrawsBattleBars() const override { return drawsBattleBars; }
  bool ReadsTexts() const override { return readsTexts; }

  void ShowMessage(const std::string& text, PersonId person, const Picture&,
                   bool autoClose) override {
    messages.push_back({text, person, autoClose});
    if (onMessage) onMessage(messages.back());
  }
  PersonId ChoosePerson(const ChooserRequest& request) override {
    chooserRequests.push_back(request);
    if (choices.empty()) return request.entries.empty() ? 0 : request.entries.front().person;
    PersonId c = choices.front();
    choices.pop_front();
    return c;
  }
  bool AskExport() override {
    ++exportQuestions;
    if (exportAnswers.empty()) return false;
    bool a = exportAnswers.front();
    exportAnswers.pop_front();
    return a;
  }
  void SetProvinceTooltip(ProvinceId p, int soldiers) override {
    tooltips[p] = ProvinceTooltip(p, soldiers);
  }
  void SetYearLabel(const std::string& t) override { yearLabel = t; }
  void SetSeasonLabel(const std::string& t) override { seasonLabel = t; }
  void ShowProvincePanel(const ProvincePanel& p) override { panels.push_back(p); }
  void PaintProvince(ProvinceId p, Rgb c) override { paints.emplace_back(p, c); }
  void MoveMarker(ProvinceId p) override { markerMoves.push_back(p); }
  void SetMarkerVisible(bool v) override { markerVisible = v; }
  void SetCommandButtons(const std::array<bool, 8>& e) override { buttons = e; }
  void SetComputerTimer(bool armed) override { timerArmed = armed; }
  void SetBattleCaption(BattleSide s, const std::string& t) override { captions[int(s)] = t; }
  void SetBattleCaptionColor(BattleSide s, Rgb c) override { captionColors[int(s)] = c; }
  void SetBattlePortrait(BattleSide s, const Picture& p) override { battlePortraits[int(s)] = p; }
  void SetBattleBarColor(BattleSide s, Rgb c) override { barColors[int(s)] = c; }
  void SetBattleBars(int a, int d) override { bars.emplace_back(a, d); }
  void SetAttackedProvince(const std::string& n) override { attackedProvince = n; }
  void AppendChronicleLine(const std::string& l) override { chronicle.push_back(l); }
  void SetChronicleVisible(bool v) override { chronicleVisible = v; }
  void ToggleWarChart(const WarChartData& d) override {
    ++warChartToggles;
    TakeWarChart(d);
  }
  void UpdateWarChart(const WarChartData& d) override {
    ++warChartUpdates;
    TakeWarChart(d);
  }
  void EndProgram() override { ++endCalls; }

  std::vector<std::string> messageTexts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
  }

 private:
  void TakeWarChart(const WarChartData& d) {
    warChartHistory = d.history;
    warChartNames = d.lordNames;
  }
};

}  // namespace tarnel::testing
