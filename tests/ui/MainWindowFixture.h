#pragma once
// The main window with the real chooser, message window and view around a
// game, on fixture pictures: a map of 14 white regions around the icons'
// seeds, split by black borders, and plain squares for everything else.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

#include "game/Game.h"
#include "support/FakePlatform.h"
#include "support/GameFixture.h"
#include "ui/Assets.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowLayout.h"
#include "ui/MessageWindow.h"
#include "ui/PersonChooser.h"
#include "ui/Pixels.h"
#include "ui/QtGameView.h"

namespace tarnel::ui::testing {

// The icons' top-left pixels: the seeds of the provinces' regions.
inline constexpr const std::array<QPoint, kProvinces>& kSeeds = layout::kIconPositions;

// Every pixel belongs to its nearest seed; a pixel whose right or lower
// neighbour belongs to another seed is border.
inline QImage FixtureMap() {
  QImage map(497, 487, QImage::Format_RGB32);
  std::vector<int> region(std::size_t(map.width()) * map.height());
  for (int y = 0; y < map.height(); ++y)
    for (int x = 0; x < map.width(); ++x) {
      int best = 0, bestDistance = INT32_MAX;
      for (int i = 0; i < kProvinces; ++i) {
        const int dx = x - kSeeds[std::size_t(i)].x(), dy = y - kSeeds[std::size_t(i)].y();
        if (dx * dx + dy * dy < bestDistance) bestDistance = dx * dx + dy * dy, best = i;
      }
      region[std::size_t(y) * map.width() + x] = best;
    }
  auto at = [&](int x, int y) { return region[std::size_t(y) * map.width() + x]; };
  for (int y = 0; y < map.height(); ++y)
    for (int x = 0; x < map.width(); ++x) {
      const bool border = (x + 1 < map.width() && at(x + 1, y) != at(x, y)) ||
                          (y + 1 < map.height() && at(x, y + 1) != at(x, y));
      map.setPixel(x, y, border ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  return map;
}

inline QImage Square(int w, int h, QRgb color) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(color);
  return image;
}

inline LoadedAssets FixtureAssets() {
  LoadedAssets assets;
  assets.game = tarnel::testing::TestAssets();
  assets.map = FixtureMap();
  // The icon is transparent but for a dark red frame, so the marker shows through.
  assets.provinceIcon = Square(32, 32, 0);
  for (int i = 0; i < 32; ++i)
    for (int j : {0, 31}) {
      assets.provinceIcon.setPixel(i, j, qRgb(128, 0, 0));
      assets.provinceIcon.setPixel(j, i, qRgb(128, 0, 0));
    }
  assets.gameIcon = Square(32, 32, qRgb(128, 0, 0));
  assets.title = Square(288, 160, 0);
  assets.linkHelp = Square(72, 32, qRgb(200, 200, 255));
  assets.linkHome = Square(96, 32, qRgb(200, 255, 200));
  return assets;
}

// Runs the event loop until `done` holds or the game's program ended.
inline void RunUntil(const std::function<bool()>& done) {
  while (!done())
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

// Lets the event loop run for about `ms` milliseconds (timers keep ticking).
inline void Spin(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

inline void SendKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(to, &release);
}

inline void SendPress(QWidget* to, Qt::MouseButton button,
                      QEvent::Type type = QEvent::MouseButtonPress) {
  const QPointF at(4, 4);
  QMouseEvent event(type, at, to->mapToGlobal(at), button,
                    type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(to, &event);
}

inline void Click(QWidget* on) {
  SendPress(on, Qt::LeftButton);
  SendPress(on, Qt::LeftButton, QEvent::MouseButtonRelease);
}

class MainWindowTest : public ::testing::Test {
 protected:
  LoadedAssets assets = FixtureAssets();
  std::unique_ptr<MainWindow> mainWindow;
  std::unique_ptr<PersonChooser> personChooser;
  std::unique_ptr<MessageWindow> messageWindow;
  std::unique_ptr<QtGameView> view;
  tarnel::testing::FakePlatform platform;
  // When set, the game saves through this one instead (real files).
  Platform* savingPlatform = nullptr;
  std::unique_ptr<RandomSource> random;
  std::unique_ptr<Game> game;
  int exitRequests = 0;
  std::vector<QString> opened;  // the links asked for
  std::vector<QString> messages;  // every message shown, in order
  // What to do with each message while it is on screen; OK by default.
  std::function<void()> onMessage;

  void Build(std::unique_ptr<RandomSource> source, MainWindowTiming timing = {}) {
    ModalWindow::ResetAbort();
    mainWindow = std::make_unique<MainWindow>(assets, timing);
    personChooser = std::make_unique<PersonChooser>();
    messageWindow = std::make_unique<MessageWindow>();
    view = std::make_unique<QtGameView>(*mainWindow, *personChooser, *messageWindow);
    view->SetExitRequest([this] { ++exitRequests; });
    mainWindow->SetDocumentOpener([this](const QString& path) { opened.push_back(path); });
    QObject::connect(messageWindow.get(), &ModalWindow::opened, messageWindow.get(), [this] {
      messages.push_back(messageWindow->labelMsg()->text());
      if (onMessage)
        onMessage();
      else
        messageWindow->command1()->click();
    });
    random = std::move(source);
    game = std::make_unique<Game>(*view, *random, savingPlatform ? *savingPlatform : platform,
                                  assets.game);
    mainWindow->Attach(game.get());
  }

  void TearDown() override {
    if (mainWindow) mainWindow->Detach();
    ModalWindow::ResetAbort();
  }

  // A game for lord 1 whose first turn is province 1 (魏), the player's;
  // every later draw is 0 as well.
  void StartAsLordOneOnItsTurn() {
    auto draws = std::make_unique<tarnel::testing::ScriptedRandom>(std::vector<double>(400, 0.0));
    Build(std::move(draws));
    game->Start(0);
    mainWindow->show();
  }

  int MovedProvinces() const {
    int n = 0;
    for (ProvinceId p = 1; p <= kProvinces; ++p) n += game->world().province(p).hasMoved;
    return n;
  }
};

}  // namespace tarnel::ui::testing
