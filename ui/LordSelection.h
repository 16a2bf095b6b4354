#pragma once
// LordSelection, the lord selection: the three lords' names and portraits; a click
// picks the player's lord, Ctrl+Enter starts the demo in which the computer
// plays every lord.

#include <QImage>

#include <array>

#include "ui/ModalWindow.h"
#include "ui/Pixels.h"
#include "ui/Style.h"

namespace tarnel::ui {

class LordSelection : public ModalWindow {
  Q_OBJECT

 public:
  static constexpr int kDemo = 8;  // Ctrl+Enter
  static constexpr int kQuit = -1;  // the player confirmed ending the program

  explicit LordSelection(QWidget* parent = nullptr);

  void SetGameIcon(const QImage& icon);

  // Shows the window modally with the portraits of lords 1..3 and returns the
  // selection index: 0..2 for a lord, kDemo, or kQuit (also when aborted).
  int Select(const std::array<QImage, 3>& lordPortraits);

  ClickLabel* label2(int i) const { return label2_[std::size_t(i)]; }
  PortraitLabel* image1(int i) const { return image1_[std::size_t(i)]; }
  int cursor() const { return cursor_; }

 protected:
  void OnCloseRequest() override;
  bool HandleKey(QKeyEvent* event) override;

 private:
  void Choose(int index);
  // The arrows move the cursor over the three lords; Enter (or Space)
  // chooses the one it is on. Before an arrow, Enter alone does nothing.
  bool MoveCursor(int key);
  void StartDemo();

  std::array<ClickLabel*, 3> label2_{};  // the lords' names
  std::array<PortraitLabel*, 3> image1_{};  // the lords' portraits
  ClickLabel* label3_;  // the prompt
  int cursor_ = -1;
  class FocusMark* cursorMark_;
};

}  // namespace tarnel::ui
