#include "ui/MessageWindow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>

#include <cmath>

#include "ui/Accessibility.h"
#include "ui/Pace.h"
#include "ui/Pixels.h"
#include "ui/Style.h"

namespace tarnel::ui {

namespace {

// The message text, set line by line at a fixed pitch. The game font's own
// leading makes its lines 24 px apart, which pushes the fourth line of a
// province report (its soldiers) below the 73-px label; at 18 px the four
// lines fit, and CJK glyphs still do not touch.
//
// A last line that names a path keeps to one line: a long path would push
// itself and what comes before it out of the label. It is shortened in the
// middle, so that its start and the file's whole name stay readable.
QString ShortenedPath(const QString& line, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(line) <= width) return line;
  const qsizetype slash = line.lastIndexOf(QLatin1Char('/'));
  if (slash > 0) {
    const QString name = line.mid(slash);
    const int room = width - metrics.horizontalAdvance(name);
    if (room >= width / 3)
      return metrics.elidedText(line.left(slash), Qt::ElideMiddle, room) + name;
  }
  return metrics.elidedText(line, Qt::ElideMiddle, width);
}

class MessageText final : public ClickLabel {
 public:
  static constexpr qreal kLinePitch = 18.0;
  using ClickLabel::ClickLabel;

  void SetLastLineIsPath(bool isPath) { lastLineIsPath_ = isPath; }

  // The height the painted lines take, so that a check of the label (and
  // any layout) sees what is drawn rather than the font's own leading.
  int heightForWidth(int width) const override {
    return int(std::ceil(LayOut(width) * kLinePitch));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.setPen(palette().color(QPalette::WindowText));
    LayOut(width(), &painter);
  }

 private:
  // Lays the text out at `width`, line by line at the fixed pitch, and
  // draws it when given a painter; the number of lines.
  int LayOut(int width, QPainter* painter = nullptr) const {
    int lines = 0;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = 0;
    QStringList paragraphs = text().split(QChar('\n'));
    if (lastLineIsPath_) paragraphs.last() = ShortenedPath(paragraphs.last(), fontMetrics(), width);
    for (const QString& paragraph : paragraphs) {
      QTextLayout layout(paragraph, font());
      layout.setTextOption(option);
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y - (line.ascent() + line.descent() - kLinePitch) / 2));
        ++lines;
        y += kLinePitch;
      }
      layout.endLayout();
      if (painter) layout.draw(painter, QPointF(0, 0));
    }
    return lines;
  }

  bool lastLineIsPath_ = false;
};

}  // namespace

MessageWindow::MessageWindow(QWidget* parent) : ModalWindow(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("@@MessageWindow@@");
  // Seen only in a task bar or a window list.
  setWindowTitle(QCoreApplication::translate("MessageWindow", "Tarnel - メッセージ"));
  setFixedSize(416, 208);
  ApplyWindowBackground(this);

  // Back to front; the portrait lies over the end of the text, the button
  // over everything.
  MakePanel(this, "Shape3_10", QRect(16, 16, 385, 177));
  MakeCornerSquare(this, "Shape3_1", {392, 184});
  MakeCornerSquare(this, "Shape3_0", {8, 184});
  MakeCornerSquare(this, "Shape3_13", {392, 8});
  MakeCornerSquare(this, "Shape3_11", {8, 8});
  MakeOuterFrame(this, "Shape1", QRect(0, 0, 417, 209));
  image2_ = new PortraitLabel(this, "Image2", QRect(192, 8, 32, 32));
  labelMsg_ = new MessageText(this);
  labelMsg_->setObjectName("LabelMsg");
  labelMsg_->setGeometry(32, 72, 353, 73);
  labelMsg_->setFont(GameFont(14.25));
  labelMsg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labelMsg_->setWordWrap(true);
  SetLabelTextColor(labelMsg_, kTextBlue);
  imageK_ = new PortraitLabel(this, "ImageK", QRect(328, 120, 48, 64));
  // "O  K", spaced as the game always had it; other editions say OK plainly.
  command1_ = new QPushButton(QCoreApplication::translate("MessageWindow", "O  K"), this);
  command1_->setObjectName("Command1");
  command1_->setGeometry(168, 160, 81, 25);
  command1_->setFont(DefaultFont());
  command1_->setAutoDefault(true);
  connect(command1_, &QPushButton::clicked, this, &MessageWindow::Close);

  timer1_.setObjectName("Timer1");
  timer1_.setInterval(kAutoCloseMs);
  timer1_.setSingleShot(true);
  timer1_.setTimerType(Qt::PreciseTimer);  // never early, not even by a few percent
  connect(&timer1_, &QTimer::timeout, this, &MessageWindow::Close);
  DescribeMessageWindow(*this);
}

void MessageWindow::SetGameIcon(const QImage& icon) { image2_->setImage(icon); }

void MessageWindow::ShowMessage(const QString& text, const QImage& portrait, bool autoClose,
                        bool lastLineIsPath) {
  labelMsg_->setText(ToDisplayText(text));
  static_cast<MessageText*>(labelMsg_)->SetLastLineIsPath(lastLineIsPath);
  // The whole path, however it was shortened on screen.
  labelMsg_->setToolTip(lastLineIsPath ? labelMsg_->text().section(QChar('\n'), -1) : QString());
  setAccessibleDescription(SpokenText(text));  // read out with the window
  imageK_->setImage(portrait);
  CentreOnScreen();
  command1_->setFocus();
  // A fresh start for every message: nothing left over from the last one
  // can close this one early.
  timer1_.stop();
  timer1_.setInterval(PacedMs(kAutoCloseMs));
  if (autoClose) timer1_.start();
  RunModal(0);
  timer1_.stop();
}

void MessageWindow::Close() {
  // Both ways out disarm the timer, so its tick never reaches a later message.
  timer1_.stop();
  Finish(0);
}

}  // namespace tarnel::ui
