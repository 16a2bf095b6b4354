#include "app/OneCopy.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <cerrno>
#include <ctime>

#include "platform/FileChecks.h"
#include "platform/SystemNames.h"

namespace tarnel::app {

namespace {

constexpr int kAnswerWait = 2000;  // ms a running copy has to answer
const QByteArray kRaise = "raise";
const QByteArray kRaised = "raised\n";

// A lock file as QLockFile writes it: the holder's pid, the program's name
// and the host's, a line each (and Qt's boot id after them).
constexpr qint64 kLargestLock = 4096;
constexpr int kYoungLockSeconds = 2;  // a copy may be writing the lock now

bool LooksLikeALock(const QByteArray& bytes) {
  const QList<QByteArray> lines = bytes.split('\n');
  if (lines.size() < 3 || lines[0].isEmpty() || lines[0].size() > 10) return false;
  for (const char c : lines[0])
    if (c < '0' || c > '9') return false;
  return lines[0].toLongLong() > 0;
}

// The regular file's bytes (at most kLargestLock and one), read without
// following a link and without waiting; its age in seconds. False when it
// cannot be read as a regular file.
bool ReadLock(const QByteArray& path, QByteArray& bytes, long long& age) {
  const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    age = static_cast<long long>(std::time(nullptr) - st.st_mtime);
    bytes.resize(kLargestLock + 1);
    qint64 got = 0;
    while (got < bytes.size()) {
      const ssize_t n =
          ::read(fd, bytes.data() + got, static_cast<std::size_t>(bytes.size() - got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = n == 0;
        break;
      }
      got += n;
    }
    bytes.truncate(got);
  }
  ::close(fd);
  return ok;
}

// Qt says "permission" for a folder on a disk mounted read-only too.
bool ReadOnlyDisk(const QString& folder) {
  struct statvfs disk {};
  return ::statvfs(NameForSystem(folder).constData(), &disk) == 0 && (disk.f_flag & ST_RDONLY);
}

}  // namespace

OneCopy::OneCopy(QString folder)
    : folder_(std::move(folder)),
      listener_([this](const QByteArray& line) { return Answer(line); }) {}

OneCopy::~OneCopy() {
  listener_.Close();
  lock_.reset();
  if (folderFd_ >= 0) ::close(folderFd_);
}

QString OneCopy::ServerName(const QString& folder) {
  const QByteArray hash =
      QCryptographicHash::hash(NameForSystem(folder), QCryptographicHash::Sha256).toHex().left(24);
  const QString name =
      QStringLiteral("tarnel-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
  // In the shared temporary folder anyone may take the name first; the
  // runtime folder is the user's alone. A socket's path is short (108 bytes).
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (runtime.startsWith('/') && runtime.size() + name.size() < 100 &&
      KindAt(NameFromSystem(runtime), true) == FileKind::Folder)
    return NameFromSystem(runtime) + '/' + name;
  // Without one, the data folder itself, which is the user's own too; the
  // temporary folder only when the folder's path is too long for a socket.
  const QString inFolder = folder + QStringLiteral("/tarnel.socket");
  if (folder.startsWith('/') && NameForSystem(inFolder).size() < 100) return inFolder;
  return name;
}

bool OneCopy::ClearDamagedLock(const QString& path) {
  const QByteArray bytes = NameForSystem(path);
  // Every text is made when it is shown: the lock may be taken before the
  // edition's translator is installed, and on a thread of its own.
  std::function<QString()> found;
  for (int look = 0;; ++look) {
    const FileKind kind = KindAt(path, false);
    if (kind == FileKind::Missing) return true;
    if (kind != FileKind::Regular) {
      found = [kind] { return QString::fromStdString(KindName(kind)); };
      break;
    }
    QByteArray content;
    long long age = 0;
    if (!ReadLock(bytes, content, age)) {
      if (KindAt(path, false) == FileKind::Missing) return true;  // its copy just ended
      found = [] { return QCoreApplication::translate("OneCopy", "読めないファイル"); };
      break;
    }
    if (LooksLikeALock(content) && content.size() <= kLargestLock) return true;
    // A copy starting now writes its lock after making it: a young lock
    // that is empty or half written is given a moment.
    if (age >= kYoungLockSeconds || look >= 10 * kYoungLockSeconds) {
      found = [empty = content.isEmpty()] {
        return empty ? QCoreApplication::translate("OneCopy", "空のファイル")
                     : QCoreApplication::translate("OneCopy", "ロックではないファイル");
      };
      break;
    }
    QThread::msleep(100);
  }
  // A folder is set aside whole (it may hold something of the player's);
  // anything else at the name is removed, a link and never what it points to.
  int failed = 0;
  if (KindAt(path, false) == FileKind::Folder) {
    const QByteArray aside = bytes + ".damaged-" + QByteArray::number(qint64(std::time(nullptr)));
    if (::rename(bytes.constData(), aside.constData()) != 0) failed = errno;
  } else if (::unlink(bytes.constData()) != 0 && errno != ENOENT) {
    failed = errno;
  }
  if (failed) {
    reason_ = [found, failed] {
      return QCoreApplication::translate("OneCopy",
                                         "ロックファイルの場所に%1があり、取り除けません：%2")
          .arg(found(), QString::fromStdString(SystemReason(failed)));
    };
    return false;
  }
  replaced_ = [found, shown = ShownName(AbsoluteName(path))] {
    return QCoreApplication::translate(
               "OneCopy",
               "ロックファイルの場所に%1があったため、新しいロックファイルに置き換えました。\n%2")
        .arg(found(), shown);
  };
  return true;
}

// Qt spells a path in UTF-8 only; a folder whose name is not is reached
// through the descriptor of the folder itself.
QString OneCopy::LockPath() {
  const QByteArray bytes = NameForSystem(folder_);
  if (QFile::encodeName(QFile::decodeName(bytes)) == bytes)
    return QFile::decodeName(bytes) + QStringLiteral("/tarnel.lock");
  folderFd_ = ::open(bytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return QStringLiteral("/proc/self/fd/%1/tarnel.lock").arg(folderFd_);
}

OneCopy::Outcome OneCopy::Take(bool restarted) {
  const Outcome outcome = TakeLock(restarted);
  if (outcome == Outcome::Held) Listen();
  return outcome;
}

OneCopy::Outcome OneCopy::TakeLock(bool restarted) {
  if (const int error = MakeFolders(folder_)) {
    reason_ = [error] { return QString::fromStdString(SystemReason(error)); };
    return Outcome::NoLock;
  }
  const QString lockPath = LockPath();
  if (!ClearDamagedLock(lockPath)) return Outcome::NoLock;
  lock_ = std::make_unique<QLockFile>(lockPath);
  // Stale only when its copy is gone: a game may run for days.
  lock_->setStaleLockTime(0);
  const int wait = restarted ? int(kHandOverWait.count()) : 0;
  if (lock_->tryLock(wait)) return Outcome::Held;
  if (lock_->error() == QLockFile::LockFailedError && !restarted)
    return AskTheOtherToRaise() ? Outcome::RaisedTheOther : Outcome::OtherUnreachable;
  const QLockFile::LockError error = lock_->error();
  const bool readOnly = error == QLockFile::PermissionError && ReadOnlyDisk(folder_);
  reason_ = [error, readOnly] {
    if (error == QLockFile::LockFailedError)
      return QCoreApplication::translate("OneCopy", "前に開いていた Tarnel が終わりませんでした。");
    if (error == QLockFile::PermissionError)
      return QString::fromStdString(SystemReason(readOnly ? EROFS : EACCES));
    return QString::fromStdString(SystemReason(EIO));
  };
  lock_.reset();
  return Outcome::NoLock;
}

bool OneCopy::AskTheOtherToRaise() const {
  return AskOverLocalSocket(ServerName(folder_), kRaise + '\n', kRaised, kAnswerWait);
}

// A socket left by a crashed copy is in the way; the lock says it is stale.
// Without a socket the game still keeps its saves: a later start is then
// told that the game is already open instead of raising it.
void OneCopy::Listen() { listener_.Listen(ServerName(folder_)); }

// The answer goes out first; the windows come up once the event loop is back.
QByteArray OneCopy::Answer(const QByteArray& line) {
  if (line != kRaise) return {};
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (raise_)
          raise_();
        else
          raiseAsked_ = true;
      },
      Qt::QueuedConnection);
  return kRaised;
}

void OneCopy::OnRaiseAsked(std::function<void()> raise) {
  raise_ = std::move(raise);
  if (raiseAsked_ && raise_) raise_();
  raiseAsked_ = false;
}

}  // namespace tarnel::app
