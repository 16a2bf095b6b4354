// The game's entry: the splash, the lord selection, then the main window
// and its event loop until the game ends or the window is closed.

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSessionManager>
#include <QTranslator>

#include <memory>
#include <optional>

#include "TarnelVersion.h"
#include "app/CommandLine.h"
#include "app/ThisCopy.h"
#include "platform/BackgroundSaveStore.h"
#include "platform/DataPaths.h"
#include "platform/QtPlatform.h"
#include "platform/QuitSignals.h"
#include "platform/SavedGameFile.h"
#include "ui/Assets.h"
#include "ui/DocumentOpener.h"
#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/Form3.h"
#include "ui/Form4.h"
#include "ui/Form5.h"
#include "ui/Pixels.h"
#include "ui/QtGameView.h"
#include "ui/SavedGameStart.h"
#include "ui/Style.h"
#include "ui/WindowReplay.h"
#include "platform/ReplayFolder.h"
#include "game/Game.h"
#include "world/RandomSource.h"

using namespace tarnel;
using namespace tarnel::ui;

namespace {

// The main window with the windows, the view and the game it owns. Each
// keeps its own share of the pictures; the loaded set is not kept. A
// replay stands between the game and its view, and writes no files.
struct GameWindows {
  GameWindows(const LoadedAssets& assets, std::optional<GameRecord> record)
      : form1(assets),
        view(form1, form3, form5),
        random(SeededRandom::SeedFromClock()),
        replay(record ? std::make_unique<WindowReplay>(view, form1, form3, form5,
                                                       std::move(*record))
                      : nullptr),
        game(replay ? static_cast<GameView&>(*replay) : view, random,
             replay ? static_cast<Platform&>(replayPlatform) : platform, assets.game) {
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
  ReplayPlatform replayPlatform;
  std::unique_ptr<WindowReplay> replay;
  Game game;
};

int ReportAssetError(const AssetError& error) {
  QMessageBox box(
      QMessageBox::Critical, QStringLiteral("Tarnel"),
      QStringLiteral("ゲームの画像を読み込めませんでした。\n%1\n%2").arg(error.file, error.reason),
      QMessageBox::Ok);
  UsePlainButtons(box);
  box.exec();
  return 1;
}

// Names the program for --version and the system; says which copy it is.
void IntroduceProgram() {
  QCoreApplication::setApplicationName(QStringLiteral("tarnel"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TARNEL_VERSION));
  SetGameCopy(app::ThisCopy());
}

// The record --replay names, or the reason it cannot be played, told in a
// box like the game's others; exit code 2 then.
std::optional<GameRecord> LoadReplay(const QString& path) {
  LoadedRecord loaded = LoadRecordFile(path, GameSaveChecks());
  if (loaded.record) return std::move(loaded.record);
  QString text = QStringLiteral("記録を読み込めませんでした。\n") + QDir::toNativeSeparators(path) +
                 QStringLiteral("\n");
  if (loaded.line > 0) text += QStringLiteral("%1 行目：").arg(loaded.line);
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Tarnel"),
                  text + QString::fromStdString(loaded.reason), QMessageBox::Ok);
  box.setObjectName("UnreadableRecord");
  UsePlainButtons(box);
  box.exec();
  return std::nullopt;
}

// The replay runs in the main window; when its record is over and the game
// waits for the player, the player is told and the replay ends.
int RunReplay(QApplication& app, GameWindows& windows) {
  QObject::connect(windows.replay.get(), &WindowReplay::recordPlayed, &windows.form1, [&windows] {
    windows.view.ShowMessage("記録はここまでです。", 0, Picture(), false);
    windows.form1.close();
  });
  if (!windows.replay->Start(windows.game, windows.random)) return 2;
  if (windows.game.ended() || windows.view.ending()) return 0;
  windows.form1.CentreOnScreen();
  windows.form1.show();
  OnQuitSignals([&windows] { windows.form1.close(); });
  return app.exec();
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
  QString replayFile;
  if (const auto exitCode = app::AnswerCommandLine(argc, argv, &replayFile)) return *exitCode;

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

  // The splash shows first, with nothing read but its own two pictures; the
  // rest of the pictures and the other windows are made while it is on
  // screen, behind its two seconds.
  const QDir pictures = PicturesFolder();
  LoadedAssets assets;
  if (const auto error = LoadSplashAssets(pictures, assets)) return ReportAssetError(*error);
  Form4 form4;
  form4.SetGameIcon(assets.gameIcon);
  form4.SetTitlePicture(assets.title);

  std::optional<GameRecord> record;
  if (!replayFile.isEmpty() && !(record = LoadReplay(replayFile))) return 2;

  SavedGameFile savedGame(SavedGameFile::DefaultPath());
  ReplayFolder replays(ReplayFolder::DefaultPath());
  // Saves are handed to a thread of their own: the disk's flush is never felt.
  BackgroundSaveStore keeper(savedGame);
  std::unique_ptr<GameWindows> windows;
  std::optional<AssetError> loadError;
  form4.RunSplash([&] {
    loadError = LoadOtherAssets(pictures, assets);
    if (!loadError) windows = std::make_unique<GameWindows>(assets, std::move(record));
    assets = LoadedAssets();
  });
  if (loadError) return ReportAssetError(*loadError);

  // A replay never touches the saved game and keeps no replay of its own.
  if (windows->replay) return RunReplay(app, *windows);
  windows->game.KeepReplaysIn(&replays);
  if (!BeginGame(windows->game, windows->form2, savedGame, keeper, GameSaveChecks(), &replays))
    return 0;
  if (windows->game.ended() || windows->view.ending()) return 0;
  windows->form1.CentreOnScreen();
  windows->form1.show();
  SaveWhenTheSessionEnds(*windows);
  return app.exec();
}
