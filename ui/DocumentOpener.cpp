#include "ui/DocumentOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "platform/DataPaths.h"

namespace tarnel::ui {

QDir ProgramFolder() { return QDir(QCoreApplication::applicationDirPath()); }

QString PageFile(const QString& name) { return DataFile(name); }

void OpenDocument(const QString& path) {
  // A file URL, never a command line: nothing in the name reaches a shell.
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace tarnel::ui
