/*
 * Shows a modal message box, titled Tarnel, with one plain OK button, named for lookup.
 */
#include "ui/SystemBox.h"

#include "ui/Style.h"

namespace tarnel::ui {

void ShowSystemBox(QMessageBox::Icon icon, const QString& text, const char* name) {
  QMessageBox box(icon, QStringLiteral("Tarnel"), text, QMessageBox::Ok);
  box.setObjectName(name);
  UsePlainButtons(box);
  box.exec();
}

}  // namespace tarnel::ui
