#include "ui/DocumentOpener.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "platform/DataPaths.h"
#include "platform/FileChecks.h"

namespace tarnel::ui {

QDir ProgramFolder() { return QDir(QCoreApplication::applicationDirPath()); }

QString PageFile(const QString& name) {
  const QString found = FindDataFile(name);
  return found.isEmpty() ? ProgramFolder().filePath(name) : found;
}

std::optional<QString> PageRefusal(const QString& path) {
  const FileKind kind = KindAt(path, true);
  if (kind == FileKind::Regular || kind == FileKind::Missing) return std::nullopt;
  return QStringLiteral("通常のファイルではありません（%1）。")
      .arg(QString::fromStdString(KindName(kind)));
}

void OpenDocument(const QString& path) {
  if (const auto refusal = PageRefusal(path)) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tarnel"),
                                QStringLiteral("ページを開けません。\n%1\n%2").arg(*refusal, path),
                                QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);  // the game goes on meanwhile
    box->show();
    return;
  }
  // A file URL, never a command line: nothing in the name reaches a shell.
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace tarnel::ui
