#include "platform/SystemNames.h"

#include <QList>

#include "platform/FileChecks.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <cerrno>

namespace tarnel {

namespace {

constexpr char16_t kKeptByteBase = 0xDC00;

// The length of the valid UTF-8 sequence that starts at `at`, or 0.
int ValidSequenceAt(const QByteArray& s, qsizetype at) {
  const auto lead = static_cast<unsigned char>(s[at]);
  int n = 0;
  char32_t code = 0;
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6)
    n = 2, code = lead & 0x1F;
  else if ((lead >> 4) == 0xE)
    n = 3, code = lead & 0x0F;
  else if ((lead >> 3) == 0x1E)
    n = 4, code = lead & 0x07;
  else
    return 0;
  if (at + n > s.size()) return 0;
  for (int k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(s[at + k]);
    if ((c >> 6) != 0x2) return 0;
    code = (code << 6) | (c & 0x3F);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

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
    const int n = ValidSequenceAt(bytes, at);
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
