#include "ui/ModalWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>

#include <algorithm>

#include "ui/Accessibility.h"
#include "ui/Placement.h"

namespace tarnel::ui {

ModalWindow::ModalWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
  InstallAccessibleRoles();
  setWindowModality(Qt::ApplicationModal);
  installEventFilter(this);
}

ModalWindow::~ModalWindow() {
  if (loop_) loop_->exit();
  std::erase(openWindows_, this);
}

int ModalWindow::RunModal(int abortResult) {
  if (aborted_ || open_) return abortResult;  // never stack a window on itself
  result_ = abortResult;
  finished_ = false;
  open_ = true;
  openWindows_.push_back(this);
  WatchKeys();
  show();
  activateWindow();

  QEventLoop loop;
  loop_ = &loop;
  emit opened();
  if (!finished_) loop.exec(QEventLoop::DialogExec);
  loop_ = nullptr;

  hide();
  open_ = false;
  std::erase(openWindows_, this);
  return result_;
}

void ModalWindow::Finish(int result) {
  if (!open_ || finished_) return;
  finished_ = true;
  result_ = result;
  hide();
  if (loop_) loop_->exit();
}

void ModalWindow::AbortModals() {
  aborted_ = true;
  // Message boxes opened by a window (the quit question, the demo notice, the
  // export question) are closed first, so their callers see the abort.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
      dialog->reject();
    }
  }
  const std::vector<ModalWindow*> open = openWindows_;
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    (*it)->finished_ = true;  // keep each one's abort result
    (*it)->hide();
    if ((*it)->loop_) (*it)->loop_->exit();
  }
}

bool ModalWindow::HandleKey(QKeyEvent*) { return false; }

void ModalWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (open_ && !finished_) OnCloseRequest();
}

void ModalWindow::WatchKeys() {
  // Every control that can take the focus is watched, so the window's own
  // key handling always comes first.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

bool ModalWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && open_ && !finished_) {
    if (watched == this || isAncestorOf(qobject_cast<QWidget*>(watched))) {
      if (HandleKey(static_cast<QKeyEvent*>(event))) return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ModalWindow::CentreOnScreen() { CentreOnAvailableArea(*this); }

}  // namespace tarnel::ui
