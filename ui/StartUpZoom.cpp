#include "ui/StartUpZoom.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

#include "ui/MainWindow.h"

namespace tarnel::ui {

ZoomInEffect ChooseZoom(std::optional<Zoom> asked, const GameSettings& settings,
                        bool userScaleFactor, const std::function<int()>& measureAuto) {
  ZoomInEffect zoom;
  zoom.chosen = asked.value_or(settings.zoomOrDefault());
  if (userScaleFactor) {
    zoom.fixedByEnvironment = true;
    return zoom;
  }
  zoom.factor = zoom.chosen == Zoom::Auto ? measureAuto() : int(zoom.chosen);
  return zoom;
}

int MeasureAutoFactor(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  arguments.push_back(nullptr);
  int count = argc;
  const QGuiApplication probe(count, arguments.data());
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 1;
  return AutoZoomFactor(MainWindow::kClientSize, screen->availableGeometry().size());
}

ScaleFactorForStartUp::ScaleFactorForStartUp(const ZoomInEffect& zoom)
    : set_(!zoom.fixedByEnvironment && zoom.factor != 1) {
  if (set_) qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom.factor));
}

void ScaleFactorForStartUp::Withdraw() {
  if (set_) qunsetenv("QT_SCALE_FACTOR");
  set_ = false;
}

}  // namespace tarnel::ui
