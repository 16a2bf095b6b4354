#pragma once
// Everything the rules show to the player or ask of him goes through this
// one interface. The Qt windows implement it; tests and the simulator use
// recording fakes. Calls that open a window (ShowMessage, ChoosePerson,
// AskExport) return only when that window has closed.

#include <array>
#include <string>
#include <vector>

#include "world/Picture.h"
#include "world/Types.h"
#include "world/WorldState.h"

namespace tarnel {

enum class BattleSide { Attacker, Defender };

struct ChooserEntry {
  PersonId person = 0;
  std::string caption;  // two lines joined by CR LF
  bool greyed = false;  // the person has acted this round
  Picture portrait;
  int politics = 0;  // the two figures the caption shows, for a tooltip
  int war = 0;
};

struct ChooserRequest {
  LordId lord = 0;
  std::string prompt;
  bool cancellable = false;
  std::vector<ChooserEntry> entries;  // 1..11 entries, the lord first
};

// What the war chart draws: every season closed so far, oldest first, and
// the lords' present names (index 1..3; 0 stays empty) for its legend.
struct WarChartData {
  const std::vector<SeasonRecord>& history;
  std::array<std::string, 4> lordNames;
};

struct ProvincePanel {
  std::string provinceName;  // untrimmed
  std::string lordName;
  // farmland, town, food, gold, soldiers, training, armament
  std::array<int, 7> values{};
  Picture lordPortrait;
};

class GameView {
 public:
  virtual ~GameView() = default;

  // Whether anybody looks at what the view is told. A view with nobody in
  // front of it (the simulator's) answers false and is spared the calls:
  // the map labels (the icons' tooltips, the year and the season) and the
  // strength bars while a battle is fought. The world keeps the soldiers
  // each tooltip shows either way, since a saved game holds them.
  virtual bool DrawsMapLabels() const { return true; }
  virtual bool DrawsBattleBars() const { return true; }
  // Whether it reads the texts of messages, of the chooser (its prompt and
  // captions) and of the battle captions. One that does not gets them empty,
  // and the rules are spared putting them into words, which is most of the
  // cost of a message. The chronicle's lines are always given in full.
  virtual bool ReadsTexts() const { return true; }

  // The message window. Blocks until it closes (OK, or 3 s when autoClose).
  virtual void ShowMessage(const std::string& text, PersonId person, const Picture& portrait,
                           bool autoClose) = 0;
  // A message that waits for OK and whose last line, `pathLine`, names a file
  // or folder, which may be longer than a line of the window: the window may
  // shorten that line and keep the whole of it at hand. A view without such
  // a window shows the two joined by CR LF as a message of nobody's.
  virtual void ShowMessageEndingInPath(const std::string& text, const std::string& pathLine,
                                       const Picture& portrait) {
    ShowMessage(text + "\r\n" + pathLine, 0, portrait, false);
  }
  // The person chooser. Returns the chosen person, or 0 for a cancelled choice.
  virtual PersonId ChoosePerson(const ChooserRequest& request) = 0;
  // "File OutPut？" at the end of a won game; true for Yes.
  virtual bool AskExport() = 0;

  // The map and the panels of the main window.
  // The province's icon shows `soldiers` in its tooltip from now on; the
  // view words it (ProvinceTooltip, world/WorldRules.h, in Japanese).
  virtual void SetProvinceTooltip(ProvinceId province, int soldiers) = 0;
  virtual void SetYearLabel(const std::string& text) = 0;
  virtual void SetSeasonLabel(const std::string& text) = 0;
  virtual void ShowProvincePanel(const ProvincePanel& panel) = 0;
  virtual void PaintProvince(ProvinceId province, Rgb color) = 0;
  virtual void MoveMarker(ProvinceId province) = 0;
  virtual void SetMarkerVisible(bool visible) = 0;
  virtual void SetCommandButtons(const std::array<bool, 8>& enabled) = 0;
  virtual void SetComputerTimer(bool armed) = 0;

  // The battle panel.
  virtual void SetBattleCaption(BattleSide side, const std::string& text) = 0;
  virtual void SetBattleCaptionColor(BattleSide side, Rgb color) = 0;
  virtual void SetBattlePortrait(BattleSide side, const Picture& portrait) = 0;
  virtual void SetBattleBarColor(BattleSide side, Rgb color) = 0;
  virtual void SetBattleBars(int attackerWidth, int defenderWidth) = 0;
  virtual void SetAttackedProvince(const std::string& name) = 0;  // LabelKUNI

  // The chronicle list.
  virtual void AppendChronicleLine(const std::string& line) = 0;
  // A resumed game's whole chronicle at once, the last line selected.
  virtual void ShowChronicle(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) AppendChronicleLine(line);
  }
  virtual void SetChronicleVisible(bool visible) = 0;

  // The war chart (Ctrl+G), a window of its own beside the main window: the
  // player shows or hides it, and it is handed the history each time a
  // season closes.
  virtual void ToggleWarChart(const WarChartData& data) = 0;
  virtual void UpdateWarChart(const WarChartData& data) = 0;

  // The game has ended; the program is to end now. The rules stop at once
  // after this call (they unwind and ignore every later event).
  virtual void EndProgram() = 0;
};

}  // namespace tarnel
