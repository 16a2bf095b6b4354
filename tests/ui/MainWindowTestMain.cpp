// The one main of the window tests: a QApplication with the game's font
// substitutions and Japanese locale, as the program has them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "ui/Style.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tarnel::ui::RegisterFontSubstitutions();
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
