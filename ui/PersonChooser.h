#pragma once
// PersonChooser, the person chooser: up to eleven persons of a lord with portrait and
// caption; the player picks one by click or F1..F11, or cancels.

#include <QString>

#include <array>

#include "ui/ModalWindow.h"
#include "ui/Pixels.h"
#include "ui/Style.h"
#include "world/GameView.h"

class QPushButton;

namespace tarnel::ui {

class PersonChooser : public ModalWindow {
  Q_OBJECT

 public:
  static constexpr int kSlots = 11;

  explicit PersonChooser(QWidget* parent = nullptr);

  void SetGameIcon(const QImage& icon);

  // Places the window at the bottom-left corner of the main window's outer
  // frame (centred on the screen without one), fills the slots and waits.
  // Returns the chosen person, or 0 when cancelled or aborted.
  tarnel::PersonId Choose(const tarnel::ChooserRequest& request, QWidget* mainWindow);
  // A replay's answer: the same window with the chosen person's caption in
  // red (or the Cancel button pressed down for 0), closed by itself after
  // `ms`; closing it sooner ends the wait just the same.
  void ShowChoice(const tarnel::ChooserRequest& request, QWidget* mainWindow,
                  tarnel::PersonId chosen, int ms);

  PortraitLabel* image1(int k) const { return image1_[std::size_t(k)]; }
  ClickLabel* label2(int k) const { return label2_[std::size_t(k)]; }
  ClickLabel* label4() const { return label4_; }
  QPushButton* command1() const { return command1_; }
  int cursor() const { return cursor_; }

 protected:
  void OnCloseRequest() override;
  bool HandleKey(QKeyEvent* event) override;

 private:
  void PlaceAt(QWidget* mainWindow);
  void ClearSlots();
  void FillSlot(int k, const tarnel::ChooserEntry& entry);
  void PickSlot(int k);
  void DescribeFigures(int k, const tarnel::ChooserEntry& entry);
  void Fill(const tarnel::ChooserRequest& request, QWidget* mainWindow);
  // The keyboard's cursor: the arrows move it over the filled slots (a row
  // of six above a row of five), Enter or Space chooses the slot it is on.
  bool MoveCursor(int key);
  int FilledSlots() const;

  std::array<PortraitLabel*, kSlots> image1_{};
  std::array<ClickLabel*, kSlots> label2_{};
  // What the hidden Label3(k) hold: the person shown in slot k.
  std::array<tarnel::PersonId, kSlots> label3_{};
  ClickLabel* label4_;  // the prompt
  QPushButton* command1_;  // Cancel
  int cursor_ = -1;  // the slot the arrows put the cursor on; -1 none yet
  class FocusMark* cursorMark_;
};

}  // namespace tarnel::ui
