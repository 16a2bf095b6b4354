/*
 * Translates between the bytes of Linux file names and QStrings without loss, and builds the
 * player's standard folders and a few file operations on that. NameFromSystem turns each byte that
 * starts no whole UTF-8 character into a kept-byte code unit, NameForSystem turns those back, and
 * ShownName only masks them for display. The folder functions read HOME and the XDG variables
 * through NameFromSystem, and each operation here that calls the system passes its path through
 * NameForSystem first, so a name read from the disk reaches it again byte for byte.
 * StartDetachedProgram runs a program through a double fork and learns of a failed exec through a
 * pipe.
 */
#include "platform/SystemNames.h"

#include <QList>

#include "platform/FileChecks.h"
#include "world/Text.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace tarnel {

namespace {

// A kept byte b is the code unit 0xDC00 + b, so byte 0xE9 becomes U+DCE9.
constexpr char16_t kKeptByteBase = 0xDC00;

// True only for U+DC80..U+DCFF, the range NameFromSystem makes, so every other character of a name
// goes to NameForSystem's UTF-8 runs.
bool IsKeptByte(char16_t c) { return c >= kKeptByteBase + 0x80 && c <= kKeptByteBase + 0xFF; }

QString FromEnvironment(const char* name) { return NameFromSystem(qgetenv(name)); }

// An absolute folder from the environment, or empty: the XDG rules say a
// relative one is to be ignored.
QString AbsoluteFromEnvironment(const char* name) {
  const QString value = FromEnvironment(name);
  // A value without a leading slash, such as "cache", gives empty, so callers fall back to the
  // folder under HOME.
  return value.startsWith(QLatin1Char('/')) ? value : QString();
}

// XDG_DOCUMENTS_DIR="$HOME/Documents" in user-dirs.dirs, or empty.
QString DocumentsFromUserDirs(const QString& home) {
  QString config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
  // The same fallback as UserConfigHome, so user-dirs.dirs is looked for in the configuration
  // folder the game itself uses.
  if (config.isEmpty()) config = home + QStringLiteral("/.config");
  const FileBytes file = ReadRegularFile(config + QStringLiteral("/user-dirs.dirs"), 64 * 1024);
  const QByteArray key = "XDG_DOCUMENTS_DIR=\"";
  for (QByteArray line : file.bytes.split('\n')) {
    line = line.trimmed();
    // Only a line that starts with the key and its opening quote and ends in the closing quote
    // counts; any other line is passed over and the search goes on.
    if (!line.startsWith(key) || !line.endsWith('"')) continue;
    // The bytes between the quotes, kept exactly: XDG_DOCUMENTS_DIR="$HOME/Docs" gives $HOME/Docs.
    const QString value = NameFromSystem(line.mid(key.size(), line.size() - key.size() - 1));
    // mid(5) drops "$HOME" and keeps its slash: $HOME/Docs with home /home/p gives /home/p/Docs.
    if (value.startsWith(QStringLiteral("$HOME/"))) return home + value.mid(5);
    // Any other form, such as a relative path or another variable, is skipped and later lines are
    // still tried.
    if (value.startsWith(QLatin1Char('/'))) return value;
  }
  return {};
}

}  // namespace

QString NameFromSystem(const QByteArray& bytes) {
  QString name;
  name.reserve(bytes.size());
  for (qsizetype at = 0; at < bytes.size();) {
    // ValidUtf8At gives the length of a whole valid character at `at`, or 0 when none starts
    // there.
    const auto n = static_cast<qsizetype>(text::ValidUtf8At(
        std::string_view(bytes.constData(), std::size_t(bytes.size())), std::size_t(at)));
    if (n == 0) {
      // A byte that starts no valid character is kept alone: 0xE9 in a legacy name becomes U+DCE9,
      // and the following bytes are tried afresh.
      name += QChar(char16_t(kKeptByteBase + static_cast<unsigned char>(bytes[at])));
      ++at;
      continue;
    }
    // Valid sequences decode one character at a time, so a name that is all UTF-8 comes out as Qt
    // would read it.
    name += QString::fromUtf8(bytes.constData() + at, n);
    at += n;
  }
  return name;
}

QByteArray NameForSystem(const QString& name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  qsizetype runStart = 0;
  // i runs one past the end so that the last run of ordinary characters is flushed too; at each
  // kept byte the run before it goes out as UTF-8, then the byte itself: "ab", U+DCE9, "c" gives
  // 61 62 E9 63.
  for (qsizetype i = 0; i <= name.size(); ++i) {
    if (i < name.size() && !IsKeptByte(name[i].unicode())) continue;
    bytes += name.mid(runStart, i - runStart).toUtf8();
    // Subtracting the base gives back the byte: 0xDCE9 - 0xDC00 = 0xE9.
    if (i < name.size()) bytes += char(name[i].unicode() - kKeptByteBase);
    runStart = i + 1;
  }
  return bytes;
}

// Only for display: U+FFFD encodes as three other bytes, so this result given to NameForSystem
// would name another file.
QString ShownName(const QString& name) {
  QString shown = name;
  for (QChar& c : shown)
    if (IsKeptByte(c.unicode())) c = QChar::ReplacementCharacter;
  return shown;
}

QString HomeFolder() {
  // Trailing slashes are trimmed, but a lone "/" is kept: "/home/p//" gives "/home/p", "/" stays
  // "/".
  QString home = FromEnvironment("HOME");
  while (home.size() > 1 && home.endsWith(QLatin1Char('/'))) home.chop(1);
  return home;
}

QString UserDataHome() {
  const QString xdg = AbsoluteFromEnvironment("XDG_DATA_HOME");
  if (!xdg.isEmpty()) return xdg;
  const QString home = HomeFolder();
  // With no HOME there is nothing to build on, and callers get empty rather than a path relative
  // to the current folder.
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
  // user-dirs.dirs wins when it names a usable path; otherwise ~/Documents, whether that folder
  // exists or not.
  return fromUserDirs.isEmpty() ? home + QStringLiteral("/Documents") : fromUserDirs;
}

QString AbsoluteName(const QString& path) {
  if (path.startsWith(QLatin1Char('/'))) return path;
  // getcwd with a null buffer and size 0 allocates one of the needed size (a glibc extension),
  // hence the free below; if it fails, the path is taken against "/".
  char* here = ::getcwd(nullptr, 0);
  const QString folder = here ? NameFromSystem(here) : QStringLiteral("/");
  std::free(here);
  // The current folder "/" already ends in a slash: "/" and "x" give "/x", not "//x".
  return folder.endsWith(QLatin1Char('/')) ? folder + path : folder + QLatin1Char('/') + path;
}

QString FolderOf(const QString& path) {
  const QString absolute = AbsoluteName(path);
  const qsizetype slash = absolute.lastIndexOf(QLatin1Char('/'));
  // "/a/b" gives "/a"; "/a" finds its slash at 0 and gives "/".
  return slash <= 0 ? QStringLiteral("/") : absolute.left(slash);
}

// With no slash lastIndexOf gives -1 and the whole path is the name; "a/" gives empty.
QString FileNameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

int MakeFolders(const QString& folder) {
  const QByteArray path = NameForSystem(folder);
  // The search starts at index 1 so the leading slash of an absolute path is no step: "/a/b" tries
  // "/a", then "/a/b". Each missing folder gets mode 0700, and EEXIST passes a step that is
  // already there.
  for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
    const QByteArray step = slash < 0 ? path : path.left(slash);
    if (!step.isEmpty() && ::mkdir(step.constData(), 0700) != 0 && errno != EEXIST) return errno;
    if (slash < 0) break;
  }
  struct stat info {};
  // EEXIST also comes when a file has that name, so the end is checked to be a folder; a file
  // there gives ENOTDIR.
  if (::stat(path.constData(), &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

QStringList FileNamesIn(const QString& folder) {
  const QByteArray name = NameForSystem(folder);
  QStringList names;
  DIR* dir = ::opendir(name.constData());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray file(entry->d_name);
    struct stat info {};
    // stat follows links, so a link to a regular file is listed, while "." and "..", being
    // folders, are not.
    if (::stat((name + '/' + file).constData(), &info) == 0 && S_ISREG(info.st_mode))
      names << NameFromSystem(file);
  }
  ::closedir(dir);
  // Sorted by QString's order, by UTF-16 code units, not by the locale.
  std::sort(names.begin(), names.end());
  return names;
}

QDateTime ModifiedAt(const QString& path) {
  struct stat info {};
  if (::stat(NameForSystem(path).constData(), &info) != 0) return {};
  // Nanoseconds are cut to whole milliseconds: 5 s and 999999999 ns give 5999 ms.
  return QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 +
                                        info.st_mtim.tv_nsec / 1000000);
}

bool RemoveFile(const QString& path) { return ::unlink(NameForSystem(path).constData()) == 0; }

bool StartDetachedProgram(const QString& program, const QStringList& arguments) {
  // Everything the children need is made before fork: after it, only calls
  // that are safe between fork and exec.
  std::vector<QByteArray> words{NameForSystem(program)};
  for (const QString& argument : arguments) words.push_back(NameForSystem(argument));
  std::vector<char*> argv;
  for (QByteArray& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // The exec's failure comes back through a pipe that closes on a good exec.
  int report[2];
  // O_CLOEXEC closes both ends when exec runs, so a successful execv leaves no writer and the
  // parent's read sees end of file.
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (child == 0) {
    // The grandchild runs the program; the child ends at once, so the
    // program is nobody's to wait for.
    ::close(report[0]);
    ::setsid();
    // setsid has already put the child in a session of its own, which the grandchild inherits.
    const pid_t grandchild = ::fork();
    // The child exits 0 once the grandchild exists, or 127 when that fork failed; only the
    // grandchild goes on to execv.
    if (grandchild != 0) ::_exit(grandchild < 0 ? 127 : 0);
    ::execv(argv[0], argv.data());
    const int error = errno;
    // On failure the grandchild sends its errno; the parent only needs to see that some bytes
    // came.
    [[maybe_unused]] const ssize_t told = ::write(report[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(report[1]);
  int status = 0;
  // Only the first child is waited for, and it ends at once; an interrupted wait is retried.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got = 0;
  do {
    // With its own write end closed, the parent's read returns once the grandchild has exec'd or
    // written its errno and exited; 0 bytes means the exec went through.
    got = ::read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  // Success needs all three: the child ended normally, its status was 0 (the second fork worked)
  // and nothing came through the pipe.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

}  // namespace tarnel
