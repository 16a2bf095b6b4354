#include "ui/SettingsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "ui/Style.h"

namespace tarnel::ui {

namespace {

// The layout, in pixels like the game's other windows: a white panel with
// the red frame, a row of 32 pixels for each choice, the buttons below.
constexpr int kWidth = 320;
constexpr int kNameWidth = 112;  // the column of the rows' names
constexpr int kRowTop = 32;
constexpr int kRowPitch = 32;
constexpr int kButtonsHeight = 56;

int WindowHeight(std::size_t rows) { return kRowTop + int(rows) * kRowPitch + kButtonsHeight; }

}  // namespace

SettingsWindow::SettingsWindow(QWidget* parent)
    : ModalWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("SettingsWindow");
  setWindowTitle(QCoreApplication::translate("SettingsWindow", "Tarnel - 設定"));
  ApplyWindowBackground(this);
  // Spaced like the message window's in Japanese; plain OK in English.
  ok_ = new QPushButton(QCoreApplication::translate("SettingsWindow", "O  K"), this);
  ok_->setObjectName("SettingsOk");
  ok_->setFont(DefaultFont());
  ok_->setDefault(true);
  cancel_ = new QPushButton(QCoreApplication::translate("SettingsWindow", "キャンセル"), this);
  cancel_->setObjectName("SettingsCancel");
  cancel_->setFont(DefaultFont());
  connect(ok_, &QPushButton::clicked, this, [this] { Finish(kAccepted); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Finish(kCancelled); });
}

std::optional<std::vector<int>> SettingsWindow::Ask(const std::vector<SettingRow>& rows) {
  if (isOpen()) return std::nullopt;
  BuildRows(rows);
  CentreOnScreen();
  if (!choices_.empty()) choices_.front()->setFocus();
  const int result = RunModal(kCancelled);
  if (result != kAccepted) return std::nullopt;
  std::vector<int> chosen;
  for (QComboBox* box : choices_) chosen.push_back(box->currentIndex());
  return chosen;
}

void SettingsWindow::ClearRows() {
  delete panel_;
  panel_ = nullptr;
  names_.clear();
  choices_.clear();
}

void SettingsWindow::BuildRows(const std::vector<SettingRow>& rows) {
  ClearRows();
  // The names' column is as wide as the widest name needs ("Province
  // names"), and the window as much wider.
  const QFontMetrics nameMetrics(GameFont(12));
  int nameWidth = kNameWidth;
  for (const SettingRow& row : rows)
    nameWidth = std::max(nameWidth, nameMetrics.horizontalAdvance(row.name) + 1);
  const int wider = nameWidth - kNameWidth;
  const int width = kWidth + wider;
  const int height = WindowHeight(rows.size());
  setFixedSize(width, height);
  panel_ = new QWidget(this);
  panel_->setGeometry(0, 0, width, height);
  MakePanel(panel_, "SettingsPanel", QRect(8, 8, width - 16, height - 16));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SettingRow& row = rows[i];
    const int y = kRowTop + int(i) * kRowPitch;
    QLabel* name =
        MakeLabel(panel_, QStringLiteral("SettingName_%1").arg(i), QRect(24, y + 4, nameWidth, 20),
                  row.name, {GameFont(12), Qt::black, std::nullopt, Qt::AlignLeft | Qt::AlignTop});
    auto* box = new QComboBox(panel_);
    box->setObjectName(QStringLiteral("SettingChoice_%1").arg(i));
    box->setGeometry(144 + wider, y, 152, 26);
    box->setFont(DefaultFont());
    box->addItems(row.choices);
    box->setCurrentIndex(row.chosen);
    box->setEnabled(row.enabled);
    box->setToolTip(row.note);
    name->setToolTip(row.note);
    box->setAccessibleName(row.name);
    name->setBuddy(box);
    names_.push_back(name);
    choices_.push_back(box);
  }
  const int buttonsY = height - kButtonsHeight + 8;
  ok_->setGeometry(width / 2 - 96, buttonsY, 88, 26);
  cancel_->setGeometry(width / 2 + 8, buttonsY, 88, 26);
  panel_->lower();
  panel_->show();
  // The buttons come after the rows when the focus moves with Tab.
  QWidget* previous = nullptr;
  for (QComboBox* box : choices_) {
    if (previous) setTabOrder(previous, box);
    previous = box;
  }
  if (previous) setTabOrder(previous, ok_);
  setTabOrder(ok_, cancel_);
}

bool SettingsWindow::HandleKey(QKeyEvent* event) {
  const Qt::KeyboardModifiers held =
      event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  // An open list of choices keeps its own keys.
  if (held != Qt::NoModifier || QApplication::activePopupWidget()) return false;
  if (event->key() == Qt::Key_Escape) {
    Finish(kCancelled);
    return true;
  }
  // Enter is OK, also while a choice has the focus (an open list keeps its own).
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Finish(kAccepted);
    return true;
  }
  return false;
}

}  // namespace tarnel::ui
