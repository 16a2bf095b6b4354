#include "ui/MainMenu.h"

#include <QCoreApplication>
#include <QMenu>

#include "ui/Form1.h"
#include "ui/Style.h"

namespace tarnel::ui {

void ShowMainMenu(Form1& window, QPoint at) {
  QMenu menu(&window);
  menu.setObjectName("MainMenu");
  menu.setFont(DefaultFont());
  menu.addAction(QCoreApplication::translate("MainMenu", "設定…"), &window, &Form1::settingsRequested);
  menu.addAction(QCoreApplication::translate("MainMenu", "戦況グラフ"), &window, &Form1::ToggleWarChartFromMenu);
  menu.addAction(QCoreApplication::translate("MainMenu", "説明書"), &window, &Form1::OpenManual);
  menu.addAction(QCoreApplication::translate("MainMenu", "記録を見る…"), &window,
                 &Form1::replaysRequested);
  menu.exec(at);
}

}  // namespace tarnel::ui
