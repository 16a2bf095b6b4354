#pragma once
// MessageWindow, the message window: a text and a person's face, closed by OK or,
// for most messages, by itself after three seconds.

#include <QTimer>

#include <array>
#include <vector>

#include "ui/ModalWindow.h"
#include "ui/Pixels.h"
#include "ui/Style.h"

class QPushButton;

namespace tarnel::ui {

// How long a message that closes by itself stays: three seconds divided by
// the pace, or the full three seconds for what the player asked to read.
enum class MessageTiming { Paced, Full };

class MessageWindow : public ModalWindow {
  Q_OBJECT

 public:
  static constexpr int kAutoCloseMs = 3000;  // at the standard pace

  explicit MessageWindow(QWidget* parent = nullptr);

  void SetGameIcon(const QImage& icon);

  // Shows the message modally, centred on the screen, and returns when OK is
  // pressed, the window is closed, or (with autoClose) Timer1 ticks.
  // A null portrait leaves the portrait area empty. Lines end with CR LF.
  // With lastLineIsPath the last line stays one line, shortened in the
  // middle when too long, and the label's tooltip holds it whole.
  void ShowMessage(const QString& text, const QImage& portrait, bool autoClose,
                   bool lastLineIsPath = false, MessageTiming timing = MessageTiming::Paced);

  // Where the message's lines are painted, in the window's pixels.
  std::vector<QRect> PaintedLines() const;

  ClickLabel* labelMsg() const { return labelMsg_; }
  PortraitLabel* imageK() const { return imageK_; }
  QPushButton* command1() const { return command1_; }
  const QTimer& timer1() const { return timer1_; }

 protected:
  // Enter presses OK, the window's default button (Space does too, as the
  // focused button's own key).
  bool HandleKey(QKeyEvent* event) override;
  // Alt+F4 and the like count as OK.
  void OnCloseRequest() override { Close(); }

 private:
  void Close();
  void FitToText(bool portraitShown);
  void Grow(int extra);

  ClickLabel* labelMsg_;
  PortraitLabel* imageK_;
  QPushButton* command1_;
  PortraitLabel* image2_;  // the game's icon, decoration
  ShapeWidget* panel_;
  std::array<ShapeWidget*, 2> lowerCorners_{};
  ShapeWidget* frame_;
  QTimer timer1_;
};

}  // namespace tarnel::ui
