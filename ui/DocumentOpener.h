#pragma once
// Opens a page that comes with the game in the user's default viewer: no
// shell, no waiting, no check whether the viewer managed.

#include <QDir>
#include <QString>

namespace tarnel::ui {

// The folder the program file lies in, where its pages and exports go.
QDir ProgramFolder();

// Hands the local file to the desktop's opener and returns at once.
void OpenDocument(const QString& path);

}  // namespace tarnel::ui
