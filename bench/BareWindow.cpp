// tarnel-bare-window: the least a Qt Widgets program of ours can be. One
// empty window of the main window's client size, shown, and the event loop.
// Start-up time and memory of the game are measured against it.
//
// With --text the window also shows one line in the Japanese Gothic font the
// game's windows use: the floor of any window with text, which the empty
// one never pays for (fontconfig, the font file, the shaping libraries).

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Tarnel"));
  window.setFixedSize(700, 460);  // the main window's client area
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
    auto* label = new QLabel(QStringLiteral("kelto soft♪ 曹操"), &window);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    label->setFont(font);
  }
  window.show();
  return app.exec();
}
