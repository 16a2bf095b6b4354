#include "platform/SafeSave.h"

#include <QFileInfo>
#include <QSaveFile>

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

}  // namespace

std::optional<std::string> SaveFileSafely(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return OpenFailure(QFileInfo(path).absolutePath());
  // write() only fills Qt's buffer, and commit() does not report a failed
  // flush of it: a full disk would otherwise leave an empty file in place
  // of the old one. Every step is checked, and any failure keeps the old file.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    file.cancelWriting();
    return kWriteFailure;
  }
  if (!file.commit()) return kWriteFailure;
  return std::nullopt;
}

}  // namespace tarnel
