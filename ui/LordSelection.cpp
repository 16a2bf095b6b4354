/*
 * Builds the fixed-size lord selection window and runs it as a modal choice. Select loads the
 * three portraits, clears the keyboard cursor and runs the window. A click on a portrait or name,
 * Enter or Space on the cursor, the demo or a confirmed close ends the run through Finish, with
 * 0..2, kDemo or kQuit. The arrows move a FocusMark that frames both portrait and name.
 */
#include "ui/LordSelection.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "ui/Accessibility.h"
#include "ui/Edition.h"
#include "ui/FocusMark.h"
#include "ui/Pixels.h"
#include "ui/Style.h"
#include "world/Scenario.h"

namespace tarnel::ui {

namespace {
// The caption of the window and of both message boxes.
const QString kTitle = QStringLiteral("Tarnel");
}

LordSelection::LordSelection(QWidget* parent)
    : ModalWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("Form2");
  setWindowTitle(kTitle);
  setFixedSize(418, 241);
  ApplyWindowBackground(this);

  // Back to front.
  MakePanel(this, "Shape3_10", QRect(16, 16, 385, 209));
  // Portraits stand 120 pixels apart; each 80-wide name box starts 16 left of its 48-wide
  // portrait, so both share a centre (64+24 = 48+40 = 88).
  const std::array<int, 3> imageX{64, 184, 304};
  for (int i = 0; i < 3; ++i) {
    auto* image = new PortraitLabel(this, QString("Image1_%1").arg(i),
                                    QRect(imageX[std::size_t(i)], 56, 48, 64));
    connect(image, &PortraitLabel::clicked, this, [this, i] { Choose(i); });
    image1_[std::size_t(i)] = image;
  }
  MakeCornerSquare(this, "Shape3_13", {8, 216});
  MakeCornerSquare(this, "Shape3_11", {8, 8});
  MakeCornerSquare(this, "Shape3_1", {392, 216});
  MakeCornerSquare(this, "Shape3_0", {392, 8});
  label3_ = MakeLabel(
      this, "Label3", QRect(24, 192, 369, 25),
      QCoreApplication::translate("LordSelection", "プレイヤーの担当する英雄を選択して下さい"),
      {GameFont(14.25), kTextBlue, std::nullopt});
  const std::array<QString, 3> names{ShownPersonName(OpeningLordName(1)),
                                     ShownPersonName(OpeningLordName(2)),
                                     ShownPersonName(OpeningLordName(3))};
  const std::array<int, 3> nameX{48, 168, 288};
  // A romanised name is wider than two characters: the English edition's
  // name boxes grow to either side, centred as before.
  const int widen = InEnglish() ? 16 : 0;
  for (int i = 0; i < 3; ++i) {
    // In English, x 48-16 = 32 and width 112 keep that centre at 88.
    auto* label = MakeLabel(this, QString("Label2_%1").arg(i),
                            QRect(nameX[std::size_t(i)] - widen, 136, 80 + 2 * widen, 33),
                            names[std::size_t(i)], {GameFont(14.25), Qt::black, kPanelWhite});
    connect(label, &ClickLabel::clicked, this, [this, i] { Choose(i); });
    label2_[std::size_t(i)] = label;
  }
  cursorMark_ = new FocusMark(this, "FocusMark");
  DescribeLordSelection(*this);
}

void LordSelection::SetGameIcon(const QImage& icon) {
  if (!icon.isNull()) setWindowIcon(QPixmap::fromImage(icon));
}

int LordSelection::Select(const std::array<QImage, 3>& lordPortraits) {
  // Each run starts with no cursor, so a second Select does not keep the last run's position.
  for (std::size_t i = 0; i < 3; ++i) image1_[i]->setImage(lordPortraits[i]);
  cursor_ = -1;
  cursorMark_->hide();
  CentreOnScreen();
  return RunModal(kQuit);
}

void LordSelection::Choose(int index) { Finish(index); }

bool LordSelection::HandleKey(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Only these three count: the keypad's Enter also carries a keypad modifier, which the mask
  // drops so that it acts as plain Enter.
  const Qt::KeyboardModifiers held =
      event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  if (enter && held == Qt::ControlModifier) {
    StartDemo();
    return true;
  }
  // Ctrl+Shift+Enter and any other chord go on unhandled.
  if (held != Qt::NoModifier) return false;
  if (MoveCursor(event->key())) return true;
  if ((enter || event->key() == Qt::Key_Space) && cursor_ >= 0) {
    Choose(cursor_);
    return true;
  }
  return false;
}

bool LordSelection::MoveCursor(int key) {
  int step = 0;
  if (key == Qt::Key_Left || key == Qt::Key_Up) step = -1;
  if (key == Qt::Key_Right || key == Qt::Key_Down) step = +1;
  if (step == 0) return false;
  // The first arrow, either way, lands on lord 0; later ones wrap: Left from 0 gives (0-1+3)%3 =
  // 2, Right from 2 gives 0.
  cursor_ = cursor_ < 0 ? 0 : (cursor_ + step + 3) % 3;
  // The name gets the focus, so a screen reader says it.
  label2_[std::size_t(cursor_)]->setFocus();
  cursorMark_->Surround(image1_[std::size_t(cursor_)]);
  // The frame, first set around the portrait, grows to take in the name box with a 4-pixel margin,
  // covering both and the space between.
  cursorMark_->setGeometry(cursorMark_->geometry().united(
      label2_[std::size_t(cursor_)]->geometry().adjusted(-4, -4, 4, 4)));
  return true;
}

void LordSelection::StartDemo() {
  QMessageBox box(QMessageBox::NoIcon, kTitle,
                  QCoreApplication::translate("LordSelection", "デモモード"), QMessageBox::Ok,
                  this);
  box.setObjectName("DemoNotice");
  UsePlainButtons(box);
  box.exec();
  // The demo begins only once the notice is dismissed.
  Finish(kDemo);
}

void LordSelection::OnCloseRequest() {
  QMessageBox box(QMessageBox::NoIcon, kTitle,
                  QCoreApplication::translate("LordSelection", "終了しますか？"),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setObjectName("QuitQuestion");
  UsePlainButtons(box);
  // Enter answers yes; No leaves the window open and the choice still waiting.
  box.setDefaultButton(QMessageBox::Yes);
  if (box.exec() == QMessageBox::Yes) Finish(kQuit);
}

}  // namespace tarnel::ui
