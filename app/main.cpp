// The game's entry: the splash, the lord selection, then the main window
// and its event loop until the game ends or the window is closed.

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QSessionManager>

#include <memory>
#include <optional>

#include "TarnelVersion.h"
#include "app/CommandLine.h"
#include "app/ThisCopy.h"
#include "game/Game.h"
#include "platform/BackgroundSaveStore.h"
#include "platform/DataPaths.h"
#include "platform/QtPlatform.h"
#include "platform/QuitSignals.h"
#include "platform/SavedGameFile.h"
#include "ui/Assets.h"
#include "ui/DocumentOpener.h"
#include "ui/Edition.h"
#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/Form3.h"
#include "ui/Form4.h"
#include "ui/Form5.h"
#include "ui/Pixels.h"
#include "ui/QtGameView.h"
#include "ui/SavedGameStart.h"
#include "ui/Style.h"
#include "world/RandomSource.h"

using namespace tarnel;
using namespace tarnel::ui;

namespace {

// The main window with the windows, the view and the game it owns. Each
// keeps its own share of the pictures; the loaded set is not kept.
struct GameWindows {
  explicit GameWindows(const LoadedAssets& assets)
      : form1(assets),
        view(form1, form3, form5),
        random(SeededRandom::SeedFromClock()),
        game(view, random, platform, assets.game) {
    game.SetWording(EditionWording());
    platform.SetEncoding(EditionWording().ExportEncoding());
    form2.SetGameIcon(assets.gameIcon);
    form3.SetGameIcon(assets.gameIcon);
    form5.SetGameIcon(assets.gameIcon);
    form1.Attach(&game);
  }

  Form1 form1;
  Form3 form3;
  Form5 form5;
  Form2 form2;
  QtGameView view;
  SeededRandom random;
  // Exports beside the program, or in the documents folder when installed.
  QtPlatform platform;
  Game game;
};

int ReportAssetError(const AssetError& error) {
  QMessageBox box(
      QMessageBox::Critical, QStringLiteral("Tarnel"),
      QCoreApplication::translate("main", "ゲームの画像を読み込めませんでした。\n%1\n%2")
          .arg(error.file, error.reason),
      QMessageBox::Ok);
  UsePlainButtons(box);
  box.exec();
  return 1;
}

// The edition asked for on the command line (and then remembered), else the
// one remembered, else the desktop's.
void ChooseEdition(const QString& asked) {
  Language language = LanguageOfDesktop(QLocale::system().uiLanguages());
  if (const auto remembered = RememberedLanguage()) language = *remembered;
  if (const auto chosen = LanguageFromCode(asked)) {
    language = *chosen;
    RememberLanguage(language);
  }
  if (language == Language::Japanese)
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  UseEdition(language);
}

// Names the program for --version and the system; says which copy it is.
void IntroduceProgram() {
  QCoreApplication::setApplicationName(QStringLiteral("tarnel"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TARNEL_VERSION));
  SetGameCopy(app::ThisCopy());
}

// A logout, a shutdown or Ctrl+C closes the main window as the player
// would, so the game is saved where its turn began.
void SaveWhenTheSessionEnds(GameWindows& windows) {
  OnQuitSignals([&windows] { windows.form1.close(); });
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &windows.form1,
                   [&windows](QSessionManager&) { windows.game.WriteSnapshot(); });
}

}  // namespace

int main(int argc, char** argv) {
  IntroduceProgram();
  QString askedLanguage;
  if (const auto exitCode = app::AnswerCommandLine(argc, argv, &askedLanguage)) return *exitCode;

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
  ChooseEdition(askedLanguage);

  // The splash shows first, with nothing read but its own two pictures; the
  // rest of the pictures and the other windows are made while it is on
  // screen, behind its two seconds.
  const QDir pictures = PicturesFolder();
  LoadedAssets assets;
  if (const auto error = LoadSplashAssets(pictures, assets)) return ReportAssetError(*error);
  Form4 form4;
  form4.SetGameIcon(assets.gameIcon);
  form4.SetTitlePicture(assets.title);

  SavedGameFile savedGame(SavedGameFile::DefaultPath());
  // Saves are handed to a thread of their own: the disk's flush is never felt.
  BackgroundSaveStore keeper(savedGame);
  std::unique_ptr<GameWindows> windows;
  std::optional<AssetError> loadError;
  form4.RunSplash([&] {
    loadError = LoadOtherAssets(pictures, assets);
    if (!loadError) windows = std::make_unique<GameWindows>(assets);
    assets = LoadedAssets();
  });
  if (loadError) return ReportAssetError(*loadError);

  if (!BeginGame(windows->game, windows->form2, savedGame, keeper, GameSaveChecks())) return 0;
  if (windows->game.ended() || windows->view.ending()) return 0;
  windows->form1.CentreOnScreen();
  windows->form1.show();
  SaveWhenTheSessionEnds(*windows);
  return app.exec();
}
