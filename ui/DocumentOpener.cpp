#include "ui/DocumentOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/FileChecks.h"
#include "ui/Edition.h"

namespace tarnel::ui {

namespace {

QString NoFile() {
  return QCoreApplication::translate("DocumentOpener", "ページのファイルがありません。");
}
QString NoProgram() {
  return QCoreApplication::translate("DocumentOpener", "開くプログラムが見つかりません。");
}

// A missing page, or one that is no regular file, is not handed on.
bool Refused(const QString& path, const OpenFailed& failed) {
  if (!QFileInfo::exists(path)) {
    failed(NoFile());
    return true;
  }
  if (const auto refusal = PageRefusal(path)) {
    failed(*refusal);
    return true;
  }
  return false;
}

}  // namespace

std::optional<QString> PageRefusal(const QString& path) {
  const FileKind kind = KindAt(path, true);
  if (kind == FileKind::Regular || kind == FileKind::Missing) return std::nullopt;
  return QCoreApplication::translate("DocumentOpener", "通常のファイルではありません（%1）。")
      .arg(QString::fromStdString(KindName(kind)));
}

ChosenPage ChoosePage(const QDir& folder, const QString& name) {
  const QString own = QDir::cleanPath(folder.filePath(EditionFileName(name)));
  const QString japanese = QDir::cleanPath(folder.filePath(name));
  // A page that is there but is no regular file is refused by the opener, as
  // in Japanese; only a page that is not there at all falls back.
  if (own == japanese || KindAt(own, false) != FileKind::Missing ||
      KindAt(japanese, true) != FileKind::Regular)
    return {own, {}};
  return {japanese, own};
}

QString OpenerFailureReason(int exitCode) {
  switch (exitCode) {
    case 2: return NoFile();
    case 3: return NoProgram();
    case 4: return QCoreApplication::translate("DocumentOpener", "開くプログラムが失敗しました。");
    default:
      return QCoreApplication::translate("DocumentOpener", "開くプログラムが失敗しました（%1）。")
          .arg(exitCode);
  }
}

void OpenDocument(const QString& path, OpenFailed failed) {
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!xdgOpen.isEmpty()) {
    OpenDocumentWith(xdgOpen, path, std::move(failed));
    return;
  }
  if (Refused(path, failed)) return;
  // Without xdg-open Qt looks for a browser itself ($BROWSER, then the usual
  // ones) and says only whether it found one to start.
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) failed(NoProgram());
}

void OpenDocumentWith(const QString& opener, const QString& path, OpenFailed failed) {
  if (Refused(path, failed)) return;
  // A file URL as the one argument, never a command line: nothing in the
  // name reaches a shell. The opener may run as long as the browser it
  // starts; the game does not wait for it, it only hears how it ended.
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process,
                   [process, failed](int exitCode, QProcess::ExitStatus status) {
                     if (status != QProcess::NormalExit || exitCode != 0)
                       failed(OpenerFailureReason(status == QProcess::NormalExit ? exitCode : 4));
                     process->deleteLater();
                   });
  QObject::connect(
      process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;  // finished() reports the rest
        failed(QCoreApplication::translate("DocumentOpener", "開くプログラムを起動できません。"));
        process->deleteLater();
      });
  process->start(opener, {QUrl::fromLocalFile(path).toString()});
}

}  // namespace tarnel::ui
