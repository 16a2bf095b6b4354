#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace tarnel {

namespace {

const QString kZoomKey = QStringLiteral("zoom");
const QString kPaceKey = QStringLiteral("pace");

}  // namespace

std::optional<Zoom> ZoomFromText(const QString& text) {
  if (text == QLatin1String("auto")) return Zoom::Auto;
  if (text == QLatin1String("1")) return Zoom::X1;
  if (text == QLatin1String("2")) return Zoom::X2;
  if (text == QLatin1String("3")) return Zoom::X3;
  return std::nullopt;
}

QString ZoomText(Zoom zoom) {
  return zoom == Zoom::Auto ? QStringLiteral("auto") : QString::number(int(zoom));
}

std::optional<Pace> PaceFromText(const QString& text) {
  if (text == QLatin1String("1")) return Pace::Standard;
  if (text == QLatin1String("2")) return Pace::Fast;
  if (text == QLatin1String("4")) return Pace::Fastest;
  return std::nullopt;
}

QString PaceText(Pace pace) { return QString::number(int(pace)); }

int AutoZoomFactor(QSize window, QSize available) {
  int factor = 1;
  for (int n = 2; n <= kLargestZoom; ++n) {
    // Integer arithmetic: n × size ≤ ¾ × area, as 4·n·size ≤ 3·area.
    const bool fits = 4 * n * window.width() <= 3 * available.width() &&
                      4 * n * window.height() <= 3 * available.height();
    if (fits) factor = n;
  }
  return factor;
}

QString SettingsFile::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/tarnel/tarnel.ini");
}

GameSettings SettingsFile::Read() const {
  GameSettings settings;
  // Only a regular file is read: a folder or a device in its place counts
  // as no file at all.
  const QFileInfo info(path_);
  if (!info.exists() || !info.isFile() || !info.isReadable()) return settings;
  const QSettings file(path_, QSettings::IniFormat);
  if (file.status() != QSettings::NoError) return settings;
  settings.zoom = ZoomFromText(file.value(kZoomKey).toString());
  settings.pace = PaceFromText(file.value(kPaceKey).toString());
  return settings;
}

bool SettingsFile::Write(const GameSettings& chosen) const {
  if (!chosen.zoom && !chosen.pace) return true;
  if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return false;
  const QFileInfo info(path_);
  if (info.exists() && !info.isFile()) return false;  // never replace a folder or a device
  QSettings file(path_, QSettings::IniFormat);
  // A damaged file is replaced by the choices alone rather than merged into.
  if (file.status() != QSettings::NoError) file.clear();
  if (chosen.zoom) file.setValue(kZoomKey, ZoomText(*chosen.zoom));
  if (chosen.pace) file.setValue(kPaceKey, PaceText(*chosen.pace));
  file.sync();
  return file.status() == QSettings::NoError;
}

}  // namespace tarnel
