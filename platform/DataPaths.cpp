#include "platform/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarnel {

namespace {

void AddOnce(QStringList& folders, const QString& folder) {
  const QString clean = QDir::cleanPath(folder);
  if (!clean.isEmpty() && !folders.contains(clean)) folders << clean;
}

}  // namespace

QStringList DataFolders(const QString& programFolder) {
  QStringList folders;
  if (!programFolder.isEmpty()) {
    AddOnce(folders, programFolder);
    // The GNU layout: <prefix>/bin/tarnel reads <prefix>/share/tarnel.
    AddOnce(folders, QDir(programFolder).filePath(QStringLiteral("../share/tarnel")));
  }
  for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation))
    AddOnce(folders, base);
  for (const QString& base :
       QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    AddOnce(folders, QDir(base).filePath(QStringLiteral("tarnel")));
  return folders;
}

QStringList DataFolders() {
  return DataFolders(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                  : QString());
}

QString FindDataFile(const QString& relative, const QStringList& folders) {
  for (const QString& folder : folders) {
    const QString candidate = QDir(folder).filePath(relative);
    if (QFileInfo::exists(candidate)) return QDir::cleanPath(candidate);
  }
  return {};
}

QString FindDataFile(const QString& relative) { return FindDataFile(relative, DataFolders()); }

}  // namespace tarnel
