#pragma once
// Opens a page that comes with the game in the user's default viewer: no
// shell, no waiting, no check whether the viewer managed.

#include <QDir>
#include <QString>

#include <optional>

namespace tarnel::ui {

// The folder the program file lies in.
QDir ProgramFolder();

// A page that comes with the game (vorak.htm, kelto.htm): beside the program,
// or in share/tarnel when installed; the program's folder when not found.
QString PageFile(const QString& name);

// Why a page must not be handed to the viewer: something that is not a
// regular file (a FIFO would block the viewer, a device never ends). A
// missing page is no reason: the viewer says so itself.
std::optional<QString> PageRefusal(const QString& path);

// Hands the local file to the desktop's opener and returns at once; a page
// refused is not handed on, and a message that does not wait says why.
void OpenDocument(const QString& path);

}  // namespace tarnel::ui
