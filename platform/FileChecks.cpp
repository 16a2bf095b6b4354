#include "platform/FileChecks.h"

#include "platform/SystemNames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tarnel {

namespace {}  // namespace

FileKind KindOfMode(unsigned mode) {
  if (S_ISREG(mode)) return FileKind::Regular;
  if (S_ISDIR(mode)) return FileKind::Folder;
  if (S_ISLNK(mode)) return FileKind::SymbolicLink;
  if (S_ISFIFO(mode)) return FileKind::Pipe;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::Device;
  if (S_ISSOCK(mode)) return FileKind::Socket;
  return FileKind::Unknown;
}

namespace {

// Closes the descriptor however the reading ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::string NotRegular(FileKind kind) {
  return "通常のファイルではありません（" + KindName(kind) + "）";
}

}  // namespace

FileKind KindAt(const QString& path, bool followLinks, int* error) {
  const QByteArray name = NameForSystem(path);
  struct stat info {};
  const int result =
      followLinks ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
  if (result == 0) return KindOfMode(info.st_mode);
  if (errno == ENOENT) return FileKind::Missing;
  if (error) *error = errno;
  return FileKind::Unknown;
}

std::string KindName(FileKind kind) {
  switch (kind) {
    case FileKind::Missing: return "ないもの";
    case FileKind::Regular: return "ファイル";
    case FileKind::Folder: return "フォルダー";
    case FileKind::SymbolicLink: return "シンボリックリンク";
    case FileKind::Pipe: return "FIFO";
    case FileKind::Device: return "デバイス";
    case FileKind::Socket: return "ソケット";
    case FileKind::Unknown: break;
  }
  return "特殊ファイル";
}

std::string SystemReason(int error) {
  switch (error) {
    case ENOSPC: return "ディスクの空きが足りません。";
    case EDQUOT: return "ディスクの使用量が上限を超えます。";
    case EROFS: return "読み取り専用のディスクです。";
    case EACCES:
    case EPERM: return "書き込む権限がありません。";
    case ENOENT:
    case ENOTDIR: return "保存先のフォルダーがありません。";
    case ENAMETOOLONG: return "ファイルの名前かパスが長すぎます。";
    case EIO: return "ディスクの読み書きに失敗しました。";
    case EFBIG: return "ファイルが大きすぎます。";
    case EISDIR: return "同じ名前のフォルダーがあります。";
    case ELOOP: return "シンボリックリンクが循環しています。";
    case EMFILE:
    case ENFILE: return "開いているファイルが多すぎます。";
    default: break;
  }
  // The system's own words are English and long; its short name is exact.
  const char* name = ::strerrorname_np(error);
  return std::string("保存に失敗しました（") + (name ? name : std::to_string(error)) + "）。";
}

namespace {

FileBytes Failed(FileFailure failure) {
  FileBytes out;
  out.failure = failure;
  out.error = InJapanese(failure);
  return out;
}

}  // namespace

std::string InJapanese(const FileFailure& f) {
  using Kind = FileFailure::Kind;
  const std::string why = f.error ? "（" + std::string(::strerrorname_np(f.error) ? ::strerrorname_np(f.error) : "?") + "）" : "";
  switch (f.kind) {
    case Kind::System: return SystemReason(f.error);
    case Kind::NoName: return "ファイルの名前がありません。";
    case Kind::InTheWay: return "同じ名前の" + KindName(f.what) + "があります。";
    case Kind::WriteProtected: return "同じ名前のファイルが書き込み禁止です。";
    case Kind::Missing: return "ファイルがありません";
    case Kind::NotRegular: return NotRegular(f.what);
    case Kind::TooLarge: return "ファイルが大きすぎます（" + std::to_string(f.limit) + " バイトまで）";
    case Kind::CannotLook: return "ファイルを調べられません" + why;
    case Kind::CannotOpen: return "ファイルを開けません" + why;
    case Kind::CannotRead: return "ファイルを読めません" + why;
  }
  return SystemReason(f.error);
}

std::string InEnglish(const FileFailure& f) {
  using Kind = FileFailure::Kind;
  const std::string why = std::strerror(f.error);
  auto kindName = [](FileKind kind) -> std::string {
    switch (kind) {
      case FileKind::Folder: return "a folder";
      case FileKind::SymbolicLink: return "a symbolic link";
      case FileKind::Pipe: return "a FIFO";
      case FileKind::Device: return "a device";
      case FileKind::Socket: return "a socket";
      default: return "a special file";
    }
  };
  switch (f.kind) {
    case Kind::System: return why;
    case Kind::NoName: return "the path names no file";
    case Kind::InTheWay: return kindName(f.what) + " of that name is in the way";
    case Kind::WriteProtected: return "the file of that name is read-only";
    case Kind::Missing: return "no such file";
    case Kind::NotRegular: return "not a regular file (" + kindName(f.what) + ")";
    case Kind::TooLarge: return "larger than " + std::to_string(f.limit) + " bytes";
    case Kind::CannotLook: return "cannot be looked at: " + why;
    case Kind::CannotOpen: return "cannot be opened: " + why;
    case Kind::CannotRead: return "cannot be read: " + why;
  }
  return why;
}

FileBytes ReadRegularFile(const QString& path, qint64 maxBytes, bool followLinks) {
  using Kind = FileFailure::Kind;
  // A look first, so that not even the opening of a device happens.
  int lookError = 0;
  const FileKind kind = KindAt(path, followLinks, &lookError);
  if (kind == FileKind::Missing) return Failed({Kind::Missing});
  if (kind == FileKind::Unknown && lookError) return Failed({Kind::CannotLook, lookError});
  if (kind != FileKind::Regular) return Failed({Kind::NotRegular, 0, kind});
  // Opened without waiting, and looked at again through the descriptor: a
  // pipe put there in the meantime is still refused.
  const Descriptor file{::open(NameForSystem(path).constData(),
                               O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW))};
  struct stat info {};
  if (file.fd < 0 || ::fstat(file.fd, &info) != 0) return Failed({Kind::CannotOpen, errno});
  if (!S_ISREG(info.st_mode)) return Failed({Kind::NotRegular, 0, KindOfMode(info.st_mode)});
  const FileFailure tooLarge{Kind::TooLarge, 0, FileKind::Regular, maxBytes};
  if (info.st_size > maxBytes) return Failed(tooLarge);
  FileBytes out;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failed({Kind::CannotRead, errno});
    if (n == 0) return out;
    if (out.bytes.size() + n > maxBytes) return Failed(tooLarge);  // it grew while being read
    out.bytes.append(buffer, n);
  }
}

}  // namespace tarnel
