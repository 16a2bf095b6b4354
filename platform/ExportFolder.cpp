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

namespace {

const QString kNoHome = QStringLiteral("HOME が空で、保存先が決まりません。");

// An empty HOME makes the home folder the root, and its documents folder a
// new folder right under the root: nobody's folders, neither is made or
// written into.
QString RefuseDocumentsFolder(const QString& documents) {
  if (qEnvironmentVariableIsEmpty("HOME") || QDir(documents).isRoot()) return kNoHome;
  if (!QFileInfo::exists(documents) && QDir(QFileInfo(documents).absolutePath()).isRoot())
    return QStringLiteral("ルートの直下には保存先を作りません。");
  return {};
}

}  // namespace

ExportFolder ChooseExportFolder(GameCopy copy, const QString& programFolder,
                                const QString& documentsFolder) {
  if (copy == GameCopy::Built && !programFolder.isEmpty() && CanCreateFilesIn(programFolder))
    return {QDir::cleanPath(programFolder), false, {}};
  const QString documents =
      QDir::cleanPath(documentsFolder.isEmpty() ? QDir::homePath() : documentsFolder);
  if (const QString refusal = RefuseDocumentsFolder(documents); !refusal.isEmpty())
    return {documents, true, refusal};
  QDir().mkpath(documents);
  return {documents, true, {}};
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
