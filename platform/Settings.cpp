#include "platform/Settings.h"

#include <QCoreApplication>

#include <cstdio>
#include <map>
#include <vector>

#include "platform/FileChecks.h"
#include "platform/SafeSave.h"
#include "platform/SystemNames.h"

namespace tarnel {

namespace {

const QString kZoomKey = QStringLiteral("zoom");
const QString kLanguageKey = QStringLiteral("language");

std::optional<QString> LanguageFromText(const QString& text) {
  if (text == QLatin1String("ja") || text == QLatin1String("en")) return text;
  return std::nullopt;
}
const QString kPaceKey = QStringLiteral("pace");
const QString kProvinceNamesKey = QStringLiteral("province_names");

std::optional<bool> ShownFromText(const QString& text) {
  if (text == QLatin1String("show")) return true;
  if (text == QLatin1String("hide")) return false;
  return std::nullopt;
}

const QString kColoursKey = QStringLiteral("colours");

std::optional<QString> ColoursFromText(const QString& text) {
  if (text == QLatin1String("standard") || text == QLatin1String("safe")) return text;
  return std::nullopt;
}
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
  return opponents == Opponents::Planning ? QStringLiteral("planning")
                                          : QStringLiteral("specified");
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
  // Spelt as the system does: a home whose name is not UTF-8 keeps them.
  const QString config = UserConfigHome();
  return config.isEmpty() ? QString() : config + QStringLiteral("/tarnel/tarnel.ini");
}

namespace {

// A settings file is a few short lines; one far larger is no settings
// file of ours and is neither parsed nor kept.
constexpr qint64 kLargestSettings = 64 * 1024;

// The file's lines as written, and where our keys stand: the section
// before any header, or [General], holds them (as QSettings writes them).
struct SettingsLines {
  std::vector<QByteArray> lines;
  std::map<QString, std::size_t> ours;  // key -> its line
  std::optional<std::size_t> generalHeader;
  bool otherSections = false;
};

bool IsOurKey(const QString& key) {
  return key == kZoomKey || key == kPaceKey || key == kLanguageKey || key == kColoursKey ||
         key == kProvinceNamesKey || key == kOpponentsKey;
}

SettingsLines ParseSettings(const QByteArray& bytes) {
  SettingsLines parsed;
  bool inGeneral = true;
  for (const QByteArray& raw : bytes.split('\n')) parsed.lines.push_back(raw);
  if (!parsed.lines.empty() && parsed.lines.back().isEmpty()) parsed.lines.pop_back();
  for (std::size_t i = 0; i < parsed.lines.size(); ++i) {
    const QByteArray line = parsed.lines[i].trimmed();
    if (line.startsWith('[')) {
      inGeneral = line == "[General]";
      if (inGeneral && !parsed.generalHeader) parsed.generalHeader = i;
      if (!inGeneral) parsed.otherSections = true;
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    if (!inGeneral || equals <= 0) continue;
    const QString key = QString::fromUtf8(line.left(equals).trimmed());
    if (IsOurKey(key)) parsed.ours[key] = i;
  }
  return parsed;
}

// A value as written: ours are plain words; quotes are taken off.
QString ValueOf(const QByteArray& line) {
  QByteArray value = line.mid(line.indexOf('=') + 1).trimmed();
  if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
    value = value.mid(1, value.size() - 2);
  return QString::fromUtf8(value);
}

}  // namespace

GameSettings SettingsFile::Read() const {
  GameSettings settings;
  // Only a regular file, and only as large as settings are, is read: a
  // folder, a device or a huge file counts as no file at all.
  const FileBytes file = ReadRegularFile(path_, kLargestSettings);
  if (!file.error.empty()) return settings;
  const SettingsLines parsed = ParseSettings(file.bytes);
  const auto value = [&](const QString& key) {
    const auto at = parsed.ours.find(key);
    return at == parsed.ours.end() ? QString() : ValueOf(parsed.lines[at->second]);
  };
  settings.zoom = ZoomFromText(value(kZoomKey));
  settings.pace = PaceFromText(value(kPaceKey));
  settings.language = LanguageFromText(value(kLanguageKey));
  settings.colours = ColoursFromText(value(kColoursKey));
  settings.provinceNames = ShownFromText(value(kProvinceNamesKey));
  settings.opponents = OpponentsFromText(value(kOpponentsKey));
  return settings;
}

bool SettingsFile::Write(const GameSettings& chosen) const {
  if (!chosen.zoom && !chosen.pace && !chosen.language && !chosen.colours &&
      !chosen.provinceNames && !chosen.opponents)
    return true;
  // Every line the game does not own stays as it is, byte for byte (other
  // sections, escaped values, comments); our keys are rewritten in place or
  // added under [General]. A regular file too large or unreadable to be
  // settings is set aside, not lost, and a new one written.
  setAside_.clear();
  SettingsLines parsed;
  const FileBytes file = ReadRegularFile(path_, kLargestSettings);
  if (file.error.empty()) {
    parsed = ParseSettings(file.bytes);
  } else if (KindAt(path_, false) == FileKind::Regular) {
    const QByteArray from = NameForSystem(path_);
    const QByteArray aside = from + ".set-aside";
    if (::rename(from.constData(), aside.constData()) == 0) {
      setAside_ = NameFromSystem(aside);
      std::fprintf(
          stderr, "tarnel: %s\n",
          QCoreApplication::translate("Settings", "設定ファイルを読めないため、%1 に移しました。")
              .arg(ShownName(setAside_))
              .toLocal8Bit()
              .constData());
    }
  }
  std::vector<std::pair<QString, QString>> values;
  if (chosen.zoom) values.emplace_back(kZoomKey, ZoomText(*chosen.zoom));
  if (chosen.pace) values.emplace_back(kPaceKey, PaceText(*chosen.pace));
  if (chosen.language) values.emplace_back(kLanguageKey, *chosen.language);
  if (chosen.colours) values.emplace_back(kColoursKey, *chosen.colours);
  if (chosen.provinceNames)
    values.emplace_back(kProvinceNamesKey,
                        *chosen.provinceNames ? QStringLiteral("show") : QStringLiteral("hide"));
  if (chosen.opponents) values.emplace_back(kOpponentsKey, OpponentsText(*chosen.opponents));
  std::vector<QByteArray> added;
  for (const auto& [key, value] : values) {
    const QByteArray line = key.toUtf8() + '=' + value.toUtf8();
    if (const auto at = parsed.ours.find(key); at != parsed.ours.end())
      parsed.lines[at->second] = line;
    else
      added.push_back(line);
  }
  if (!added.empty()) {
    // Under [General]; a file without that header gets it first.
    auto where = parsed.lines.begin();
    if (parsed.generalHeader) {
      where += static_cast<std::ptrdiff_t>(*parsed.generalHeader + 1);
    } else {
      added.insert(added.begin(), QByteArray("[General]"));
      if (!parsed.lines.empty()) added.push_back(QByteArray());
    }
    parsed.lines.insert(where, added.begin(), added.end());
  }
  if (MakeFolders(FolderOf(path_)) != 0) return false;
  QByteArray text;
  for (const QByteArray& line : parsed.lines) text += line + '\n';
  return !SaveFileSafely(path_, text);
}

QString AutoZoomMemoryFile::DefaultPath() {
  const QString cache = UserCacheHome();
  return cache.isEmpty() ? QString() : cache + QStringLiteral("/tarnel/auto-zoom");
}

std::optional<AutoZoomMemory> AutoZoomMemoryFile::Read() const {
  if (path_.isEmpty()) return std::nullopt;
  const FileBytes file = ReadRegularFile(path_, 64);
  if (!file.error.empty()) return std::nullopt;
  unsigned factor = 0, width = 0, height = 0;
  char end = 0;
  if (std::sscanf(file.bytes.constData(), "%u %ux%u%c", &factor, &width, &height, &end) != 4 ||
      end != '\n' || factor < 1 || factor > unsigned(kLargestZoom) || width < 1 || height < 1 ||
      width > 100000 || height > 100000)
    return std::nullopt;
  return AutoZoomMemory{int(factor), QSize(int(width), int(height))};
}

void AutoZoomMemoryFile::Write(const AutoZoomMemory& memory) const {
  if (path_.isEmpty() || MakeFolders(path_.section('/', 0, -2)) != 0) return;
  (void)SaveFileSafely(path_, QStringLiteral("%1 %2x%3\n")
                                  .arg(memory.factor)
                                  .arg(memory.available.width())
                                  .arg(memory.available.height())
                                  .toLatin1());
}

}  // namespace tarnel
