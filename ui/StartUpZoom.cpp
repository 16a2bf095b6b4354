/*
 * Chooses the zoom a run starts at and makes the QApplication at it. ChooseZoom takes the command
 * line over the settings and leaves 自動 at factor 1. StartUpApplication then makes the application
 * object through MakeAt; for 自動, SettleAutoFactor may make it again at another factor once the
 * screen is measured. The memory is written back only when it changed. ScaleFactorForStartUp puts
 * QT_SCALE_FACTOR in the environment only for the span of one construction.
 */
#include "ui/StartUpZoom.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

#include "ui/MainWindow.h"

namespace tarnel::ui {

ZoomInEffect ChooseZoom(std::optional<Zoom> asked, const GameSettings& settings,
                        bool userScaleFactor) {
  ZoomInEffect zoom;
  zoom.chosen = asked.value_or(settings.zoomOrDefault());
  if (userScaleFactor) {
    // The factor stays 1 and the game sets no variable of its own, so the user's value is the one
    // Qt reads.
    zoom.fixedByEnvironment = true;
    return zoom;
  }
  // A chosen zoom's enum value is its factor: a zoom of value 2 draws the windows at 2.
  zoom.factor = zoom.chosen == Zoom::Auto ? 1 : int(zoom.chosen);
  return zoom;
}

int SettleAutoFactor(std::optional<AutoZoomMemory>& remembered,
                     const std::function<QSize(int)>& makeAt) {
  int factor = remembered ? remembered->factor : 1;
  QSize seen = makeAt(factor);
  // The size matches only when the screen is the one remembered with this factor, so one
  // construction is enough.
  if (remembered && seen == remembered->available) return factor;  // the same screen
  // A size seen at a factor above 1 is already shrunk by it; AutoZoomFactor needs the screen at 1,
  // so the object is remade there.
  if (factor != 1) {
    factor = 1;
    seen = makeAt(factor);
  }
  // No primary screen: the memory is dropped and the run stays at 1.
  if (seen.isEmpty()) {
    remembered.reset();
    return factor;
  }
  const int wanted = AutoZoomFactor(MainWindow::kClientSize, seen);
  // The size kept is the one seen at `wanted`, so the next start at that factor can compare like
  // with like.
  if (wanted != factor) seen = makeAt(wanted);
  remembered = AutoZoomMemory{wanted, seen};
  return wanted;
}

StartUpApplication::StartUpApplication(int argc, char** argv, ZoomInEffect& zoom,
                                       const AutoZoomMemoryFile& memory)
    : argc_(argc), argv_(argv) {
  if (zoom.chosen != Zoom::Auto || zoom.fixedByEnvironment) {
    MakeAt(zoom.factor, zoom.fixedByEnvironment);
    return;
  }
  const std::optional<AutoZoomMemory> before = memory.Read();
  std::optional<AutoZoomMemory> after = before;
  zoom.factor = SettleAutoFactor(after, [this](int factor) { return MakeAt(factor, false); });
  // A dropped memory is never written, and an unchanged one is not rewritten.
  if (after && after != before) memory.Write(*after);
}

QSize StartUpApplication::MakeAt(int factor, bool userScaleFactor) {
  // The previous application object is destroyed before the next is made.
  app_.reset();
  arguments_.assign(argv_, argv_ + argc_);
  arguments_.push_back(nullptr);
  count_ = argc_;
  // Lives until MakeAt returns, so the variable is present while the object is made and withdrawn
  // right after.
  ScaleFactorForStartUp scaleFactor(ZoomInEffect{Zoom::Auto, factor, userScaleFactor});
  app_.emplace(count_, arguments_.data());
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().size() : QSize();
}

ScaleFactorForStartUp::ScaleFactorForStartUp(const ZoomInEffect& zoom)
    : set_(!zoom.fixedByEnvironment && zoom.factor != 1) {
  if (set_) qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom.factor));
}

void ScaleFactorForStartUp::Withdraw() {
  if (set_) qunsetenv("QT_SCALE_FACTOR");
  // Cleared so that the destructor's second Withdraw does nothing.
  set_ = false;
}

}  // namespace tarnel::ui
