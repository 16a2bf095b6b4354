#pragma once
// Opens a page that comes with the game in the user's default viewer: no
// shell, no waiting for the viewer. When the page cannot be opened (it is
// missing, no opener or browser is installed, the opener has no handler for
// it) the caller hears why, so the player is told instead of left guessing.

#include <QDir>
#include <QString>

#include <functional>
#include <optional>

namespace tarnel::ui {

// The page the current edition opens for a page that comes with the game,
// by its Japanese name ("vorak.htm", "kelto.htm"), in folder (the game's
// data folder: beside the build copy, the installed one when installed).
// The English edition opens its own page; should that be missing while the
// Japanese one is there, the Japanese one, with the English page's path in
// missing so that the player can be told.
struct ChosenPage {
  QString path;
  QString missing;  // empty: the edition's own page
};
ChosenPage ChoosePage(const QDir& folder, const QString& name);

// Why a page did not open, in a short Japanese sentence for the message
// window. Called on the event thread: at once, or when the opener has given up.
using OpenFailed = std::function<void(const QString& reason)>;
// Why a page must not be handed to the viewer: something that is not a
// regular file (a FIFO would block the viewer, a device never ends). A
// missing page is told apart, as ページのファイルがありません.
std::optional<QString> PageRefusal(const QString& path);

// How a page is opened; the game uses OpenDocument, tests record instead.
using DocumentOpenerFn = std::function<void(const QString& path, OpenFailed failed)>;

// Hands the local file to xdg-open, or to Qt's own search for a browser
// where xdg-open is not installed, and returns at once.
void OpenDocument(const QString& path, OpenFailed failed);

// The same with a given opener program, which is run with the page's file
// URL as its one argument and reports by its exit code as xdg-open does.
void OpenDocumentWith(const QString& opener, const QString& path, OpenFailed failed);

// The sentence for an opener's exit code (xdg-open's: 2 no such file,
// 3 no program for it, 4 the program failed).
QString OpenerFailureReason(int exitCode);

}  // namespace tarnel::ui
