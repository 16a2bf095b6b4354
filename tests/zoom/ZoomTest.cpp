// Every window at zoom 2: exactly twice its size at 1×, and every picture
// in it (the painted map with its icons and marker, portraits, icons, the
// splash and link pictures) the 1× picture enlarged by nearest neighbour,
// pixel for pixel. The 1× grabs come from a copy of this program started
// without a scale factor; this one runs at QT_SCALE_FACTOR=2.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

#include "ui/Assets.h"
#include "ui/LordSelection.h"
#include "ui/MainWindow.h"
#include "ui/MessageWindow.h"
#include "ui/PersonChooser.h"
#include "ui/Pixels.h"
#include "ui/SettingsWindow.h"
#include "ui/Splash.h"
#include "ui/Style.h"
#include "ui/WarChart.h"

namespace tarnel::ui {
namespace {

const char* kGrabOption = "--grab-into";

// A picture area of a window: its name and its rectangle in 1× pixels.
struct Area {
  const char* window;
  QRect rect;
};

// The map below the year box and above the buttons: the painted regions,
// the province icons and the turn marker, no text.
const std::vector<Area> kPictureAreas = {
    {"Form1", QRect(0, 60, 497, 347)},  {"Form1", QRect(528, 48, 48, 64)},
    {"Form1", QRect(528, 288, 48, 64)}, {"Form1", QRect(320, 8, 72, 32)},
    {"Form1", QRect(216, 8, 96, 32)},   {"Form4", QRect(24, 56, 288, 160)},
    {"Form4", QRect(136, 8, 56, 56)},   {"Form2", QRect(64, 56, 48, 64)},
    {"Form2", QRect(304, 56, 48, 64)},  {"Form5", QRect(328, 120, 48, 64)},
    {"Form5", QRect(192, 8, 32, 32)},
};

// The windows, on the game's own pictures, each with something to show.
struct Windows {
  LoadedAssets assets;
  std::unique_ptr<MainWindow> mainWindow;
  LordSelection lordSelection;
  PersonChooser personChooser;
  Splash splash;
  MessageWindow messageWindow;
  WarChart chart;
  SettingsWindow settings;

  Windows() {
    const QDir pictures(QStringLiteral(TARNEL_SOURCE_DIR "/assets/pictures"));
    const std::optional<AssetError> error = LoadAssets(pictures, assets);
    EXPECT_FALSE(error) << (error ? error->file.toStdString() : "");
    mainWindow = std::make_unique<MainWindow>(assets);
    const QImage face = ToQImage(assets.game.rosterPortraits[1]);
    // Provinces in several colours, one painted twice: the fill works on the 1× picture.
    mainWindow->PaintProvince(1, Rgb{0, 0, 255});
    mainWindow->PaintProvince(2, Rgb{255, 0, 0});
    mainWindow->PaintProvince(2, Rgb{0, 255, 0});
    mainWindow->PaintProvince(8, Rgb{0, 0, 255});
    mainWindow->MoveMarker(8);
    mainWindow->findChild<PortraitLabel*>("ImageK_0")->setImage(face);
    mainWindow->SetBattlePortrait(BattleSide::Attacker, ToQImage(assets.game.rosterPortraits[2]));
    splash.SetTitlePicture(assets.title);
    splash.SetGameIcon(assets.gameIcon);
    lordSelection.findChild<PortraitLabel*>("Image1_0")->setImage(face);
    lordSelection.findChild<PortraitLabel*>("Image1_2")->setImage(face);
    messageWindow.SetGameIcon(assets.gameIcon);
    messageWindow.imageK()->setImage(face);
  }

  std::vector<std::pair<QString, QWidget*>> All() {
    return {{"Form1", mainWindow.get()}, {"Form2", &lordSelection}, {"Form3", &personChooser},
            {"Form4", &splash},          {"Form5", &messageWindow}, {"WarChart", &chart}};
  }
};

// The settings window is built when it opens: grabbed while it is up.
QImage GrabSettings(SettingsWindow& window) {
  QImage grab;
  QTimer::singleShot(0, &window, [&] {
    grab = window.grab().toImage();
    window.cancelButton()->click();
  });
  window.Ask({{QStringLiteral("画面の大きさ"), {QStringLiteral("自動")}, 0, true, {}},
              {QStringLiteral("進行速度"), {QStringLiteral("標準")}, 0, true, {}}});
  return grab;
}

int WriteGrabs(const QString& folder) {
  Windows windows;
  for (auto& [name, window] : windows.All())
    if (!window->grab().toImage().save(folder + '/' + name + ".png")) return 1;
  return GrabSettings(windows.settings).save(folder + "/Settings.png") ? 0 : 1;
}

QString ProgramPath;

TEST(ZoomTwo, EveryWindowIsTwiceItsSizeAndEveryPictureIsEnlargedByWholePixels) {
  ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcess oneX;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
  oneX.setProcessEnvironment(environment);
  oneX.start(ProgramPath, {QString::fromLatin1(kGrabOption), dir.path()});
  ASSERT_TRUE(oneX.waitForFinished(60000));
  ASSERT_EQ(oneX.exitCode(), 0) << oneX.readAllStandardError().toStdString();

  Windows windows;
  std::map<QString, QImage> at1, at2;
  for (auto& [name, window] : windows.All()) {
    at1[name] = QImage(dir.filePath(name + ".png"));
    at2[name] = window->grab().toImage();
  }
  at1["Settings"] = QImage(dir.filePath("Settings.png"));
  at2["Settings"] = GrabSettings(windows.settings);
  for (const auto& [name, image] : at1) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(at2[name].size(), image.size() * 2);
  }
  EXPECT_EQ(at1["Form1"].size(), QSize(700, 460));

  for (const Area& area : kPictureAreas) {
    SCOPED_TRACE(std::string(area.window) + " at " + std::to_string(area.rect.x()) + "," +
                 std::to_string(area.rect.y()));
    const QImage one = at1[area.window].copy(area.rect).convertToFormat(QImage::Format_RGB32);
    const QImage enlarged =
        one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRect rect2(area.rect.topLeft() * 2, area.rect.size() * 2);
    QImage two = at2[area.window].copy(rect2).convertToFormat(QImage::Format_RGB32);
    two.setDevicePixelRatio(1);
    int differing = 0;
    for (int y = 0; y < two.height(); ++y)
      for (int x = 0; x < two.width(); ++x) differing += two.pixel(x, y) != enlarged.pixel(x, y);
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace tarnel::ui

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool grabbing = argc == 3 && qstrcmp(argv[1], tarnel::ui::kGrabOption) == 0;
  if (!grabbing) qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  tarnel::ui::RegisterFontSubstitutions();
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  if (grabbing) return tarnel::ui::WriteGrabs(QString::fromLocal8Bit(argv[2]));
  tarnel::ui::ProgramPath = QCoreApplication::applicationFilePath();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
