#pragma once
// The zoom a run starts at. Qt reads its scale factor once, when the
// application object is made, so the zoom is chosen before that: the
// command line over the settings, the user's own QT_SCALE_FACTOR over both;
// 自動 is measured on the screen only when it is the choice.

#include <functional>
#include <optional>

#include "platform/Settings.h"
#include "ui/SettingsControl.h"

namespace tarnel::ui {

// `asked` is the command line's --scale; `userScaleFactor` whether the
// environment held QT_SCALE_FACTOR before the game set one; `measureAuto`
// gives the factor of 自動 on this screen and is called only for 自動.
ZoomInEffect ChooseZoom(std::optional<Zoom> asked, const GameSettings& settings,
                        bool userScaleFactor, const std::function<int()>& measureAuto);

// The factor 自動 gives on the primary screen. The screen is known only
// through an application object: a short-lived one of the platform's own
// measures the screen's available area in its logical pixels (where a
// desktop scales the screen, the zoom multiplies on top). It gets a copy
// of the arguments, since Qt takes its own options out of them.
int MeasureAutoFactor(int argc, char** argv);

// QT_SCALE_FACTOR for the application object about to be made, taken out
// of the environment again once it is: Qt has read it, and neither the
// pages' viewer nor a restarted copy is to inherit it. At 1× nothing is set.
class ScaleFactorForStartUp {
 public:
  explicit ScaleFactorForStartUp(const ZoomInEffect& zoom);
  ScaleFactorForStartUp(const ScaleFactorForStartUp&) = delete;
  ScaleFactorForStartUp& operator=(const ScaleFactorForStartUp&) = delete;
  ~ScaleFactorForStartUp() { Withdraw(); }
  void Withdraw();

 private:
  bool set_;
};

}  // namespace tarnel::ui
