/*
 * Holds which copy this program is, Built until SetGameCopy changes it, and derives the data
 * folder from that and the program's folder.
 */
#include "platform/DataPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace tarnel {

namespace {

GameCopy thisCopy = GameCopy::Built;

QString ProgramFolder() {
  // Without an application the folder is empty, and QDir takes an empty folder as the current
  // directory.
  return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

}  // namespace

void SetGameCopy(GameCopy copy) { thisCopy = copy; }

GameCopy ThisGameCopy() { return thisCopy; }

QString InstalledDataFromProgram() { return QStringLiteral(TARNEL_DATA_FROM_PROGRAM); }

QString DataFolder(GameCopy copy, const QString& programFolder) {
  const QString relative =
      copy == GameCopy::Installed ? InstalledDataFromProgram() : QStringLiteral(".");
  // cleanPath folds the dots: programFolder /usr/bin with ../share/games/tarnel gives
  // /usr/share/games/tarnel.
  return QDir::cleanPath(QDir(programFolder).filePath(relative));
}

QString DataFolder() { return DataFolder(thisCopy, ProgramFolder()); }

QString DataFile(const QString& relative) {
  return QDir::cleanPath(QDir(DataFolder()).filePath(relative));
}

}  // namespace tarnel
