#pragma once
// The zoom a run starts at. Qt reads its scale factor once, when the
// application object is made, so the zoom is chosen before that: the
// command line over the settings, the user's own QT_SCALE_FACTOR over both;
// 自動 is measured on the screen only when it is the choice.

#include <QApplication>
#include <QSize>

#include <functional>
#include <optional>
#include <vector>

#include "platform/Settings.h"
#include "ui/SettingsControl.h"

namespace tarnel::ui {

// `asked` is the command line's --scale; `userScaleFactor` whether the
// environment held QT_SCALE_FACTOR before the game set one. 自動's factor
// is 1 here: only the application object can measure the screen, and
// StartUpApplication settles it as that object is made.
ZoomInEffect ChooseZoom(std::optional<Zoom> asked, const GameSettings& settings,
                        bool userScaleFactor);

// The factor 自動 gives, found through the application object itself: the
// screen is known only through one, and Qt reads its scale factor only as
// one is made. It is made at the factor remembered from the last start (1
// the first time) and made again only when the screen is not the one
// remembered with that factor and asks for another. `makeAt(f)` makes the
// application object at factor f, replacing any made before, and gives the
// primary screen's available area in its logical pixels (where a desktop
// scales the screen, the zoom multiplies on top); empty when there is no
// screen. `remembered` comes back as it is to be kept for the next start.
int SettleAutoFactor(std::optional<AutoZoomMemory>& remembered,
                     const std::function<QSize(int factor)>& makeAt);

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

// The program's QApplication, made at the zoom in effect: for 自動 the
// factor is settled on the screen (and remembered in `memory`) as it is made.
class StartUpApplication {
 public:
  StartUpApplication(int argc, char** argv, ZoomInEffect& zoom, const AutoZoomMemoryFile& memory);
  StartUpApplication(const StartUpApplication&) = delete;
  StartUpApplication& operator=(const StartUpApplication&) = delete;
  QApplication& get() { return *app_; }

 private:
  QSize MakeAt(int factor, bool userScaleFactor);

  // Qt keeps a reference to the count and takes its own options out of
  // the list: each application object gets a fresh copy of the arguments.
  int argc_;
  char** argv_;
  int count_ = 0;
  std::vector<char*> arguments_;
  std::optional<QApplication> app_;
};

}  // namespace tarnel::ui
