#pragma once
// The simulator's view: nothing is shown, every window closes at once, and
// what happens is written to the trace.

#include <functional>
#include <ostream>
#include <vector>

#include "Simulator.h"
#include "game/Game.h"
#include "world/QuietView.h"

namespace tarnel::sim {

class SimView final : public QuietView {
 public:
  std::ostream* trace = nullptr;
  const Game* game = nullptr;
  long long turns = 0;
  std::function<void()> onTurnBegun;
  std::function<void()> onNewYear;  // after the year's chronicle line
  std::vector<Holdings>* holdingsAtNewYear = nullptr;  // filled when set

  // The trace writes the messages down.
  bool ReadsTexts() const override { return trace != nullptr; }
  void ShowMessage(const std::string& text, PersonId, const Picture&, bool) override;
  void MoveMarker(ProvinceId province) override;
  void AppendChronicleLine(const std::string& line) override;
};

}  // namespace tarnel::sim
