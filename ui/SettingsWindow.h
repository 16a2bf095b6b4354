#pragma once
// 設定, the settings window: one row for each choice (the zoom of the
// windows, the pace), OK to apply, キャンセル to leave everything as it was.
// Small, modal and in the game's colours. The rows are given by the caller,
// so a further choice is a further row.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "ui/ModalWindow.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tarnel::ui {

// One row: its name, its choices and the one chosen now. A row that cannot
// be changed in this run is shown greyed, with `note` saying why.
struct SettingRow {
  QString name;
  QStringList choices;
  int chosen = 0;
  bool enabled = true;
  QString note;
};

class SettingsWindow : public ModalWindow {
  Q_OBJECT

 public:
  explicit SettingsWindow(QWidget* parent = nullptr);

  // Shows the rows and waits: the index chosen in each row after OK,
  // nothing after キャンセル, the close button, Esc or the end of the program.
  std::optional<std::vector<int>> Ask(const std::vector<SettingRow>& rows);

  // The controls of the open window, for tests and screen readers.
  QComboBox* choice(int row) const { return choices_.at(std::size_t(row)); }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

 protected:
  void OnCloseRequest() override { Finish(kCancelled); }
  bool HandleKey(QKeyEvent* event) override;

 private:
  static constexpr int kCancelled = 0;
  static constexpr int kAccepted = 1;
  void BuildRows(const std::vector<SettingRow>& rows);
  void ClearRows();

  std::vector<QLabel*> names_;
  std::vector<QComboBox*> choices_;
  QWidget* panel_ = nullptr;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace tarnel::ui
