#include "platform/ExportFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace tarnel {

bool CanCreateFilesIn(const QString& folder) {
  if (!QFileInfo(folder).isDir()) return false;
  // Only trying tells the truth about read-only mounts and ACLs.
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tarnel-write-test-XXXXXX")));
  return probe.open();
}

ExportFolder ChooseExportFolder(GameCopy copy, const QString& programFolder,
                                const QString& documentsFolder) {
  if (copy == GameCopy::Built && !programFolder.isEmpty() && CanCreateFilesIn(programFolder))
    return {QDir::cleanPath(programFolder), false};
  const QString documents =
      QDir::cleanPath(documentsFolder.isEmpty() ? QDir::homePath() : documentsFolder);
  QDir().mkpath(documents);
  return {documents, true};
}

ExportFolder ChooseExportFolder() {
  const QString program =
      QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
  return ChooseExportFolder(ThisGameCopy(), program,
                            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString ExportFolderNotice(const QString& folder) {
  return QStringLiteral("ゲームのフォルダーには書き込めないため、ファイルは次のフォルダーに保存しました。\r\n") +
         QDir::toNativeSeparators(folder);
}

}  // namespace tarnel
