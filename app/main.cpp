// The game's entry: the splash, the lord selection, then the main window
// and its event loop until the game ends or the window is closed.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "platform/QtPlatform.h"
#include "ui/Assets.h"
#include "ui/DocumentOpener.h"
#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/Form3.h"
#include "ui/Form4.h"
#include "ui/Form5.h"
#include "ui/Pixels.h"
#include "ui/QtGameView.h"
#include "ui/Style.h"
#include "world/Game.h"
#include "world/RandomSource.h"

using namespace tarnel;
using namespace tarnel::ui;

int main(int argc, char** argv) {
  // Exact fractional scaling: at 150 % the 700×460 window is 1050×690, not
  // rounded up to 200 %; text is drawn at the screen's resolution and the
  // pixel art is scaled nearest-neighbour, so nothing blurs.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication app(argc, argv);
  // Ties the windows to the menu entry (its icon and name on Wayland docks).
  QGuiApplication::setDesktopFileName(QStringLiteral("soft.kelto.Tarnel"));
  // The program ends where the game decides, never because a window hid.
  app.setQuitOnLastWindowClosed(false);
  RegisterFontSubstitutions();
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  // The system message boxes answer in Japanese too (はい, いいえ).
  QTranslator qtJapanese;
  if (qtJapanese.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&qtJapanese);

  LoadedAssets assets;
  if (const auto error = LoadAssets(PicturesFolder(), assets)) {
    QMessageBox::critical(nullptr, QStringLiteral("Tarnel"),
                          QStringLiteral("ゲームの画像を読み込めませんでした。\n%1\n%2")
                              .arg(error->file, error->reason));
    return 1;
  }

  Form1 form1(assets);
  Form3 form3;
  Form4 form4;
  Form5 form5;
  Form2 form2;
  form2.SetGameIcon(assets.gameIcon);
  form3.SetGameIcon(assets.gameIcon);
  form4.SetGameIcon(assets.gameIcon);
  form4.SetTitlePicture(assets.title);
  form5.SetGameIcon(assets.gameIcon);

  QtGameView view(form1, form3, form5);
  SeededRandom random(SeededRandom::SeedFromClock());
  // Exports beside the program, or in the documents folder when installed.
  QtPlatform platform;
  Game game(view, random, platform, assets.game);
  form1.Attach(&game);

  form4.RunSplash();
  const int selection = form2.Select({ToQImage(assets.game.rosterPortraits[1]),
                                      ToQImage(assets.game.rosterPortraits[2]),
                                      ToQImage(assets.game.rosterPortraits[3])});
  if (selection == Form2::kQuit) return 0;

  game.Start(selection);
  if (game.ended() || view.ending()) return 0;
  form1.CentreOnScreen();
  form1.show();
  return app.exec();
}
