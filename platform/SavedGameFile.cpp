#include "platform/SavedGameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>
#include <cerrno>
#include <cstdio>

#include "platform/Cp932.h"
#include "platform/FileChecks.h"
#include "platform/SafeSave.h"
#include "platform/SystemNames.h"
#include "world/RandomSource.h"

namespace tarnel {

namespace {

// A late game with a long chronicle is well under a megabyte; anything far
// larger is not a save of this game and is not read into memory.
constexpr qint64 kLargestSave = 32 * 1024 * 1024;

std::string Native(const QString& path) { return ShownName(path).toStdString(); }

}  // namespace

SaveChecks GameSaveChecks() {
  SaveChecks checks;
  checks.fileText = [](const std::string& text) { return EncodeCp932Lines({text}).error; };
  checks.randomState = [](std::string_view state) {
    SeededRandom probe(0);
    return probe.RestoreState(state);
  };
  return checks;
}

QString SavedGameFile::DefaultFolder() {
  const QString data = UserDataHome();
  return data.isEmpty() ? QString() : data + QStringLiteral("/tarnel");
}

QString SavedGameFile::DefaultPath() {
  const QString folder = DefaultFolder();
  return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + kSavedGameFileName;
}

QString SavedGameFile::folder() const { return FolderOf(path_); }

bool SavedGameFile::exists() const {
  return !path_.isEmpty() && KindAt(path_, false) != FileKind::Missing;
}

std::optional<FileKind> SavedGameFile::FolderInTheWay() const {
  if (path_.isEmpty()) return FileKind::Missing;  // no home: nowhere to keep it
  // A link to a folder is a folder: many keep their data on another disk.
  int error = 0;
  const FileKind kind = KindAt(folder(), true, &error);
  if (kind == FileKind::Folder || kind == FileKind::Missing) return std::nullopt;
  // "Not a directory": a file stands in the path above it.
  if (kind == FileKind::Unknown)
    return error == ENOTDIR ? std::optional(FileKind::Regular) : std::nullopt;
  return kind;
}

SaveReadResult SavedGameFile::Read(const SaveChecks& checks, bool followLinks) const {
  // A pipe or a device in its place would block the start-up or never end;
  // a link is refused as the writer refuses it.
  const FileBytes file = ReadRegularFile(path_, kLargestSave, followLinks);
  if (!file.error.empty()) {
    SaveReadResult result;
    result.reason = InEnglish(file.failure);
    result.problem = {SaveProblem::Kind::Unreadable, {file.error, result.reason}};
    return result;
  }
  return ReadSavedGame(
      std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())),
      checks);
}

bool FromNewerVersion(const QByteArray& firstBytes) {
  const QByteArray format = QByteArray(kSaveFormat.data(), qsizetype(kSaveFormat.size())) + ' ';
  if (!firstBytes.startsWith(format)) return false;
  qsizetype end = format.size();
  while (end < firstBytes.size() && end < format.size() + 10 && firstBytes[end] >= '0' &&
         firstBytes[end] <= '9')
    ++end;
  if (end == format.size() || end >= firstBytes.size() ||
      (firstBytes[end] != '\n' && firstBytes[end] != '\r'))
    return false;
  bool ok = false;
  const long long version = firstBytes.mid(format.size(), end - format.size()).toLongLong(&ok);
  return ok && version > kSaveVersion;
}

bool SavedGameFile::IsFromNewerVersion() const {
  const FileBytes file = ReadRegularFile(path_, kLargestSave, false);
  return file.error.empty() && FromNewerVersion(file.bytes.left(64));
}

QString SavedGameFile::SetAside() const {
  QString target = path_ + QStringLiteral(".bad");
  for (int n = 2; KindAt(target, false) != FileKind::Missing; ++n)
    target = path_ + QStringLiteral(".bad.%1").arg(n);
  // rename() moves a link itself, never what it points to.
  return ::rename(NameForSystem(path_).constData(), NameForSystem(target).constData()) == 0
             ? target
             : QString();
}

int SavedGameFile::RemoveLeftovers() const {
  // SaveFileSafely names its temporary files ".<name>.<random>.tmp".
  const QByteArray prefix = "." + NameForSystem(FileNameOf(path_)) + ".";
  const QByteArray folderName = NameForSystem(folder());
  DIR* dir = ::opendir(folderName.constData());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (!name.startsWith(prefix) || !name.endsWith(".tmp") || name.size() <= prefix.size() + 4)
      continue;
    const QByteArray path = folderName + '/' + name;
    struct stat info {};
    // Only the game's own files: regular ones, never a link or a folder.
    if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::unlink(path.constData()) == 0)
      ++removed;
  }
  ::closedir(dir);
  return removed;
}

WriteResult SavedGameFile::Write(const std::string& text) {
  WriteResult result;
  result.path = Native(path_);
  // The data folder does not exist before the first save of a new player.
  MakeFolders(folder());
  if (const auto failure =
          SaveFileSafely(path_, QByteArray(text.data(), static_cast<qsizetype>(text.size())))) {
    result.ok = false;
    result.error = ForThePlayer(*failure);
  }
  return result;
}

void SavedGameFile::Remove() { ::unlink(NameForSystem(path_).constData()); }

}  // namespace tarnel
