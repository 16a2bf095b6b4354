#include "platform/ExportFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/FileChecks.h"
#include "platform/SystemNames.h"

namespace tarnel {

bool CanCreateFilesIn(const QString& folder) {
  if (!QFileInfo(folder).isDir()) return false;
  // Only trying tells the truth about read-only mounts and ACLs.
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tarnel-write-test-XXXXXX")));
  return probe.open();
}

namespace {

QString ExportText(const char* text) { return QCoreApplication::translate("ExportFolder", text); }

QString NoHomeText() {
  return ExportText(QT_TRANSLATE_NOOP("ExportFolder", "HOME が空で、保存先が決まりません。"));
}

// An empty HOME makes the home folder the root, and its documents folder a
// new folder right under the root: nobody's folders, neither is made or
// written into.
QString RefuseDocumentsFolder(const QString& documents) {
  if (qEnvironmentVariableIsEmpty("HOME") || QDir(documents).isRoot()) return NoHomeText();
  if (KindAt(documents, true) == FileKind::Missing &&
      QDir(QFileInfo(documents).absolutePath()).isRoot())
    return ExportText(QT_TRANSLATE_NOOP("ExportFolder", "ルートの直下には保存先を作りません。"));
  return {};
}

}  // namespace

ExportFolder ChooseExportFolder(GameCopy copy, const QString& programFolder,
                                const QString& documentsFolder) {
  if (copy == GameCopy::Built && !programFolder.isEmpty() && CanCreateFilesIn(programFolder))
    return {QDir::cleanPath(programFolder), false, {}};
  const QString documents =
      QDir::cleanPath(documentsFolder.isEmpty() ? HomeFolder() : documentsFolder);
  if (const QString refusal = RefuseDocumentsFolder(documents); !refusal.isEmpty())
    return {documents, true, refusal};
  MakeFolders(documents);
  return {documents, true, {}};
}

ExportFolder ChooseExportFolder() {
  const QString program =
      QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
  return ChooseExportFolder(ThisGameCopy(), program, UserDocumentsFolder());
}

QString ExportFolderNotice(const QString& folder) {
  return QCoreApplication::translate(
             "ExportFolder",
             "ゲームのフォルダーには書き込めないため、ファイルは次のフォルダーに保存しました。\r\n") +
         ShownName(folder);
}

}  // namespace tarnel
