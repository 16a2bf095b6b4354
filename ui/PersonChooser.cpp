#include "ui/PersonChooser.h"

#include <algorithm>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "ui/Accessibility.h"
#include "ui/Edition.h"
#include "ui/FocusMark.h"
#include "ui/Pixels.h"
#include "ui/Style.h"

namespace tarnel::ui {

namespace {

// The window's measures. The Japanese edition's slots are as wide as a
// portrait, for names of three characters at most. A romanised name
// ("Xiahou Yuan") and its figures ("Pol 9 · War 7") need a wider caption:
// the English edition's slots stand further apart, each portrait centred
// over its caption, and the window is as much wider.
struct ChooserLayout {
  int pitch;  // from one slot to the next
  int captionWidth;
  double captionPoints;
  int width;  // of the window
};

ChooserLayout LayoutOfEdition() {
  if (InEnglish()) return {88, 84, 9.0, 32 + 88 * 5 + 84 + 32};
  return {56, 48, 9.75, 408};
}

constexpr int kHeight = 272;

QPoint SlotOrigin(int k, const ChooserLayout& layout) {
  return k < 6 ? QPoint(32 + layout.pitch * k, 24) : QPoint(32 + layout.pitch * (k - 6), 120);
}

}  // namespace

PersonChooser::PersonChooser(QWidget* parent)
    : ModalWindow(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("Form3");
  setWindowTitle(QCoreApplication::translate("PersonChooser", "Tarnel - 人物の選択"));
  const ChooserLayout layout = LayoutOfEdition();
  const int w = layout.width;
  setFixedSize(w, kHeight);
  ApplyWindowBackground(this);

  // Back to front.
  MakePanel(this, "Shape3_10", QRect(16, 16, w - 31, 241));
  MakeCornerSquare(this, "Shape3_14", {w - 24, 248});
  MakeCornerSquare(this, "Shape3_13", {w - 24, 8});
  MakeCornerSquare(this, "Shape3_12", {8, 248});
  MakeCornerSquare(this, "Shape3_11", {8, 8});
  MakeOuterFrame(this, "Shape1", QRect(0, 0, w + 1, kHeight + 1));
  label4_ = MakeLabel(this, "Label4", QRect(16, 224, w - 31, 25), QString(),
                      {GameFont(14.25), kTextBlue, std::nullopt});
  const int portraitInset = (layout.captionWidth - 48) / 2;
  for (int k = kSlots - 1; k >= 0; --k) {
    const QPoint origin = SlotOrigin(k, layout);
    auto* caption = MakeLabel(this, QString("Label2_%1").arg(k),
                              QRect(origin + QPoint(0, 64), QSize(layout.captionWidth, 33)),
                              QString(), {GameFont(layout.captionPoints), Qt::black, kPanelWhite});
    auto* portrait = new PortraitLabel(this, QString("Image1_%1").arg(k),
                                       QRect(origin + QPoint(portraitInset, 0), QSize(48, 64)));
    connect(caption, &ClickLabel::clicked, this, [this, k] { PickSlot(k); });
    connect(portrait, &PortraitLabel::clicked, this, [this, k] { PickSlot(k); });
    label2_[std::size_t(k)] = caption;
    image1_[std::size_t(k)] = portrait;
  }
  command1_ = new QPushButton(QCoreApplication::translate("PersonChooser", "キャンセル"), this);
  command1_->setObjectName("Command1");
  command1_->setGeometry(w - 88, 192, 65, 25);
  command1_->setFont(DefaultFont());
  command1_->setAutoDefault(true);
  connect(command1_, &QPushButton::clicked, this, [this] { Finish(0); });
  cursorMark_ = new FocusMark(this, "FocusMark");
  // Once on screen, before any arrow: the focus on the question.
  connect(this, &ModalWindow::opened, this, [this] {
    if (cursor_ < 0) label4_->setFocus(Qt::ActiveWindowFocusReason);
  });
  DescribeChooser(*this);
}

void PersonChooser::SetGameIcon(const QImage& icon) {
  if (!icon.isNull()) setWindowIcon(QPixmap::fromImage(icon));
}

tarnel::PersonId PersonChooser::Choose(const tarnel::ChooserRequest& request, QWidget* mainWindow) {
  Fill(request, mainWindow);
  return tarnel::PersonId(RunModal(0));
}

void PersonChooser::Fill(const tarnel::ChooserRequest& request, QWidget* mainWindow) {
  PlaceAt(mainWindow);
  command1_->setVisible(request.cancellable);
  command1_->setDown(false);
  ClearSlots();
  label4_->setText(ToDisplayText(QString::fromStdString(request.prompt)));
  // A screen reader hears the question first: the window opens with the
  // focus on it, and the window tells it as its description.
  setAccessibleDescription(SpokenText(label4_->text()));
  cursor_ = -1;
  cursorMark_->hide();
  const int count = std::min<int>(kSlots, int(request.entries.size()));
  for (int k = 0; k < count; ++k) FillSlot(k, request.entries[std::size_t(k)]);
}

void PersonChooser::ShowChoice(const tarnel::ChooserRequest& request, QWidget* mainWindow,
                               tarnel::PersonId chosen, int ms) {
  Fill(request, mainWindow);
  if (chosen == 0) command1_->setDown(true);
  for (int k = 0; k < kSlots && chosen != 0; ++k)
    if (!image1_[std::size_t(k)]->isHidden() && label3_[std::size_t(k)] == chosen)
      SetLabelTextColor(label2_[std::size_t(k)], kFrameRed);
  QTimer closing;
  closing.setSingleShot(true);
  closing.setInterval(ms);
  connect(&closing, &QTimer::timeout, this, [this, chosen] { Finish(int(chosen)); });
  connect(this, &ModalWindow::opened, &closing, qOverload<>(&QTimer::start));
  RunModal(0);
  command1_->setDown(false);
}

void PersonChooser::PlaceAt(QWidget* mainWindow) {
  if (!mainWindow) {
    CentreOnScreen();
    return;
  }
  // Bottom edges of the two outer frames line up; the chooser has no frame.
  const QRect outer = mainWindow->frameGeometry();
  move(outer.left(), outer.top() + outer.height() - height());
}

void PersonChooser::ClearSlots() {
  for (int k = 0; k < kSlots; ++k) {
    label2_[std::size_t(k)]->hide();
    SetLabelTextColor(label2_[std::size_t(k)], Qt::black);
    image1_[std::size_t(k)]->hide();
  }
}

void PersonChooser::FillSlot(int k, const tarnel::ChooserEntry& entry) {
  ClickLabel* caption = label2_[std::size_t(k)];
  caption->setText(ToDisplayText(QString::fromStdString(entry.caption)));
  SetLabelTextColor(caption, entry.greyed ? kGreyText : QColor(Qt::black));
  label3_[std::size_t(k)] = entry.person;
  image1_[std::size_t(k)]->setPicture(entry.portrait);
  // The caption's first line is the name (never cut: names have three
  // characters at most); slot 0 of a neutral province holds nobody.
  const QString name = SpokenText(caption->text().section(QChar('\n'), 0, 0));
  image1_[std::size_t(k)]->setAccessibleName(
      name.isEmpty() ? QCoreApplication::translate("PersonChooser", "なし") : name);
  DescribeFigures(k, entry);
  caption->show();
  image1_[std::size_t(k)]->show();
}

// The English caption's figures are short ("Pol 9 · War 7"): its tooltip
// and what a screen reader says spell them out. The Japanese caption is
// as it always was.
void PersonChooser::DescribeFigures(int k, const tarnel::ChooserEntry& entry) {
  if (!InEnglish()) return;
  const QString figures = QCoreApplication::translate("PersonChooser", "政治 %1、武力 %2")
                              .arg(entry.politics)
                              .arg(entry.war);
  const QString key =
      QCoreApplication::translate("Accessibility", "F%1 でこの人物を選びます。").arg(k + 1);
  for (QWidget* control : {static_cast<QWidget*>(label2_[std::size_t(k)]),
                           static_cast<QWidget*>(image1_[std::size_t(k)])}) {
    control->setToolTip(figures);
    control->setAccessibleDescription(figures + QLatin1Char(' ') + key);
  }
}

void PersonChooser::PickSlot(int k) {
  if (image1_[std::size_t(k)]->isHidden()) return;  // only filled slots count
  Finish(int(label3_[std::size_t(k)]));
}

bool PersonChooser::HandleKey(QKeyEvent* event) {
  const int key = event->key();
  if (key >= Qt::Key_F1 && key <= Qt::Key_F11) {
    PickSlot(key - Qt::Key_F1);
    return true;
  }
  // Esc is the Cancel button where it is shown, and nothing where it is not
  // (the defender must be chosen).
  if (key == Qt::Key_Escape) {
    if (!command1_->isHidden()) Finish(0);
    return true;
  }
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                             Qt::ShiftModifier | Qt::MetaModifier));
  if (plain && MoveCursor(key)) return true;
  // Otherwise only the F keys choose here. Return, Enter, Space (and Select)
  // choose the slot the arrows went to, and else nothing: they would press
  // the focused Cancel button, so they go with F12.
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (plain && cursor_ >= 0) PickSlot(cursor_);
      return true;
    case Qt::Key_F12:
    case Qt::Key_Select: return true;
    default: return false;
  }
}

int PersonChooser::FilledSlots() const {
  int n = 0;
  while (n < kSlots && !image1_[std::size_t(n)]->isHidden()) ++n;
  return n;
}

bool PersonChooser::MoveCursor(int key) {
  constexpr int kRow = 6;  // slots 0..5 above, 6..10 below
  const int filled = FilledSlots();
  if (filled == 0) return false;
  int next = cursor_;
  switch (key) {
    case Qt::Key_Left: next = cursor_ < 0 ? 0 : std::max(0, cursor_ - 1); break;
    case Qt::Key_Right: next = cursor_ < 0 ? 0 : std::min(filled - 1, cursor_ + 1); break;
    case Qt::Key_Up: next = cursor_ < 0 ? 0 : (cursor_ >= kRow ? cursor_ - kRow : cursor_); break;
    case Qt::Key_Down:
      next = cursor_ < 0 ? 0 : (cursor_ < kRow ? std::min(filled - 1, cursor_ + kRow) : cursor_);
      break;
    default: return false;
  }
  cursor_ = next;
  // The caption gets the focus: a screen reader hears the name and figures.
  label2_[std::size_t(next)]->setFocus();
  cursorMark_->Surround(image1_[std::size_t(next)]);
  cursorMark_->setGeometry(cursorMark_->geometry().united(
      label2_[std::size_t(next)]->geometry().adjusted(-4, -4, 4, 4)));
  return true;
}

// Closing is a cancel, even when the Cancel button is hidden.
void PersonChooser::OnCloseRequest() { Finish(0); }

}  // namespace tarnel::ui
