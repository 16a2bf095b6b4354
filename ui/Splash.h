#pragma once
// Splash, the splash window: the title artwork on a white panel, shown for two
// seconds before the lord selection.

#include <QTimer>

#include <functional>

#include "ui/ModalWindow.h"
#include "ui/Pixels.h"
#include "ui/Style.h"

namespace tarnel::ui {

class Splash : public ModalWindow {
  Q_OBJECT

 public:
  static constexpr int kSplashMs = 2000;  // at the standard pace

  explicit Splash(QWidget* parent = nullptr);

  void SetTitlePicture(const QImage& title);
  void SetGameIcon(const QImage& icon);

  // Shows the splash modally; returns when Timer1 first ticks, 2000 ms later
  // at the standard pace.
  // `whileShown` runs once the splash has been painted, so that work hides
  // behind it rather than delaying it; at the latest before this returns.
  void RunSplash(std::function<void()> whileShown = {});

  const QTimer& timer1() const { return timer1_; }

 protected:
  // No title bar: nothing but the timer removes the splash.
  void OnCloseRequest() override {}
  void paintEvent(QPaintEvent* event) override;

 private:
  void RunWhileShown();

  std::function<void()> whileShown_;
  QTimer timer1_;
  PortraitLabel* image1_;  // the title artwork
  PortraitLabel* image2_;  // the game's icon, 56×56
  ClickLabel* label1_;  // "kelto soft♪"
};

}  // namespace tarnel::ui
