// The game's entry: the splash, the lord selection, then the main window
// and its event loop until the game ends or the window is closed.

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>

#include <future>
#include <memory>
#include <optional>

#include "TarnelVersion.h"
#include "app/CommandLine.h"
#include "app/OneCopy.h"
#include "app/ThisCopy.h"
#include "game/Game.h"
#include "game/Replay.h"
#include "platform/BackgroundSaveStore.h"
#include "platform/DataPaths.h"
#include "platform/QtPlatform.h"
#include "platform/QuitSignals.h"
#include "platform/ReplayFolder.h"
#include "platform/SavedGameFile.h"
#include "platform/Settings.h"
#include "platform/SystemNames.h"
#include "ui/Assets.h"
#include "ui/CloseAfterModals.h"
#include "ui/DocumentOpener.h"
#include "ui/Edition.h"
#include "ui/LordSelection.h"
#include "ui/MainWindow.h"
#include "ui/MessageWindow.h"
#include "ui/ModalWindow.h"
#include "ui/Pace.h"
#include "ui/Palette.h"
#include "ui/PersonChooser.h"
#include "ui/Pixels.h"
#include "ui/PlayOn.h"
#include "ui/QtGameView.h"
#include "ui/ReplayList.h"
#include "ui/Restart.h"
#include "ui/SaveFailureNotices.h"
#include "ui/SaveTexts.h"
#include "ui/SavedGameStart.h"
#include "ui/SettingsControl.h"
#include "ui/Splash.h"
#include "ui/StartUpZoom.h"
#include "ui/Style.h"
#include "ui/SystemBox.h"
#include "ui/WindowReplay.h"
#include "world/RandomSource.h"

using namespace tarnel;
using namespace tarnel::ui;

namespace {

// The main window with the windows, the view and the game it owns. Each
// keeps its own share of the pictures; the loaded set is not kept. A
// replay stands between the game and its view, and writes no files.
struct GameWindows {
  GameWindows(const LoadedAssets& assets, std::optional<GameRecord> record)
      : mainWindow(assets),
        view(mainWindow, personChooser, messageWindow),
        random(SeededRandom::SeedFromClock()),
        replay(record ? std::make_unique<WindowReplay>(view, mainWindow, personChooser,
                                                       std::move(*record))
                      : nullptr),
        game(replay ? static_cast<GameView&>(*replay) : view, random,
             replay ? static_cast<Platform&>(replayPlatform) : platform, assets.game) {
    game.SetWording(EditionWording());
    platform.SetEncoding(EditionWording().ExportEncoding());
    lordSelection.SetGameIcon(assets.gameIcon);
    personChooser.SetGameIcon(assets.gameIcon);
    messageWindow.SetGameIcon(assets.gameIcon);
    mainWindow.Attach(&game);
  }

  MainWindow mainWindow;
  PersonChooser personChooser;
  MessageWindow messageWindow;
  LordSelection lordSelection;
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
  QString setAside;
  if (const auto chosen = LanguageFromCode(asked)) {
    language = *chosen;
    setAside = RememberLanguage(language);
  }
  if (language == Language::Japanese)
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  UseEdition(language);
  // Told once the edition's words are in place.
  TellSettingsSetAside(setAside);
}

// Names the program for --version and the system; says which copy it is.
void IntroduceProgram() {
  QCoreApplication::setApplicationName(QStringLiteral("tarnel"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TARNEL_VERSION));
  SetGameCopy(app::ThisCopy());
}

// Whether this copy keeps the saved game: it holds the data folder's lock.
enum class Keeping { Saves, NoSaves, Quit };

// What the data folder gave: found while the application object is made,
// on a thread of its own, since the lock file is synced to disk.
struct DataFolderFound {
  std::optional<FileKind> inTheWay;  // something that is no folder stands there
  app::OneCopy::Outcome outcome = app::OneCopy::Outcome::NoLock;
};

DataFolderFound LockTheDataFolder(const SavedGameFile& file, app::OneCopy& copy, bool restarted) {
  DataFolderFound found;
  found.inTheWay = file.FolderInTheWay();
  if (!found.inTheWay) found.outcome = copy.TakeLock(restarted);
  return found;
}

// One copy at a time: a second start brings the running copy to the front
// and ends; a data folder that cannot hold the game's files is told once,
// and the game is played without saves.
Keeping TakeTheDataFolder(const SavedGameFile& file, app::OneCopy& copy,
                          const DataFolderFound& found) {
  if (const auto inTheWay = found.inTheWay) {
    ShowSystemBox(QMessageBox::Warning,
                  *inTheWay == FileKind::Missing
                      ? NoLockText(QStringLiteral("HOME"),
                                   QCoreApplication::translate("main", "HOME が空です。"))
                      : FolderInTheWayText(ShownName(file.folder()),
                                           QString::fromStdString(KindName(*inTheWay))),
                  "NoSaves");
    return Keeping::NoSaves;
  }
  switch (found.outcome) {
    case app::OneCopy::Outcome::Held:
      copy.Listen();
      if (!copy.replacedNote().isEmpty())
        ShowSystemBox(QMessageBox::Information, copy.replacedNote(), "LockReplaced");
      return Keeping::Saves;
    case app::OneCopy::Outcome::RaisedTheOther: return Keeping::Quit;
    case app::OneCopy::Outcome::OtherUnreachable:
      ShowSystemBox(QMessageBox::Information, AlreadyOpenText(), "AlreadyOpen");
      return Keeping::Quit;
    case app::OneCopy::Outcome::NoLock: break;
  }
  ShowSystemBox(QMessageBox::Warning, NoLockText(ShownName(file.folder()), copy.reason()),
                "NoSaves");
  return Keeping::NoSaves;
}

// Every window of this copy that is on screen comes to the front, the one
// the player must answer last, so it ends on top.
void RaiseWindows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || window == QApplication::activeModalWidget()) continue;
    if (window->isMinimized()) window->showNormal();
    window->raise();
  }
  QWidget* front = QApplication::activeModalWidget();
  if (!front) front = QApplication::activeWindow();
  if (front) {
    if (front->isMinimized()) front->showNormal();
    front->raise();
    front->activateWindow();
  }
}

// The save made as the window closed failed: the player is told before
// the program ends, and the exit code says so.
int TellALostLastSave(BackgroundSaveStore& keeper) {
  keeper.Finish();
  const auto failed = keeper.LastWriteFailure();
  if (!failed) return 0;
  ShowSystemBox(QMessageBox::Critical,
                LastSaveFailedText(QString::fromStdString(failed->error),
                                   QString::fromStdString(failed->path)),
                "LastSaveFailed");
  return 1;
}

// The record --replay names, or the reason it cannot be played, told in a
// box like the game's others.
std::optional<GameRecord> LoadReplay(const QString& path) {
  LoadedRecord loaded = LoadRecordFile(path, GameSaveChecks());
  if (loaded.record) return std::move(loaded.record);
  ShowSystemBox(QMessageBox::Warning, UnreadableRecordText(path, loaded), "UnreadableRecord");
  return std::nullopt;
}

// A replay started from the game's list opens beside the game's main
// window; one started by hand (or whose game is gone) in the middle.
void OpenBesideTheGame(MainWindow& window, const QString& beside) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  const std::optional<QPoint> place =
      screen && !beside.isEmpty()
          ? PlaceReplayBeside(beside, screen->devicePixelRatio(), MainWindow::kClientSize,
                              screen->availableGeometry())
          : std::nullopt;
  if (place)
    window.move(*place);
  else
    window.CentreOnScreen();
}

// The replay runs in the main window; when its record is over and the game
// waits for the player, the player is told and the replay ends.
int RunReplay(QApplication& app, GameWindows& windows, const QString& path, const QString& beside) {
  QObject::connect(windows.replay.get(), &WindowReplay::recordPlayed, windows.replay.get(),
                   &WindowReplay::TellRecordPlayed);
  if (!windows.replay->Start(windows.game, windows.random)) return 2;
  if (windows.game.ended() || windows.view.ending()) return 0;
  const WorldState& w = windows.game.world();
  MarkAsReplay(windows.mainWindow, ReplayTitle(path, w.person(windows.replay->record().lord).name));
  OpenBesideTheGame(windows.mainWindow, beside);
  windows.mainWindow.show();
  OnQuitSignals([&windows] { windows.mainWindow.close(); });
  return app.exec();
}

// A logout, a shutdown or Ctrl+C closes the main window as the player
// would, so the game is saved where its turn began.
void SaveWhenTheSessionEnds(GameWindows& windows) {
  OnQuitSignals([&windows] { windows.mainWindow.close(); });
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &windows.mainWindow,
                   [&windows](QSessionManager&) { windows.game.WriteSnapshot(); });
}

// How a new copy of this program is started: the game written to the
// saved game first, with this copy's own command line.
RestartContext RestartOfThisProgram(BackgroundSaveStore& keeper, SavedGameFile& savedGame,
                                    const app::CommandLine& options) {
  RestartContext context;
  context.keeper = &keeper;
  context.savedGame = &savedGame;
  context.program = QCoreApplication::applicationFilePath();
  context.arguments = options.arguments;
  return context;
}

Beginning BeginningOf(const app::CommandLine& options) {
  if (options.demo) return Beginning::NewDemo;
  return options.restarted ? Beginning::ResumeWithoutAsking : Beginning::Usual;
}

}  // namespace

int main(int argc, char** argv) {
  IntroduceProgram();
  app::CommandLine options;
  if (const auto exitCode = app::AnswerCommandLine(argc, argv, options)) return *exitCode;
  // Read before the application object: the zoom must be known by then.
  const SettingsFile settingsFile(SettingsFile::DefaultPath());
  const GameSettings settings = settingsFile.Read();

  // Exact fractional scaling: at 150 % the 700×460 window is 1050×690, not
  // rounded up to 200 %; text is drawn at the screen's resolution and the
  // pixel art is scaled nearest-neighbour, so nothing blurs.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  ZoomInEffect zoom =
      ChooseZoom(options.scale, settings, qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
  // The data folder's lock is taken (and synced to disk) while the
  // application object is made; a replay writes nothing of the game's
  // (no saved game, no replay, no export): it neither takes the lock nor
  // waits for it, and may run beside a game.
  const bool replaying = !options.replay.isEmpty();
  SavedGameFile savedGame(SavedGameFile::DefaultPath());
  app::OneCopy thisCopy(savedGame.folder());
  std::future<DataFolderFound> lockTaken;
  if (!replaying)
    lockTaken = std::async(std::launch::async, [&] {
      return LockTheDataFolder(savedGame, thisCopy, options.restarted || options.handover);
    });
  StartUpApplication application(argc, argv, zoom,
                                 AutoZoomMemoryFile(AutoZoomMemoryFile::DefaultPath()));
  QApplication& app = application.get();
  // Ties the windows to the menu entry (its icon and name on Wayland docks).
  QGuiApplication::setDesktopFileName(QStringLiteral("soft.kelto.Tarnel"));
  // The program ends where the game decides, never because a window hid.
  app.setQuitOnLastWindowClosed(false);
  RegisterFontSubstitutions();
  ChooseEdition(options.language);

  const Pace pace = options.pace.value_or(settings.paceOrDefault());
  SetPace(pace);
  UseColours(ColoursFromText(settings.colours.value_or(QString())).value_or(Colours::Standard));

  std::optional<GameRecord> record;
  if (replaying && !(record = LoadReplay(options.replay))) return 2;

  // Before anything is shown: a second copy gives way to the first, and a
  // restarted copy waits for the copy it replaces to let go.
  Keeping keeping = Keeping::NoSaves;
  if (!replaying) {
    keeping = TakeTheDataFolder(savedGame, thisCopy, lockTaken.get());
    if (keeping == Keeping::Quit) return 0;
    thisCopy.OnRaiseAsked(RaiseWindows);
  }
  // Saves cut short by a crash left their temporary files; this copy alone
  // writes here now.
  if (keeping == Keeping::Saves) savedGame.RemoveLeftovers();
  // Replays are named in the edition's script (romanised in English).
  ReplayFolder replays(ReplayFolder::DefaultPath(), {}, ShownPersonName);

  // Saves are handed to a thread of their own: the disk's flush is never felt.
  BackgroundSaveStore keeper(savedGame);
  std::unique_ptr<GameWindows> windows;

  // Ctrl+, and the zoom keys work from the first window on.
  SettingsControl settingsControl(settingsFile, zoom, pace, CurrentLanguage(),
                                  settings.opponentsOrDefault());
  settingsControl.WatchKeys();
  settingsControl.SetProvinceNamesShown([&windows](bool shown) {
    if (windows) windows->mainWindow.SetProvinceNamesShown(shown);
  });
  // The main window's clock pauses the computer and a replay's decisions alike.
  settingsControl.SetWindowShown([&windows](bool shown) {
    if (windows) windows->mainWindow.HoldComputer(shown);
  });
  bool restarting = false;
  settingsControl.SetRestart([&](Zoom newZoom, Pace newPace, std::optional<Language> newLanguage) {
    RestartContext context = RestartOfThisProgram(keeper, savedGame, options);
    // A replay's restart plays the same record again (--replay stays on the
    // command line) and writes no saved game.
    context.game = windows && !replaying ? &windows->game : nullptr;
    const RestartResult result = StartNewCopy(context, newZoom, newPace, newLanguage);
    if (!result.started)
      return ShowSystemBox(QMessageBox::Warning, result.failure, "RestartFailed");
    restarting = true;
    // The main window closes as the player would close it; before it is
    // up, the window waiting (splash, question, selection) gives up.
    if (windows && windows->mainWindow.isVisible())
      windows->mainWindow.close();
    else
      ModalWindow::AbortModals();
  });

  // The splash shows first, with nothing read but its own two pictures; the
  // rest of the pictures and the other windows are made while it is on
  // screen, behind its two seconds. A restarted copy has shown it already.
  const QDir pictures = PicturesFolder();
  LoadedAssets assets;
  if (const auto error = LoadSplashAssets(pictures, assets)) return ReportAssetError(*error);
  std::optional<AssetError> loadError;
  const auto makeWindows = [&] {
    loadError = LoadOtherAssets(pictures, assets);
    if (!loadError) windows = std::make_unique<GameWindows>(assets, std::move(record));
    if (windows) windows->mainWindow.SetProvinceNamesShown(settingsControl.provinceNames());
    assets = LoadedAssets();
  };
  const Beginning beginning = BeginningOf(options);
  // A replay restarted for a zoom has shown its splash already.
  if (beginning == Beginning::Usual && !(replaying && options.handover)) {
    Splash splash;
    splash.SetGameIcon(assets.gameIcon);
    splash.SetTitlePicture(assets.title);
    splash.RunSplash(makeWindows);
  } else {
    makeWindows();
  }
  if (loadError) return ReportAssetError(*loadError);
  if (restarting) return 0;
  CloseAfterModals::WatchFor(windows->mainWindow);
  QObject::connect(&windows->mainWindow, &MainWindow::settingsRequested, &settingsControl,
                   &SettingsControl::OpenWindow);
  const KeptReplaysContext listContext{
      windows->game, &windows->mainWindow,
      replays,       RestartOfThisProgram(keeper, savedGame, options),
      zoom.chosen,   keeping == Keeping::Saves && !replaying};
  QObject::connect(&windows->mainWindow, &MainWindow::replaysRequested, &windows->mainWindow, [&] {
    windows->mainWindow.HoldComputer(true);
    const bool ending = ShowKeptReplays(listContext);
    windows->mainWindow.HoldComputer(false);
    if (!ending) return;
    restarting = true;
    windows->mainWindow.close();
  });
  if (replaying) return RunReplay(app, *windows, options.replay, options.beside);
  windows->game.KeepReplaysIn(&replays);
  // A new game plays against the opponents chosen, also while the lord is
  // being chosen; a game begun (or resumed) keeps its own.
  windows->game.PlanOpponents(settingsControl.opponents() == Opponents::Planning);
  settingsControl.SetOpponentsChosen([&windows](Opponents chosen) {
    if (windows && windows->game.turnsBegun() == 0)
      windows->game.PlanOpponents(chosen == Opponents::Planning);
  });

  // A failed save is told at once, not at the next one.
  SaveFailureNotices notices(keeper, windows->mainWindow);
  const bool began = keeping == Keeping::Saves
                         ? BeginGame(windows->game, windows->lordSelection, savedGame, keeper,
                                     GameSaveChecks(), beginning, &replays)
                         : BeginUnkeptGame(windows->game, windows->lordSelection, beginning);
  if (!began) return 0;
  if (restarting) return 0;
  if (windows->game.ended() || windows->view.ending()) return TellALostLastSave(keeper);
  windows->mainWindow.CentreOnScreen();
  windows->mainWindow.show();
  SaveWhenTheSessionEnds(*windows);
  const int exitCode = app.exec();
  return exitCode != 0 ? exitCode : TellALostLastSave(keeper);
}
