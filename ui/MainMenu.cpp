#include "ui/MainMenu.h"

#include <QCoreApplication>
#include <QMenu>

#include "ui/MainWindow.h"
#include "ui/Style.h"

namespace tarnel::ui {

void ShowMainMenu(MainWindow& window, QPoint at) {
  QMenu menu(&window);
  menu.setObjectName("MainMenu");
  menu.setFont(DefaultFont());
  // A menu is a window of its own; a task bar or window list names it so.
  menu.setWindowTitle(QCoreApplication::translate("MainMenu", "Tarnel - メニュー"));
  menu.addAction(QCoreApplication::translate("MainMenu", "設定…"), &window,
                 &MainWindow::settingsRequested);
  menu.addAction(QCoreApplication::translate("MainMenu", "戦況グラフ"), &window,
                 &MainWindow::ToggleWarChartFromMenu);
  menu.addAction(QCoreApplication::translate("MainMenu", "説明書"), &window,
                 &MainWindow::OpenManual);
  menu.addAction(QCoreApplication::translate("MainMenu", "記録を見る…"), &window,
                 &MainWindow::replaysRequested);
  menu.exec(at);
}

}  // namespace tarnel::ui
