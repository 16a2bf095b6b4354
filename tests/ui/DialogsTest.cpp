// The four small windows (splash, lord selection, chooser, message) and the
// look they share: layout, texts, keys, clicks, close requests and timers.
// The windows are driven from inside their own modal waits, as a player would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ui/LordSelection.h"
#include "ui/MessageWindow.h"
#include "ui/PersonChooser.h"
#include "ui/Pixels.h"
#include "ui/Placement.h"
#include "ui/Splash.h"
#include "ui/Style.h"

namespace tarnel::ui {
namespace {

// ---- driving the windows ---------------------------------------------------

void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
  const QPointF at = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(widget, &release);
}

// Processes events until `done` holds or a generous limit passes.
bool WaitUntil(const std::function<bool()>& done, int limitMs = 20000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > limitMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}

// Runs `action` inside the window's modal wait, once it has begun.
void WhenOpen(ModalWindow& window, std::function<void()> action) {
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(&window, &ModalWindow::opened, &window, [connection, action] {
    QObject::disconnect(*connection);
    QTimer::singleShot(0, action);
  });
}

QMessageBox* VisibleMessageBox() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
  }
  return nullptr;
}

struct SeenBox {
  QString title, text;
  QMessageBox::StandardButtons buttons;
  bool buttonIcons = false;  // any of its buttons shows an icon
};

// Answers the next message box to come up with `answer`, noting what it said.
void AnswerNextBox(QMessageBox::StandardButton answer, SeenBox* seen) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, seen] {
    QMessageBox* box = VisibleMessageBox();
    if (!box) return;
    poll->stop();
    poll->deleteLater();
    if (seen) {
      const QList<QAbstractButton*> buttons = box->buttons();
      *seen = {box->windowTitle(), box->text(), box->standardButtons(),
               std::any_of(buttons.begin(), buttons.end(),
                           [](QAbstractButton* b) { return !b->icon().isNull(); })};
    }
    if (QAbstractButton* button = box->button(answer)) button->click();
  });
  poll->start();
}

QImage Solid(QColor color, int w = 32, int h = 32) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(color);
  return image;
}

struct Placed {
  const char* name;
  QRect rect;
};

void ExpectLayout(QWidget& window, const std::vector<Placed>& controls) {
  for (const Placed& c : controls) {
    auto* widget = window.findChild<QWidget*>(c.name);
    ASSERT_NE(widget, nullptr) << c.name;
    EXPECT_EQ(widget->geometry(), c.rect) << c.name;
  }
}

QRgb PixelAt(QWidget& window, QPoint at) { return window.grab().toImage().pixel(at) | 0xFF000000u; }

// Every case starts with no window aborted; a window that never closes
// fails the case instead of hanging the suite.
class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    ModalWindow::ResetAbort();
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [] {
      ADD_FAILURE() << "a window stayed open";
      ModalWindow::AbortModals();
    });
    watchdog_.start(60000);
  }
  void TearDown() override {
    watchdog_.stop();
    ModalWindow::ResetAbort();
  }

 private:
  QTimer watchdog_;
};

// ---- the shared look ---------------------------------------------------------

TEST_F(Dialogs, GameFontIsTheGothicStandInAtNinetySixDpiPixelSizes) {
  const std::vector<std::pair<double, int>> sizes{{14.25, 19}, {9.75, 13},  {11.25, 15},
                                                  {12.0, 16},  {15.75, 21}, {9.0, 12}};
  for (auto [points, pixels] : sizes) {
    const QFont font = GameFont(points);
    EXPECT_EQ(font.pixelSize(), pixels) << points;
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAPGothic")) << points;
  }
  EXPECT_TRUE(GameFont(15.75, true).bold());
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("MS PGothic"))).family(), QStringLiteral("IPAPGothic"));
}

TEST_F(Dialogs, PicturesRoundTripThroughQImageWithTheirAlpha) {
  tarnel::Picture picture(3, 2, 0xFF102030u);
  picture.set(2, 1, 0x00000000u);
  picture.set(0, 1, 0x80FF0000u);
  const QImage image = ToQImage(picture);
  ASSERT_EQ(image.size(), QSize(3, 2));
  EXPECT_EQ(image.pixel(0, 0), 0xFF102030u);
  EXPECT_EQ(image.pixel(0, 1), 0x80FF0000u);
  EXPECT_EQ(FromQImage(image), picture);
  EXPECT_TRUE(ToQImage(tarnel::Picture()).isNull());
  EXPECT_TRUE(FromQImage(QImage()).isBlank());
  // Other formats arrive as the same colours.
  EXPECT_EQ(FromQImage(Solid(Qt::red).convertToFormat(QImage::Format_RGB888)).at(5, 5),
            0xFFFF0000u);
}

// A 2×2 checker stretched to 48×64 must keep four solid blocks, at any
// device pixel ratio: no blending at the seams.
TEST_F(Dialogs, PortraitsStretchWithHardPixelEdges) {
  QImage checker(2, 2, QImage::Format_ARGB32);
  checker.setPixel(0, 0, 0xFF000000u);
  checker.setPixel(1, 0, 0xFFFFFFFFu);
  checker.setPixel(0, 1, 0xFFFFFFFFu);
  checker.setPixel(1, 1, 0xFF000000u);
  PortraitLabel label(nullptr, "p", QRect(0, 0, 48, 64));
  label.setImage(checker);
  for (qreal ratio : {1.0, 2.0, 1.5}) {
    QImage out(QSize(48, 64) * ratio, QImage::Format_ARGB32);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::transparent);
    label.render(&out);
    for (int y = 0; y < out.height(); ++y) {
      for (int x = 0; x < out.width(); ++x) {
        const bool left = x < out.width() / 2, top = y < out.height() / 2;
        const QRgb want = (left == top) ? 0xFF000000u : 0xFFFFFFFFu;
        ASSERT_EQ(out.pixel(x, y), want) << "ratio " << ratio << " at " << x << "," << y;
      }
    }
  }
  label.setImage(QImage());
  EXPECT_TRUE(label.isEmpty());
}

// A frame is centred in the area, however the area is placed; one larger
// than the area keeps its top-left corner (and title bar) inside it.
TEST_F(Dialogs, WindowsAreCentredInTheAreaGiven) {
  struct Case {
    QSize frame;
    QRect area;
    QPoint topLeft;
  };
  const std::vector<Case> cases{
      {{700, 460}, {0, 0, 1280, 1024}, {290, 282}},
      {{700, 460}, {0, 32, 1280, 992}, {290, 298}},  // a panel along the top
      {{416, 208}, {64, 0, 1216, 1024}, {464, 408}},  // a dock on the left
      {{417, 209}, {1280, 0, 1920, 1080}, {2031, 435}},  // the second screen, odd sizes
      {{1400, 1100}, {0, 32, 1280, 992}, {0, 32}},  // too large: top-left inside
      {{1400, 400}, {10, 20, 1280, 992}, {10, 316}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CentredTopLeft(c.frame, c.area), c.topLeft)
        << c.frame.width() << "x" << c.frame.height();
}

// ---- Splash, the splash ---------------------------------------------------------

TEST_F(Dialogs, SplashLayout) {
  Splash splash;
  EXPECT_EQ(splash.size(), QSize(336, 256));
  EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(splash.windowFlags() & Qt::WindowType_Mask, Qt::Tool);  // no task bar entry
  ExpectLayout(splash, {{"Shape1", {0, 0, 337, 257}},
                        {"Label1", {0, 216, 337, 17}},
                        {"Shape3_1", {312, 232, 17, 17}},
                        {"Shape3_0", {8, 232, 17, 17}},
                        {"Shape3_13", {312, 8, 17, 17}},
                        {"Shape3_11", {8, 8, 17, 17}},
                        {"Image2", {136, 8, 56, 56}},
                        {"Image1", {24, 56, 288, 160}},
                        {"Shape3_10", {16, 16, 305, 225}}});
  auto* credit = splash.findChild<QLabel*>("Label1");
  EXPECT_EQ(credit->text(), QStringLiteral("kelto soft♪"));
  EXPECT_EQ(credit->palette().color(QPalette::WindowText), kTextBlue);
  EXPECT_EQ(splash.timer1().interval(), 2000);
  EXPECT_TRUE(splash.timer1().isSingleShot());
}

TEST_F(Dialogs, SplashEndsWithItsTimerAndRefusesToClose) {
  Splash splash;
  splash.SetGameIcon(Solid(Qt::red));
  splash.SetTitlePicture(Solid(Qt::black, 288, 160));
  bool refusedClose = false;
  WhenOpen(splash, [&] {
    EXPECT_TRUE(splash.timer1().isActive());
    splash.close();
    refusedClose = splash.isOpen() && splash.isVisible();
  });
  splash.RunSplash();
  EXPECT_TRUE(refusedClose);
  EXPECT_FALSE(splash.isOpen());
  EXPECT_FALSE(splash.isVisible());
  EXPECT_FALSE(splash.timer1().isActive());
}

// The program builds its other windows while the splash is up: that work
// runs once, with the splash on screen, and the splash still waits for its timer.
TEST_F(Dialogs, SplashRunsItsWorkOnceWhileOnScreen) {
  Splash splash;
  int runs = 0;
  bool onScreen = false;
  splash.RunSplash([&] {
    ++runs;
    onScreen = splash.isOpen() && splash.isVisible();
  });
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(onScreen);
  EXPECT_FALSE(splash.isVisible());
}

// ---- LordSelection, the lord selection -------------------------------------------------------

std::array<QImage, 3> LordPortraits() {
  return {Solid(QColor(10, 10, 10)), Solid(QColor(20, 20, 20)), Solid(QColor(30, 30, 30))};
}

TEST_F(Dialogs, LordSelectionLayoutAndTexts) {
  LordSelection selection;
  EXPECT_EQ(selection.size(), QSize(418, 241));
  EXPECT_EQ(selection.minimumSize(), selection.maximumSize());
  EXPECT_EQ(selection.windowTitle(), QStringLiteral("Tarnel"));
  EXPECT_FALSE(selection.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(selection.windowFlags() & Qt::WindowMaximizeButtonHint);
  ExpectLayout(selection, {{"Label2_0", {48, 136, 80, 33}},
                           {"Label2_1", {168, 136, 80, 33}},
                           {"Label2_2", {288, 136, 80, 33}},
                           {"Label3", {24, 192, 369, 25}},
                           {"Shape3_0", {392, 8, 17, 17}},
                           {"Shape3_1", {392, 216, 17, 17}},
                           {"Shape3_11", {8, 8, 17, 17}},
                           {"Shape3_13", {8, 216, 17, 17}},
                           {"Image1_0", {64, 56, 48, 64}},
                           {"Image1_1", {184, 56, 48, 64}},
                           {"Image1_2", {304, 56, 48, 64}},
                           {"Shape3_10", {16, 16, 385, 209}}});
  const std::array<QString, 3> names{"曹操", "劉備", "孫権"};
  for (int i = 0; i < 3; ++i) {
    QLabel* name = selection.label2(i);
    EXPECT_EQ(name->text(), names[std::size_t(i)]);
    EXPECT_EQ(name->font().pixelSize(), 19);
    EXPECT_TRUE(name->autoFillBackground());
    EXPECT_EQ(name->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(name->alignment() & Qt::AlignHCenter);
  }
  auto* prompt = selection.findChild<QLabel*>("Label3");
  EXPECT_EQ(prompt->text(), QStringLiteral("プレイヤーの担当する英雄を選択して下さい"));
  EXPECT_EQ(prompt->palette().color(QPalette::WindowText), kTextBlue);
  EXPECT_FALSE(prompt->autoFillBackground());
  // The window's ground, a corner square's border and the panel's white.
  EXPECT_EQ(PixelAt(selection, {2, 2}), kWindowBackground.rgb());
  EXPECT_EQ(PixelAt(selection, {8, 8}), kFrameRed.rgb());
  EXPECT_EQ(PixelAt(selection, {12, 12}), kWindowBackground.rgb());
  EXPECT_EQ(PixelAt(selection, {30, 100}), qRgb(255, 255, 255));
}

TEST_F(Dialogs, ClicksOnNamesAndPortraitsPickThatLord) {
  LordSelection selection;
  for (int i = 0; i < 3; ++i) {
    for (bool onPortrait : {false, true}) {
      WhenOpen(selection, [&, i, onPortrait] {
        EXPECT_EQ(selection.image1(i)->image(), LordPortraits()[std::size_t(i)]);
        Click(selection.image1(2 - i), Qt::RightButton);  // not a click
        Click(onPortrait ? static_cast<QWidget*>(selection.image1(i)) : selection.label2(i));
      });
      EXPECT_EQ(selection.Select(LordPortraits()), i) << i << onPortrait;
      EXPECT_FALSE(selection.isVisible());
    }
  }
}

TEST_F(Dialogs, CtrlEnterAloneStartsTheDemoAfterItsNotice) {
  LordSelection selection;
  for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
    SeenBox seen;
    WhenOpen(selection, [&, key] {
      // The wrong modifiers first: nothing happens, the window stays.
      Key(&selection, key);
      Key(&selection, key, Qt::ControlModifier | Qt::ShiftModifier);
      Key(&selection, key, Qt::ControlModifier | Qt::AltModifier);
      Key(&selection, Qt::Key_D, Qt::ControlModifier);
      EXPECT_TRUE(selection.isOpen());
      EXPECT_EQ(VisibleMessageBox(), nullptr);
      AnswerNextBox(QMessageBox::Ok, &seen);
      Key(&selection, key,
          key == Qt::Key_Enter ? Qt::ControlModifier | Qt::KeypadModifier : Qt::ControlModifier);
    });
    EXPECT_EQ(selection.Select(LordPortraits()), LordSelection::kDemo);
    EXPECT_EQ(seen.title, QStringLiteral("Tarnel"));
    EXPECT_EQ(seen.text, QStringLiteral("デモモード"));
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_FALSE(seen.buttonIcons);
  }
}

TEST_F(Dialogs, ClosingTheSelectionAsksAndOnlyYesQuits) {
  LordSelection selection;
  SeenBox first, second;
  WhenOpen(selection, [&] {
    AnswerNextBox(QMessageBox::No, &first);
    selection.close();
    EXPECT_TRUE(selection.isOpen());
    EXPECT_TRUE(selection.isVisible());
    // After a No the selection still works; here the player asks again.
    AnswerNextBox(QMessageBox::Yes, &second);
    selection.close();
  });
  EXPECT_EQ(selection.Select(LordPortraits()), LordSelection::kQuit);
  EXPECT_EQ(first.title, QStringLiteral("Tarnel"));
  EXPECT_EQ(first.text, QStringLiteral("終了しますか？"));
  EXPECT_EQ(first.buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_FALSE(first.buttonIcons);
  EXPECT_EQ(second.text, first.text);

  WhenOpen(selection, [&] {
    AnswerNextBox(QMessageBox::No, nullptr);
    selection.close();
    Click(selection.label2(1));
  });
  EXPECT_EQ(selection.Select(LordPortraits()), 1);
}

TEST_F(Dialogs, AbortEndsTheSelectionAndItsQuestionAndEveryLaterWait) {
  LordSelection selection;
  WhenOpen(selection, [&] {
    QTimer::singleShot(0, [] {
      ASSERT_TRUE(WaitUntil([] { return VisibleMessageBox() != nullptr; }));
      ModalWindow::AbortModals();
    });
    selection.close();  // the question is on screen when the abort comes
  });
  EXPECT_EQ(selection.Select(LordPortraits()), LordSelection::kQuit);
  EXPECT_EQ(VisibleMessageBox(), nullptr);
  EXPECT_TRUE(ModalWindow::OpenWindows().empty());
  // Once the program is ending, nothing waits for the player any more.
  MessageWindow message;
  message.ShowMessage("x", QImage(), false);
  EXPECT_FALSE(message.isVisible());
}

// ---- PersonChooser, the chooser ------------------------------------------------------------

tarnel::ChooserRequest Request(int persons, bool cancellable) {
  tarnel::ChooserRequest request;
  request.lord = 1;
  request.prompt = "誰に実行させますか？";
  request.cancellable = cancellable;
  const std::vector<std::string> captions{"曹操　\r\n政9 武7", "曹丕　\r\n政7 武7",
                                          "諸葛亮\r\n政9 武8"};
  for (int k = 0; k < persons; ++k) {
    tarnel::ChooserEntry entry;
    entry.person = k == 0 ? 1 : 10 + k;
    entry.caption = captions[std::size_t(k) % captions.size()];
    entry.greyed = k == 1;
    entry.portrait = tarnel::Picture(32, 32, 0xFF000000u | unsigned(k * 20));
    request.entries.push_back(entry);
  }
  return request;
}

TEST_F(Dialogs, ChooserLayout) {
  PersonChooser chooser;
  EXPECT_EQ(chooser.size(), QSize(408, 272));
  EXPECT_TRUE(chooser.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(chooser.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  std::vector<Placed> layout{{"Command1", {320, 192, 65, 25}},  {"Label4", {16, 224, 377, 25}},
                             {"Shape1", {0, 0, 409, 273}},      {"Shape3_11", {8, 8, 17, 17}},
                             {"Shape3_12", {8, 248, 17, 17}},   {"Shape3_13", {384, 8, 17, 17}},
                             {"Shape3_14", {384, 248, 17, 17}}, {"Shape3_10", {16, 16, 377, 241}}};
  std::vector<std::string> names;
  for (int k = 0; k < 11; ++k) {
    names.push_back("Image1_" + std::to_string(k));
    names.push_back("Label2_" + std::to_string(k));
  }
  for (int k = 0; k < 11; ++k) {
    const int x = k < 6 ? 32 + 56 * k : 32 + 56 * (k - 6);
    const int y = k < 6 ? 24 : 120;
    layout.push_back({names[std::size_t(2 * k)].c_str(), {x, y, 48, 64}});
    layout.push_back({names[std::size_t(2 * k + 1)].c_str(), {x, y + 64, 48, 33}});
  }
  ExpectLayout(chooser, layout);
  EXPECT_EQ(chooser.command1()->text(), QStringLiteral("キャンセル"));
  EXPECT_EQ(chooser.label2(0)->font().pixelSize(), 13);
  EXPECT_EQ(chooser.label2(0)->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(chooser.label4()->font().pixelSize(), 19);
  EXPECT_EQ(chooser.label4()->palette().color(QPalette::WindowText), kTextBlue);
  EXPECT_EQ(PixelAt(chooser, {0, 0}), ActiveCaptionColor().rgb());
  EXPECT_EQ(PixelAt(chooser, {3, 268}), ActiveCaptionColor().rgb());
  EXPECT_EQ(PixelAt(chooser, {6, 6}), kWindowBackground.rgb());
  EXPECT_EQ(PixelAt(chooser, {385, 249}), kFrameRed.rgb());
}

TEST_F(Dialogs, ChooserFillsOnlyTheListedSlots) {
  PersonChooser chooser;
  WhenOpen(chooser, [&] {
    for (int k = 0; k < 11; ++k) {
      EXPECT_EQ(chooser.image1(k)->isVisible(), k < 3) << k;
      EXPECT_EQ(chooser.label2(k)->isVisible(), k < 3) << k;
    }
    EXPECT_EQ(chooser.label2(0)->text(), QStringLiteral("曹操　\n政9 武7"));
    EXPECT_EQ(chooser.label2(2)->text(), QStringLiteral("諸葛亮\n政9 武8"));
    EXPECT_EQ(chooser.label2(0)->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(chooser.label2(1)->palette().color(QPalette::WindowText), kGreyText);
    EXPECT_EQ(chooser.image1(2)->image().pixel(0, 0), 0xFF000028u);
    EXPECT_EQ(chooser.label4()->text(), QStringLiteral("誰に実行させますか？"));
    EXPECT_FALSE(chooser.command1()->isVisible());
    Click(chooser.label2(1));  // a person who has acted can still be chosen
  });
  EXPECT_EQ(chooser.Choose(Request(3, false), nullptr), 11);

  // A shorter list later: the old slots are cleared, the grey is gone.
  WhenOpen(chooser, [&] {
    EXPECT_FALSE(chooser.image1(1)->isVisible());
    EXPECT_TRUE(chooser.command1()->isVisible());
    Click(chooser.image1(0));
  });
  EXPECT_EQ(chooser.Choose(Request(1, true), nullptr), 1);
}

// Esc is Cancel where Cancel is shown; a defence, which shows none, waits
// for a person.
TEST_F(Dialogs, ChooserEscCancelsOnlyWhereCancelIsShown) {
  PersonChooser chooser;
  WhenOpen(chooser, [&] { Key(chooser.label2(0), Qt::Key_Escape); });
  EXPECT_EQ(chooser.Choose(Request(3, true), nullptr), 0);
  bool stillOpen = false;
  WhenOpen(chooser, [&] {
    Key(chooser.label2(0), Qt::Key_Escape);
    stillOpen = chooser.isOpen();
    Click(chooser.label2(2));
  });
  EXPECT_EQ(chooser.Choose(Request(3, false), nullptr), 12);
  EXPECT_TRUE(stillOpen);
}

TEST_F(Dialogs, ChooserFKeysPickVisibleSlotsWhicheverControlHasFocus) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    tarnel::PersonId expected;  // 0: the key does nothing, Cancel ends the case
  };
  const std::vector<Case> cases{{Qt::Key_F1, Qt::NoModifier, 1},
                                {Qt::Key_F3, Qt::NoModifier, 12},
                                {Qt::Key_F2, Qt::ShiftModifier, 11},
                                {Qt::Key_F11, Qt::NoModifier, 0},  // slot 10 is empty here
                                {Qt::Key_F4, Qt::NoModifier, 0},
                                {Qt::Key_F12, Qt::NoModifier, 0},
                                {Qt::Key_1, Qt::NoModifier, 0},
                                // Only the F keys choose: the keys that press a
                                // focused button do nothing here.
                                {Qt::Key_Return, Qt::NoModifier, 0},
                                {Qt::Key_Enter, Qt::KeypadModifier, 0},
                                {Qt::Key_Space, Qt::NoModifier, 0},
                                {Qt::Key_Return, Qt::ControlModifier, 0},
                                {Qt::Key_Space, Qt::ShiftModifier, 0}};
  // (Esc cancels where Cancel is shown: ChooserEscCancelsOnlyWhereCancelIsShown.)
  PersonChooser chooser;
  // With all eleven slots filled F11 picks the last one; the shorter lists
  // below must not reach the persons this left in the hidden slots.
  WhenOpen(chooser, [&] { Key(&chooser, Qt::Key_F11); });
  EXPECT_EQ(chooser.Choose(Request(11, false), nullptr), 20);
  for (const Case& c : cases) {
    WhenOpen(chooser, [&] {
      chooser.command1()->setFocus();
      Key(chooser.command1(), c.key, c.modifiers);  // the focused Cancel button gets the key
      if (c.expected == 0) {
        EXPECT_TRUE(chooser.isOpen() && chooser.isVisible()) << c.key;
        chooser.command1()->click();
      }
    });
    EXPECT_EQ(chooser.Choose(Request(3, true), nullptr), c.expected) << c.key;
  }
}

TEST_F(Dialogs, ClosingTheChooserCancelsEvenWithoutACancelButton) {
  PersonChooser chooser;
  for (bool cancellable : {false, true}) {
    WhenOpen(chooser, [&] { chooser.close(); });
    EXPECT_EQ(chooser.Choose(Request(3, cancellable), nullptr), 0);
    EXPECT_FALSE(chooser.isVisible());
  }
}

TEST_F(Dialogs, ChooserSitsAtTheMainWindowsBottomLeftOnEveryCall) {
  QWidget mainWindow;
  mainWindow.resize(700, 460);
  mainWindow.show();
  PersonChooser chooser;
  for (QPoint at : {QPoint(100, 80), QPoint(230, 150)}) {
    mainWindow.move(at);
    WaitUntil([&] { return mainWindow.pos() == at; }, 2000);
    QRect frame, outer;
    WhenOpen(chooser, [&] {
      frame = chooser.frameGeometry();
      outer = mainWindow.frameGeometry();
      chooser.command1()->click();
    });
    chooser.Choose(Request(2, true), &mainWindow);
    EXPECT_EQ(frame.left(), outer.left());
    EXPECT_EQ(frame.bottom(), outer.bottom());
    EXPECT_EQ(frame.size(), QSize(408, 272));
  }
}

// ---- MessageWindow, the message window ---------------------------------------------------------

TEST_F(Dialogs, MessageLayoutAndText) {
  MessageWindow message;
  EXPECT_EQ(message.size(), QSize(416, 208));
  EXPECT_TRUE(message.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(message.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  ExpectLayout(message, {{"LabelMsg", {32, 72, 353, 73}},
                         {"ImageK", {328, 120, 48, 64}},
                         {"Command1", {168, 160, 81, 25}},
                         {"Image2", {192, 8, 32, 32}},
                         {"Shape1", {0, 0, 417, 209}},
                         {"Shape3_11", {8, 8, 17, 17}},
                         {"Shape3_13", {392, 8, 17, 17}},
                         {"Shape3_0", {8, 184, 17, 17}},
                         {"Shape3_1", {392, 184, 17, 17}},
                         {"Shape3_10", {16, 16, 385, 177}}});
  EXPECT_EQ(message.command1()->text(), QStringLiteral("O  K"));
  QLabel* text = message.labelMsg();
  EXPECT_EQ(text->font().pixelSize(), 19);
  EXPECT_EQ(text->palette().color(QPalette::WindowText), kTextBlue);
  EXPECT_TRUE(text->alignment() & Qt::AlignLeft);
  EXPECT_TRUE(text->wordWrap());
  EXPECT_EQ(message.timer1().interval(), 3000);

  const QString longText = QString("曹操は兵を率いて洛陽へ向かいました。").repeated(8) + "\r\n終";
  QImage face = Solid(QColor(1, 2, 3));
  WhenOpen(message, [&] {
    EXPECT_EQ(text->text(), QString(longText).replace("\r\n", "\n"));
    // A text longer than the label makes the window taller, so none of it
    // is cut off; the label keeps its place and width.
    EXPECT_EQ(text->geometry().topLeft(), QPoint(32, 72));
    EXPECT_EQ(text->width(), 353);
    EXPECT_GT(message.height(), 208);
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));
    EXPECT_EQ(message.imageK()->image(), face);
    // The portrait lies in front of the text.
    EXPECT_GT(message.children().indexOf(message.imageK()),
              message.children().indexOf(message.labelMsg()));
    // A pixel of the portrait shows the face, not the text.
    EXPECT_EQ(PixelAt(message, message.imageK()->pos() + QPoint(12, 10)), qRgb(1, 2, 3));
    message.command1()->click();
  });
  message.ShowMessage(longText, face, true);

  WhenOpen(message, [&] {
    EXPECT_TRUE(message.imageK()->isEmpty());
    message.command1()->click();
  });
  message.ShowMessage("a", QImage(), false);
}

// Whether text (blue on the light panel) is drawn in rows [top, bottom) of the window.
bool HasTextIn(const QImage& window, int top, int bottom) {
  for (int y = top; y < bottom; ++y)
    for (int x = 32; x < 385; ++x) {
      const QColor c = window.pixelColor(x, y);
      if (c.blue() - c.red() > 60) return true;
    }
  return false;
}

// A message that ends in a long path: the path keeps to one line, shortened
// in the middle, with the whole of it in the tooltip, so the lines before
// it stay in sight. Any other message runs over as it always did.
TEST_F(Dialogs, AMessageEndingInAPathKeepsThePathToOneLine) {
  MessageWindow message;
  const QString path =
      "保存先：/home/" + QString("a-rather-long-folder/").repeated(12) + "D2405171435.txt";
  const QString text = "ファイルを保存できませんでした。\r\n書き込む権限がありません。\r\n" + path;
  const int label = 72, pitch = 18;
  for (const bool isPath : {true, false}) {
    SCOPED_TRACE(isPath ? "a path" : "plain text");
    WhenOpen(message, [&] {
      EXPECT_EQ(message.labelMsg()->text(), QString(text).replace("\r\n", "\n"));
      EXPECT_EQ(message.labelMsg()->toolTip(), isPath ? path : QString());
      const QImage drawn = message.grab().toImage();
      for (int line = 0; line < 3; ++line)
        EXPECT_TRUE(HasTextIn(drawn, label + line * pitch, label + (line + 1) * pitch)) << line;
      // The fourth line is where a wrapped path would go on (its top rows
      // may hold the feet of the third line's glyphs).
      EXPECT_EQ(HasTextIn(drawn, label + 3 * pitch + 2, label + 73), !isPath);
      message.command1()->click();
    });
    message.ShowMessage(text, QImage(), false, isPath);
  }
}

TEST_F(Dialogs, AutoCloseMessagesCloseThemselvesOthersWaitForOk) {
  MessageWindow message;
  bool armed = false;
  WhenOpen(message, [&] { armed = message.timer1().isActive(); });
  message.ShowMessage("自動", QImage(), true);  // returns by itself
  EXPECT_TRUE(armed);
  EXPECT_FALSE(message.isVisible());

  bool waiting = false;
  WhenOpen(message, [&] {
    waiting = !message.timer1().isActive();
    message.close();  // Alt+F4 acts as OK
  });
  message.ShowMessage("手動", QImage(), false);
  EXPECT_TRUE(waiting);
  EXPECT_FALSE(message.isVisible());
}

// OK right away, then a message without auto-close: the first one's tick,
// due three seconds later, must not close the second one.
TEST_F(Dialogs, AnEarlyOkLeavesNoTickForTheNextMessage) {
  MessageWindow message;
  WhenOpen(message, [&] { message.command1()->click(); });
  message.ShowMessage("一通目", QImage(), true);
  EXPECT_FALSE(message.timer1().isActive());

  bool stillOpen = false;
  WhenOpen(message, [&] {
    QTimer::singleShot(MessageWindow::kAutoCloseMs + 1500, &message, [&] {
      stillOpen = message.isOpen();
      message.command1()->click();
    });
  });
  message.ShowMessage("二通目", QImage(), false);
  EXPECT_TRUE(stillOpen);
}

// ---- where the windows open ------------------------------------------------------

// The main window and the modal ones all open around the one centre of
// the screen's available area.
TEST_F(Dialogs, EveryWindowOpensOnTheCentreOfTheAvailableArea) {
  Splash splash;
  LordSelection selection;
  MessageWindow message;
  QWidget mainWindow;
  mainWindow.resize(700, 460);
  CentreOnAvailableArea(mainWindow);
  const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
  auto expectCentred = [&](const QWidget& window, const char* name) {
    // A decorated window is centred by its client size before its frame is
    // known, so it may sit a border's width off.
    EXPECT_LE((window.frameGeometry().center() - centre).manhattanLength(), 8) << name;
  };
  expectCentred(mainWindow, "main window");
  WhenOpen(splash, [&] { expectCentred(splash, "splash"); });
  splash.RunSplash();
  WhenOpen(selection, [&] {
    expectCentred(selection, "selection");
    Click(selection.label2(0));
  });
  selection.Select(LordPortraits());
  WhenOpen(message, [&] {
    expectCentred(message, "message");
    message.command1()->click();
  });
  message.ShowMessage("中央", QImage(), false);
}

}  // namespace
}  // namespace tarnel::ui
