// tarnel-bare-window: the least a Qt Widgets program of ours can be. One
// empty window of the main window's client size, shown, and the event loop.
// Start-up time and memory of the game are measured against it.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Tarnel"));
  window.setFixedSize(700, 460);  // the main window's client area
  window.show();
  return app.exec();
}
