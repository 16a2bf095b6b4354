#pragma once
// A system message box with one OK button, titled "Tarnel" and named for
// the tests and the screen readers, with plain buttons like the game's own
// windows. It returns when the player has closed it.

#include <QMessageBox>
#include <QString>

namespace tarnel::ui {

void ShowSystemBox(QMessageBox::Icon icon, const QString& text, const char* name);

}  // namespace tarnel::ui
