#pragma once
// The window manager's close button on the main window while a modal window
// of the game is open (a chooser, a message, a question). Qt drops a close
// request for a window that a modal window blocks, so the player's click
// would be lost; here it is remembered, and the main window is closed as
// the player asked once the last modal window has gone. Only X11 tells us of
// such a request (the WM_DELETE_WINDOW message Qt drops); elsewhere the
// click stays without effect, as Qt has it.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>

namespace tarnel::ui {

class CloseAfterModals : public QObject, public QAbstractNativeEventFilter {
 public:
  // The X atoms WM_PROTOCOLS and WM_DELETE_WINDOW of the display.
  CloseAfterModals(QWidget& window, std::uint32_t wmProtocols, std::uint32_t wmDeleteWindow);
  ~CloseAfterModals() override;

  // Watches the X display's messages for `window`; on other platforms
  // nothing is watched and nothing is made.
  static void WatchFor(QWidget& window);

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  // Whether a close waits for the modal windows to go.
  bool pending() const { return pending_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Remember();
  void CloseWhenNoModalIsLeft();

  QPointer<QWidget> window_;
  std::uint32_t wmProtocols_;
  std::uint32_t wmDeleteWindow_;
  bool pending_ = false;
};

}  // namespace tarnel::ui
