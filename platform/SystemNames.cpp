#include "platform/SystemNames.h"

#include <QList>

#include "platform/FileChecks.h"
#include "world/Text.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

namespace tarnel {

namespace {

constexpr char16_t kKeptByteBase = 0xDC00;

bool IsKeptByte(char16_t c) { return c >= kKeptByteBase + 0x80 && c <= kKeptByteBase + 0xFF; }

QString FromEnvironment(const char* name) { return NameFromSystem(qgetenv(name)); }

// An absolute folder from the environment, or empty: the XDG rules say a
// relative one is to be ignored.
QString AbsoluteFromEnvironment(const char* name) {
  const QString value = FromEnvironment(name);
  return value.startsWith(QLatin1Char('/')) ? value : QString();
}

// XDG_DOCUMENTS_DIR="$HOME/Documents" in user-dirs.dirs, or empty.
QString DocumentsFromUserDirs(const QString& home) {
  QString config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
  if (config.isEmpty()) config = home + QStringLiteral("/.config");
  const FileBytes file = ReadRegularFile(config + QStringLiteral("/user-dirs.dirs"), 64 * 1024);
  const QByteArray key = "XDG_DOCUMENTS_DIR=\"";
  for (QByteArray line : file.bytes.split('\n')) {
    line = line.trimmed();
    if (!line.startsWith(key) || !line.endsWith('"')) continue;
    const QString value = NameFromSystem(line.mid(key.size(), line.size() - key.size() - 1));
    if (value.startsWith(QStringLiteral("$HOME/"))) return home + value.mid(5);
    if (value.startsWith(QLatin1Char('/'))) return value;
  }
  return {};
}

}  // namespace

QString NameFromSystem(const QByteArray& bytes) {
  QString name;
  name.reserve(bytes.size());
  for (qsizetype at = 0; at < bytes.size();) {
    const auto n = static_cast<qsizetype>(text::ValidUtf8At(
        std::string_view(bytes.constData(), std::size_t(bytes.size())), std::size_t(at)));
    if (n == 0) {
      name += QChar(char16_t(kKeptByteBase + static_cast<unsigned char>(bytes[at])));
      ++at;
      continue;
    }
    name += QString::fromUtf8(bytes.constData() + at, n);
    at += n;
  }
  return name;
}

QByteArray NameForSystem(const QString& name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  qsizetype runStart = 0;
  for (qsizetype i = 0; i <= name.size(); ++i) {
    if (i < name.size() && !IsKeptByte(name[i].unicode())) continue;
    bytes += name.mid(runStart, i - runStart).toUtf8();
    if (i < name.size()) bytes += char(name[i].unicode() - kKeptByteBase);
    runStart = i + 1;
  }
  return bytes;
}

QString ShownName(const QString& name) {
  QString shown = name;
  for (QChar& c : shown)
    if (IsKeptByte(c.unicode())) c = QChar::ReplacementCharacter;
  return shown;
}

QString HomeFolder() {
  QString home = FromEnvironment("HOME");
  while (home.size() > 1 && home.endsWith(QLatin1Char('/'))) home.chop(1);
  return home;
}

QString UserDataHome() {
  const QString xdg = AbsoluteFromEnvironment("XDG_DATA_HOME");
  if (!xdg.isEmpty()) return xdg;
  const QString home = HomeFolder();
  return home.isEmpty() ? QString() : home + QStringLiteral("/.local/share");
}

QString UserConfigHome() {
  const QString xdg = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
  if (!xdg.isEmpty()) return xdg;
  const QString home = HomeFolder();
  return home.isEmpty() ? QString() : home + QStringLiteral("/.config");
}

QString UserCacheHome() {
  const QString xdg = AbsoluteFromEnvironment("XDG_CACHE_HOME");
  if (!xdg.isEmpty()) return xdg;
  const QString home = HomeFolder();
  return home.isEmpty() ? QString() : home + QStringLiteral("/.cache");
}

QString UserDocumentsFolder() {
  const QString home = HomeFolder();
  if (home.isEmpty()) return {};
  const QString fromUserDirs = DocumentsFromUserDirs(home);
  return fromUserDirs.isEmpty() ? home + QStringLiteral("/Documents") : fromUserDirs;
}

QString AbsoluteName(const QString& path) {
  if (path.startsWith(QLatin1Char('/'))) return path;
  char* here = ::getcwd(nullptr, 0);
  const QString folder = here ? NameFromSystem(here) : QStringLiteral("/");
  std::free(here);
  return folder.endsWith(QLatin1Char('/')) ? folder + path : folder + QLatin1Char('/') + path;
}

QString FolderOf(const QString& path) {
  const QString absolute = AbsoluteName(path);
  const qsizetype slash = absolute.lastIndexOf(QLatin1Char('/'));
  return slash <= 0 ? QStringLiteral("/") : absolute.left(slash);
}

QString FileNameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

int MakeFolders(const QString& folder) {
  const QByteArray path = NameForSystem(folder);
  for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
    const QByteArray step = slash < 0 ? path : path.left(slash);
    if (!step.isEmpty() && ::mkdir(step.constData(), 0700) != 0 && errno != EEXIST) return errno;
    if (slash < 0) break;
  }
  struct stat info {};
  if (::stat(path.constData(), &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

}  // namespace tarnel
