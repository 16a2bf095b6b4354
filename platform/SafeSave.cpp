#include "platform/SafeSave.h"

#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "platform/FileChecks.h"
#include "platform/SystemNames.h"

namespace tarnel {

namespace {

// The temporary file, removed again unless it became the saved file.
struct TemporaryFile {
  QByteArray path;
  int fd = -1;
  bool renamed = false;
  ~TemporaryFile() {
    if (fd >= 0) ::close(fd);
    if (!renamed && !path.isEmpty()) ::unlink(path.constData());
  }
};

// Why what already stands at the target's name must not be replaced, or
// nothing. Looked at, never opened: a FIFO would block the opening, and a
// symbolic link would lead the file somewhere else. `mode` gets the
// permissions of an older file, which the new one keeps.
std::optional<FileFailure> RefuseWhatStandsThere(const QByteArray& target, mode_t* mode) {
  struct stat info {};
  if (::lstat(target.constData(), &info) != 0)
    return errno == ENOENT ? std::nullopt
                           : std::optional(FileFailure{FileFailure::Kind::System, errno});
  if (!S_ISREG(info.st_mode))
    return FileFailure{FileFailure::Kind::InTheWay, 0, KindOfMode(info.st_mode)};
  // A file made read-only is not replaced behind its owner's back.
  if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
    return errno == EACCES ? FileFailure{FileFailure::Kind::WriteProtected}
                           : FileFailure{FileFailure::Kind::System, errno};
  if (mode) *mode = info.st_mode & 07777;
  return std::nullopt;
}

// A new file beside the target, under a name nobody else uses; O_EXCL
// neither follows a link nor opens anything that was there.
int CreateBeside(const QByteArray& folder, const QByteArray& name, QByteArray& path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = folder + "/." + name + '.' +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
    const int fd =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  const int error = errno;
  path.clear();  // not ours to remove
  errno = error;
  return -1;
}

bool WriteAll(int fd, const QByteArray& bytes) {
  const char* next = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, next, std::size_t(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    next += n;
    left -= n;
  }
  return true;
}

// The rename itself is made lasting too; a failure here loses nothing.
void SyncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<FileFailure> SaveFileSafely(const QString& path, const QByteArray& bytes) {
  if (FileNameOf(path).isEmpty()) return FileFailure{FileFailure::Kind::NoName};
  const QByteArray target = NameForSystem(AbsoluteName(path));
  const QByteArray folder = NameForSystem(FolderOf(path));

  mode_t olderMode = 0;
  if (auto refused = RefuseWhatStandsThere(target, &olderMode)) return refused;

  TemporaryFile temporary;
  temporary.fd = CreateBeside(folder, NameForSystem(FileNameOf(path)), temporary.path);
  if (temporary.fd < 0) return FileFailure{FileFailure::Kind::System, errno};
  if (olderMode != 0) ::fchmod(temporary.fd, olderMode);
  // Every step is checked: a full disk shows in write() or, on some file
  // systems, only in fsync() or close(). Any failure keeps the older file.
  if (!WriteAll(temporary.fd, bytes) || ::fsync(temporary.fd) != 0)
    return FileFailure{FileFailure::Kind::System, errno};
  const int fd = temporary.fd;
  temporary.fd = -1;
  if (::close(fd) != 0) return FileFailure{FileFailure::Kind::System, errno};

  // Looked at again right before the rename: a link or a FIFO put in place
  // in the meantime is refused, not replaced.
  if (auto refused = RefuseWhatStandsThere(target, nullptr)) return refused;
  if (::rename(temporary.path.constData(), target.constData()) != 0)
    return FileFailure{FileFailure::Kind::System, errno};
  temporary.renamed = true;
  SyncFolder(folder);
  return std::nullopt;
}

std::optional<FileFailure> RefuseSavingInto(const QString& folder) {
  const QByteArray name = NameForSystem(folder);
  struct stat info {};
  if (::stat(name.constData(), &info) != 0) return FileFailure{FileFailure::Kind::System, errno};
  if (!S_ISDIR(info.st_mode)) return FileFailure{FileFailure::Kind::System, ENOTDIR};
  if (::faccessat(AT_FDCWD, name.constData(), W_OK | X_OK, AT_EACCESS) != 0)
    return FileFailure{FileFailure::Kind::System, errno};
  return std::nullopt;
}

std::optional<FileFailure> RefuseSavingTo(const QString& path) {
  if (FileNameOf(path).isEmpty()) return FileFailure{FileFailure::Kind::NoName};
  if (auto refused = RefuseSavingInto(FolderOf(path))) return refused;
  return RefuseWhatStandsThere(NameForSystem(AbsoluteName(path)), nullptr);
}

}  // namespace tarnel
