#pragma once
// Opens a page that comes with the game in the user's default viewer: no
// shell, no waiting, no check whether the viewer managed.

#include <QDir>
#include <QString>

namespace tarnel::ui {

// The folder the program file lies in.
QDir ProgramFolder();

// A page that comes with the game (vorak.htm, kelto.htm) in the game's data
// folder: beside the build copy, in the installed data folder when installed.
QString PageFile(const QString& name);

// Hands the local file to the desktop's opener and returns at once.
void OpenDocument(const QString& path);

}  // namespace tarnel::ui
