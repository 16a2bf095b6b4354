#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <map>

#include "platform/SafeSave.h"

namespace tarnel {

namespace {

const QString kZoomKey = QStringLiteral("zoom");
const QString kLanguageKey = QStringLiteral("language");

std::optional<QString> LanguageFromText(const QString& text) {
  if (text == QLatin1String("ja") || text == QLatin1String("en")) return text;
  return std::nullopt;
}
const QString kPaceKey = QStringLiteral("pace");
const QString kOpponentsKey = QStringLiteral("opponents");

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

std::optional<Opponents> OpponentsFromText(const QString& text) {
  if (text == QLatin1String("specified")) return Opponents::AsSpecified;
  if (text == QLatin1String("planning")) return Opponents::Planning;
  return std::nullopt;
}

QString OpponentsText(Opponents opponents) {
  return opponents == Opponents::Planning ? QStringLiteral("planning") : QStringLiteral("specified");
}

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
  settings.language = LanguageFromText(file.value(kLanguageKey).toString());
  settings.opponents = OpponentsFromText(file.value(kOpponentsKey).toString());
  return settings;
}

bool SettingsFile::Write(const GameSettings& chosen) const {
  if (!chosen.zoom && !chosen.pace && !chosen.language && !chosen.opponents) return true;
  // The keys already there (a row of another choice) stay; a damaged file
  // is replaced by the choices alone.
  std::map<QString, QString> keys;
  const QFileInfo info(path_);
  if (info.isFile()) {
    const QSettings file(path_, QSettings::IniFormat);
    if (file.status() == QSettings::NoError)
      for (const QString& key : file.allKeys()) keys[key] = file.value(key).toString();
  }
  if (chosen.zoom) keys[kZoomKey] = ZoomText(*chosen.zoom);
  if (chosen.pace) keys[kPaceKey] = PaceText(*chosen.pace);
  if (chosen.language) keys[kLanguageKey] = *chosen.language;
  if (chosen.opponents) keys[kOpponentsKey] = OpponentsText(*chosen.opponents);
  if (!QDir().mkpath(info.absolutePath())) return false;
  // Written as QSettings writes its INI files, through the game's one safe
  // save: a failed write leaves the older file as it was.
  QByteArray text = "[General]\n";
  for (const auto& [key, value] : keys) text += key.toUtf8() + '=' + value.toUtf8() + '\n';
  return !SaveFileSafely(path_, text);
}

}  // namespace tarnel
