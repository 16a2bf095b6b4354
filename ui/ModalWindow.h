#pragma once
// The common ground of the game's modal windows (splash, lord selection,
// chooser, message): each is created once, shown modally in a nested event
// loop that blocks its caller, and hidden again by one of its handlers.

#include <QWidget>

#include <vector>

class QEventLoop;
class QKeyEvent;

namespace tarnel::ui {

class ModalWindow : public QWidget {
  Q_OBJECT

 public:
  ModalWindow(QWidget* parent, Qt::WindowFlags flags);
  ~ModalWindow() override;

  // On screen and still waiting: no handler has decided yet.
  bool isOpen() const { return open_ && !finished_; }

  // Ends the wait of every open modal window and of every open message box,
  // innermost first, each with its "aborted" result; from then on a modal
  // window returns at once without showing. For the end of the program.
  static void AbortModals();
  static bool Aborted() { return aborted_; }
  // Tests start every case with a fresh state.
  static void ResetAbort() { aborted_ = false; }
  // The modal windows of the game that are on screen, outermost first.
  static const std::vector<ModalWindow*>& OpenWindows() { return openWindows_; }

 signals:
  // The window is on screen and its wait is about to begin.
  void opened();

 protected:
  // Shows the window modally and returns the value passed to Finish, or
  // abortResult when the wait was ended from outside.
  int RunModal(int abortResult);
  // Hides the window and ends its wait; later calls until the next
  // RunModal are ignored, so two handlers can never both decide.
  void Finish(int result);

  // The window's own answer to a close request (the title-bar button, Alt+F4,
  // the system's close command): the request itself is always refused.
  virtual void OnCloseRequest() = 0;
  // Keys reach this before the control that has the focus; true consumes it.
  virtual bool HandleKey(QKeyEvent* event);

  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Centres the window on the available area of the screen it is on.
  void CentreOnScreen();

 private:
  void WatchKeys();

  bool open_ = false;
  bool finished_ = false;
  int result_ = 0;
  QEventLoop* loop_ = nullptr;

  static inline std::vector<ModalWindow*> openWindows_;
  static inline bool aborted_ = false;
};

}  // namespace tarnel::ui
