/*
 * Writes the game's text files into the export folder. Each write encodes the lines in the chosen
 * encoding, stops when the folder choice carries a refusal, and hands the bytes to SaveFileSafely.
 * When the files went somewhere other than the program's folder, the player is told once where
 * they are.
 */
#include "platform/QtPlatform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include "platform/Cp932.h"
#include "platform/SafeSave.h"
#include "platform/SystemNames.h"

namespace tarnel {

QtPlatform::QtPlatform(QString folder) : folder_(std::move(folder)) {}

ExportFolder QtPlatform::exportFolder() const {
  // A folder given to the constructor wins and never counts as elsewhere, so no notice follows.
  if (!folder_.isEmpty()) return {folder_, false, {}};
  if (QCoreApplication::instance()) return ChooseExportFolder();
  // Without a QCoreApplication the files go to the current directory.
  return {QDir::currentPath(), false, {}};
}

QString QtPlatform::folder() const { return exportFolder().path; }

LocalDateTime QtPlatform::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  // Local time, to the minute; seconds are dropped.
  return {d.year(), d.month(), d.day(), t.hour(), t.minute()};
}

WriteResult QtPlatform::WriteTextFile(const std::string& fileName,
                                      const std::vector<std::string>& lines) {
  const ExportFolder target = exportFolder();
  const QString folderPath = target.path;
  const QString path = folderPath + QLatin1Char('/') + QString::fromStdString(fileName);
  WriteResult result;
  result.path = ShownName(path).toStdString();

  const EncodedText encoded =
      encoding_ == FileEncoding::Utf8 ? EncodeUtf8Lines(lines) : EncodeCp932Lines(lines);
  // An encoding error is reported before a refusal, and neither one touches the disk.
  if (!encoded.error.empty()) {
    result.ok = false;
    result.error = encoded.error;
    return result;
  }
  if (!target.refusal.isEmpty()) {
    result.ok = false;
    result.error = target.refusal.toStdString();
    return result;
  }
  // Only a regular file or nothing is replaced; a device, a FIFO or a link in
  // its place is refused with the reason.
  if (const auto failure = SaveFileSafely(path, encoded.bytes)) {
    result.ok = false;
    result.error = ForThePlayer(*failure);
  }
  // The notice is given once per QtPlatform, after the first successful write elsewhere.
  if (result.ok && target.elsewhere && !toldWhereExportsGo_) {
    result.notice = ExportFolderNotice(folderPath).toStdString();
    toldWhereExportsGo_ = true;
  }
  return result;
}

}  // namespace tarnel
