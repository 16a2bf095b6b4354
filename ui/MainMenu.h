#pragma once
// The main window's context menu (a right click on its background or title
// area; a right click on a province stays the province report). Every entry
// is one line in ShowMainMenu.

#include <QPoint>

namespace tarnel::ui {

class MainWindow;

// Shows the menu at `at` (global) and runs the chosen entry; returns when
// the menu has closed.
void ShowMainMenu(MainWindow& window, QPoint at);

}  // namespace tarnel::ui
