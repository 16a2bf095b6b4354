/*
 * Supplies the local clock, to the minute, and writes export files into folder_, each line encoded
 * as windows-31j and ended with CR LF.
 */
#include "ui/LocalPlatform.h"

#include <QDateTime>
#include <QSaveFile>
#include <QStringEncoder>

namespace tarnel::ui {

LocalPlatform::LocalPlatform(QDir folder) : folder_(std::move(folder)) {}

LocalDateTime LocalPlatform::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  return {now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
          now.time().minute()};
}

WriteResult LocalPlatform::WriteTextFile(const std::string& fileName,
                                         const std::vector<std::string>& lines) {
  WriteResult result;
  const QString path = folder_.filePath(QString::fromStdString(fileName));
  // The path is reported whether or not the write succeeds.
  result.path = path.toStdString();
  QStringEncoder encoder("windows-31j");
  QByteArray bytes;
  for (const std::string& line : lines) {
    bytes += encoder.encode(QString::fromStdString(line));
    bytes += "\r\n";
  }
  // Written whole or not at all: a failed save never leaves half a file.
  QSaveFile file(path);
  // A failed open, a short write or a failed commit marks the result failed with the file's error
  // text.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    result.ok = false;
    result.error = file.errorString().toStdString();
  }
  return result;
}

}  // namespace tarnel::ui
