/*
 * Finds what stands at a path with stat or lstat alone, turns errno values and FileFailure records
 * into short texts in the edition's language or in English, and reads regular files whole under a
 * byte limit. ReadRegularFile looks with KindAt first, opens without waiting and checks again
 * through the descriptor. It builds every refusal through Failed, so a FileBytes carries the
 * player's text and the same failure as data.
 */
#include "platform/FileChecks.h"

#include "platform/SystemNames.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tarnel {

namespace {

// The player's words in the edition's language: the Japanese source unless
// a translation is installed.
QString FileText(const char* text) { return QCoreApplication::translate("FileChecks", text); }
// The same text as std::string, the form every text function below returns.
std::string FileSaid(const char* text) { return FileText(text).toStdString(); }

}  // namespace

// Each stat mode carries one file type, so at most one test matches; S_ISLNK can only match a mode
// taken with lstat.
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
  return FileText(QT_TRANSLATE_NOOP("FileChecks", "通常のファイルではありません（%1）"))
      .arg(QString::fromStdString(KindName(kind)))
      .toStdString();
}

}  // namespace

FileKind KindAt(const QString& path, bool followLinks, int* error) {
  const QByteArray name = NameForSystem(path);
  struct stat info {};
  const int result =
      followLinks ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
  if (result == 0) return KindOfMode(info.st_mode);
  // errno is read at once, before another call can change it; only ENOENT counts as Missing.
  if (errno == ENOENT) return FileKind::Missing;
  // Any other error, such as EACCES or ELOOP, gives Unknown; the caller sees errno only when it
  // passed `error`.
  if (error) *error = errno;
  return FileKind::Unknown;
}

std::string KindName(FileKind kind) {
  switch (kind) {
    case FileKind::Missing: return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "ないもの"));
    case FileKind::Regular: return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "ファイル"));
    case FileKind::Folder: return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "フォルダー"));
    case FileKind::SymbolicLink:
      return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "シンボリックリンク"));
    // FIFO is left untranslated, the same in every edition.
    case FileKind::Pipe: return "FIFO";
    case FileKind::Device: return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "デバイス"));
    case FileKind::Socket: return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "ソケット"));
    case FileKind::Unknown: break;
  }
  // Unknown, and any value outside the enum, is named a special file.
  return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "特殊ファイル"));
}

// Maps the usual write errors to fixed sentences; EACCES and EPERM, ENOENT and ENOTDIR, EMFILE and
// ENFILE share one each.
std::string SystemReason(int error) {
  switch (error) {
    case ENOSPC: return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "ディスクの空きが足りません。"));
    case EDQUOT:
      return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "ディスクの使用量が上限を超えます。"));
    case EROFS: return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "読み取り専用のディスクです。"));
    case EACCES:
    case EPERM: return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "書き込む権限がありません。"));
    case ENOENT:
    case ENOTDIR:
      return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "保存先のフォルダーがありません。"));
    case ENAMETOOLONG:
      return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "ファイルの名前かパスが長すぎます。"));
    case EIO:
      return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "ディスクの読み書きに失敗しました。"));
    case EFBIG: return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "ファイルが大きすぎます。"));
    case EISDIR:
      return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "同じ名前のフォルダーがあります。"));
    case ELOOP:
      return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "シンボリックリンクが循環しています。"));
    case EMFILE:
    case ENFILE:
      return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "開いているファイルが多すぎます。"));
    default: break;
  }
  // The system's own words are English and long; its short name is exact.
  const char* name = ::strerrorname_np(error);
  // Other codes show their short name, or the bare number when there is none: an unnamed 999 gives
  // the sentence with 999 in it.
  return FileText(QT_TRANSLATE_NOOP("FileChecks", "保存に失敗しました（%1）。"))
      .arg(QString::fromStdString(name ? name : std::to_string(error)))
      .toStdString();
}

namespace {

// Fills both the text and the data, so callers may test either; a success keeps error empty.
FileBytes Failed(FileFailure failure) {
  FileBytes out;
  out.failure = failure;
  out.error = ForThePlayer(failure);
  return out;
}

}  // namespace

std::string ForThePlayer(const FileFailure& f) {
  using Kind = FileFailure::Kind;
  // The system's short name of the error, when there is one.
  const char* code = f.error ? ::strerrorname_np(f.error) : nullptr;
  // The bracketed code is added only for CannotLook, CannotOpen and CannotRead; an error without a
  // short name shows as ?.
  const std::string why =
      f.error
          ? FileText(QT_TRANSLATE_NOOP("FileChecks", "（%1）")).arg(code ? code : "?").toStdString()
          : std::string();
  switch (f.kind) {
    case Kind::System: return SystemReason(f.error);
    case Kind::NoName:
      return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "ファイルの名前がありません。"));
    case Kind::InTheWay:
      return FileText(QT_TRANSLATE_NOOP("FileChecks", "同じ名前の%1があります。"))
          .arg(QString::fromStdString(KindName(f.what)))
          .toStdString();
    case Kind::WriteProtected:
      return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "同じ名前のファイルが書き込み禁止です。"));
    case Kind::Missing: return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "ファイルがありません"));
    case Kind::NotRegular: return NotRegular(f.what);
    case Kind::TooLarge:
      return FileText(QT_TRANSLATE_NOOP("FileChecks", "ファイルが大きすぎます（%1 バイトまで）"))
          .arg(f.limit)
          .toStdString();
    case Kind::CannotLook:
      return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "ファイルを調べられません")) + why;
    case Kind::CannotOpen:
      return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "ファイルを開けません")) + why;
    case Kind::CannotRead:
      return FileSaid(QT_TRANSLATE_NOOP("FileChecks", "ファイルを読めません")) + why;
  }
  // Reached only by a kind outside the enum; it falls back to the errno sentence.
  return SystemReason(f.error);
}

std::string InEnglish(const FileFailure& f) {
  using Kind = FileFailure::Kind;
  // strerror is taken for every kind but used only by System and the Cannot kinds.
  const std::string why = std::strerror(f.error);
  auto kindName = [](FileKind kind) -> std::string {
    switch (kind) {
      case FileKind::Folder: return "a folder";
      case FileKind::SymbolicLink: return "a symbolic link";
      case FileKind::Pipe: return "a FIFO";
      case FileKind::Device: return "a device";
      case FileKind::Socket: return "a socket";
      // Missing, Regular and Unknown all read as a special file.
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
  // Unknown without an error means stat succeeded on a mode KindOfMode has no name for; it falls
  // to NotRegular on the next line.
  if (kind == FileKind::Unknown && lookError) return Failed({Kind::CannotLook, lookError});
  if (kind != FileKind::Regular) return Failed({Kind::NotRegular, 0, kind});
  // Opened without waiting, and looked at again through the descriptor: a
  // pipe put there in the meantime is still refused.
  const Descriptor file{::open(NameForSystem(path).constData(),
                               O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW))};
  struct stat info {};
  // errno comes from whichever of open and fstat failed; without followLinks, a link put there
  // since the look fails open through O_NOFOLLOW.
  if (file.fd < 0 || ::fstat(file.fd, &info) != 0) return Failed({Kind::CannotOpen, errno});
  // A file swapped in after the look is judged by what was actually opened.
  if (!S_ISREG(info.st_mode)) return Failed({Kind::NotRegular, 0, KindOfMode(info.st_mode)});
  const FileFailure tooLarge{Kind::TooLarge, 0, FileKind::Regular, maxBytes};
  // The size at open is checked first: with maxBytes 1000, 1000 bytes pass and 1001 are refused
  // before any read.
  if (info.st_size > maxBytes) return Failed(tooLarge);
  FileBytes out;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failed({Kind::CannotRead, errno});
    // End of file: the bytes so far, with error empty and failure left at its default System with
    // error 0, so an empty error is the mark of success.
    if (n == 0) return out;
    // Checked before appending: with maxBytes 100, 80 bytes read and 30 more arriving make 110,
    // which is refused rather than kept.
    if (out.bytes.size() + n > maxBytes) return Failed(tooLarge);  // it grew while being read
    out.bytes.append(buffer, n);
  }
}

}  // namespace tarnel
