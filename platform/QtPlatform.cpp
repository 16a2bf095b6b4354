#include "platform/QtPlatform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Cp932.h"
#include "platform/SafeSave.h"

namespace tarnel {

namespace {

// What the player is told: one short Japanese sentence that fits the
// message window beside the path (the system's own wording is English).
std::string OpenFailure(const QString& folder) {
  const QFileInfo info(folder);
  if (!info.isDir()) return "保存先のフォルダーがありません。";
  if (!info.isWritable()) return "保存先のフォルダーに書き込む権限がありません。";
  return "ファイルを作成できません（書き込み禁止かディスクの空き不足です）。";
}

const char* const kWriteFailure = "最後まで書き込めませんでした（ディスクの空き不足など）。";

// A device or pipe is written through; replacing it with a regular file
// would be wrong, and there is no older content to keep.
bool WriteThrough(const QString& path, const QString& folder, const QByteArray& bytes,
                  WriteResult& result) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    result.error = OpenFailure(folder);
    return false;
  }
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    result.error = kWriteFailure;
    return false;
  }
  file.close();
  if (file.error() != QFileDevice::NoError) {
    result.error = kWriteFailure;
    return false;
  }
  return true;
}

}  // namespace

QtPlatform::QtPlatform(QString folder) : folder_(std::move(folder)) {}

ExportFolder QtPlatform::exportFolder() const {
  if (!folder_.isEmpty()) return {folder_, false};
  if (QCoreApplication::instance()) return ChooseExportFolder();
  return {QDir::currentPath(), false};
}

QString QtPlatform::folder() const { return exportFolder().path; }

LocalDateTime QtPlatform::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute()};
}

WriteResult QtPlatform::WriteTextFile(const std::string& fileName,
                                      const std::vector<std::string>& lines) {
  const ExportFolder target = exportFolder();
  const QString folderPath = target.path;
  const QString path = QDir(folderPath).filePath(QString::fromStdString(fileName));
  WriteResult result;
  result.path = QDir::toNativeSeparators(path).toStdString();

  const EncodedText encoded = EncodeCp932Lines(lines);
  if (!encoded.error.empty()) {
    result.ok = false;
    result.error = encoded.error;
    return result;
  }
  const QFileInfo existing(path);
  if (existing.isDir()) {
    result.ok = false;
    result.error = "同じ名前のフォルダーがあるため、ファイルを作成できません。";
    return result;
  }
  const bool special = existing.exists() && !existing.isFile();
  if (special) {
    result.ok = WriteThrough(path, folderPath, encoded.bytes, result);
  } else if (const auto failure = SaveFileSafely(path, encoded.bytes)) {
    result.ok = false;
    result.error = *failure;
  }
  if (result.ok && target.elsewhere && !toldWhereExportsGo_) {
    result.notice = ExportFolderNotice(folderPath).toStdString();
    toldWhereExportsGo_ = true;
  }
  return result;
}

}  // namespace tarnel
