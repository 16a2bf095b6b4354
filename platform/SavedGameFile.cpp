#include "platform/SavedGameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/Cp932.h"
#include "platform/FileChecks.h"
#include "platform/SafeSave.h"
#include "world/RandomSource.h"

namespace tarnel {

namespace {

// A late game with a long chronicle is well under a megabyte; anything far
// larger is not a save of this game and is not read into memory.
constexpr qint64 kLargestSave = 32 * 1024 * 1024;

std::string Native(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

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

QString SavedGameFile::DefaultPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(QString::fromLatin1(kSavedGameFileName));
}

// Anything at the path counts, a dangling link or a pipe too: Read says why
// it cannot be played, and it is moved aside rather than written over.
bool SavedGameFile::exists() const { return KindAt(path_, false) != FileKind::Missing; }

SaveReadResult SavedGameFile::Read(const SaveChecks& checks) const {
  // A pipe or a device in its place would block the start-up or never end.
  const FileBytes file = ReadRegularFile(path_, kLargestSave);
  if (!file.error.empty()) {
    SaveReadResult result;
    result.reason = file.error;
    return result;
  }
  return ReadSavedGame(
      std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())),
      checks);
}

QString SavedGameFile::SetAside() const {
  QString target = path_ + QStringLiteral(".bad");
  for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
    target = path_ + QStringLiteral(".bad.%1").arg(n);
  return QFile::rename(path_, target) ? target : QString();
}

WriteResult SavedGameFile::Write(const std::string& text) {
  WriteResult result;
  result.path = Native(path_);
  const QString folder = QFileInfo(path_).absolutePath();
  // The data folder does not exist before the first save of a new player.
  QDir().mkpath(folder);
  if (const auto failure =
          SaveFileSafely(path_, QByteArray(text.data(), static_cast<qsizetype>(text.size())))) {
    result.ok = false;
    result.error = *failure;
  }
  return result;
}

void SavedGameFile::Remove() { QFile::remove(path_); }

}  // namespace tarnel
