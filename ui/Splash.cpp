#include "ui/Splash.h"

#include "ui/Accessibility.h"
#include "ui/Pace.h"
#include "ui/Pixels.h"
#include "ui/Style.h"

namespace tarnel::ui {

Splash::Splash(QWidget* parent) : ModalWindow(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("Form4");
  setWindowTitle(QStringLiteral("Tarnel"));  // seen only in a task bar or a window list
  setFixedSize(336, 256);
  ApplyWindowBackground(this);

  // Back to front: later siblings are drawn over earlier ones.
  MakePanel(this, "Shape3_10", QRect(16, 16, 305, 225));
  image1_ = new PortraitLabel(this, "Image1", QRect(24, 56, 288, 160));
  image2_ = new PortraitLabel(this, "Image2", QRect(136, 8, 56, 56));
  MakeCornerSquare(this, "Shape3_11", {8, 8});
  MakeCornerSquare(this, "Shape3_13", {312, 8});
  MakeCornerSquare(this, "Shape3_0", {8, 232});
  MakeCornerSquare(this, "Shape3_1", {312, 232});
  label1_ = MakeLabel(this, "Label1", QRect(0, 216, 337, 17), QStringLiteral("kelto soft♪"),
                      {DefaultFont(), kTextBlue, std::nullopt, Qt::AlignHCenter | Qt::AlignTop});
  MakeOuterFrame(this, "Shape1", QRect(0, 0, 337, 257));

  timer1_.setObjectName("Timer1");
  timer1_.setInterval(kSplashMs);
  // One tick ends the splash; a single shot cannot come a second time.
  timer1_.setSingleShot(true);
  timer1_.setTimerType(Qt::PreciseTimer);  // never early, not even by a few percent
  connect(&timer1_, &QTimer::timeout, this, [this] { Finish(0); });
  DescribeSplash(*this);
}

void Splash::SetTitlePicture(const QImage& title) { image1_->setImage(title); }

void Splash::SetGameIcon(const QImage& icon) {
  image2_->setImage(icon);
  if (!icon.isNull()) setWindowIcon(QPixmap::fromImage(icon));
}

void Splash::RunSplash(std::function<void()> whileShown) {
  whileShown_ = std::move(whileShown);
  CentreOnScreen();
  timer1_.setInterval(PacedMs(kSplashMs));
  timer1_.start();
  RunModal(0);
  timer1_.stop();
  RunWhileShown();  // the splash was never painted (no screen, or cut short)
}

void Splash::paintEvent(QPaintEvent* event) {
  ModalWindow::paintEvent(event);
  // Queued: the frame being painted reaches the screen first.
  if (whileShown_) QMetaObject::invokeMethod(this, &Splash::RunWhileShown, Qt::QueuedConnection);
}

void Splash::RunWhileShown() {
  if (!whileShown_) return;
  const std::function<void()> work = std::move(whileShown_);
  whileShown_ = nullptr;
  work();
}

}  // namespace tarnel::ui
