#include "ui/PersonChooser.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "ui/Accessibility.h"
#include "ui/Edition.h"
#include "ui/Pixels.h"
#include "ui/Style.h"

namespace tarnel::ui {

namespace {

QPoint SlotOrigin(int k) {
  return k < 6 ? QPoint(32 + 56 * k, 24) : QPoint(32 + 56 * (k - 6), 120);
}

}  // namespace

PersonChooser::PersonChooser(QWidget* parent) : ModalWindow(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("@@PersonChooser@@");
  setWindowTitle(QCoreApplication::translate("PersonChooser", "Tarnel - 人物の選択"));
  setFixedSize(408, 272);
  ApplyWindowBackground(this);

  // Back to front.
  MakePanel(this, "Shape3_10", QRect(16, 16, 377, 241));
  MakeCornerSquare(this, "Shape3_14", {384, 248});
  MakeCornerSquare(this, "Shape3_13", {384, 8});
  MakeCornerSquare(this, "Shape3_12", {8, 248});
  MakeCornerSquare(this, "Shape3_11", {8, 8});
  MakeOuterFrame(this, "Shape1", QRect(0, 0, 409, 273));
  label4_ = MakeLabel(this, "Label4", QRect(16, 224, 377, 25), QString(),
                      {GameFont(14.25), kTextBlue, std::nullopt});
  for (int k = kSlots - 1; k >= 0; --k) {
    const QPoint origin = SlotOrigin(k);
    auto* caption =
        MakeLabel(this, QString("Label2_%1").arg(k), QRect(origin + QPoint(0, 64), QSize(48, 33)),
                  QString(), {GameFont(InEnglish() ? 7.5 : 9.75), Qt::black, kPanelWhite});
    auto* portrait =
        new PortraitLabel(this, QString("Image1_%1").arg(k), QRect(origin, QSize(48, 64)));
    connect(caption, &ClickLabel::clicked, this, [this, k] { PickSlot(k); });
    connect(portrait, &PortraitLabel::clicked, this, [this, k] { PickSlot(k); });
    label2_[std::size_t(k)] = caption;
    image1_[std::size_t(k)] = portrait;
  }
  command1_ = new QPushButton(QCoreApplication::translate("PersonChooser", "キャンセル"), this);
  command1_->setObjectName("Command1");
  command1_->setGeometry(320, 192, 65, 25);
  command1_->setFont(DefaultFont());
  command1_->setAutoDefault(true);
  connect(command1_, &QPushButton::clicked, this, [this] { Finish(0); });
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
  // (The English edition gives surname and given name a line each.)
  const int lastNameLine = InEnglish() && caption->text().count(QChar('\n')) > 1 ? 1 : 0;
  const QString name = SpokenText(caption->text().section(QChar('\n'), 0, lastNameLine));
  image1_[std::size_t(k)]->setAccessibleName(
      name.isEmpty() ? QCoreApplication::translate("PersonChooser", "なし") : name);
  caption->show();
  image1_[std::size_t(k)]->show();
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
  // Only the F keys choose here. Return, Enter, Space (and Select) would
  // otherwise press the focused Cancel button, so they go with F12.
  switch (key) {
    case Qt::Key_F12:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select: return true;
    default: return false;
  }
}

// Closing is a cancel, even when the Cancel button is hidden.
void PersonChooser::OnCloseRequest() { Finish(0); }

}  // namespace tarnel::ui
