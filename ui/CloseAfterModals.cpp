/*
 * Keeps a window manager's close request for the main window that arrives while a modal window is
 * open, and carries it out once every modal window has gone. WatchFor interns the two X atoms and
 * makes one filter whose parent is the window. The native filter picks out WM_DELETE_WINDOW
 * messages for that window and calls Remember while a modal window is open. Remember sets pending_
 * and installs an application-wide event filter; each modal window's hide then schedules
 * CloseWhenNoModalIsLeft. That step closes the window when no modal window is left and removes the
 * filter again.
 */
#include "ui/CloseAfterModals.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <cstdlib>
#include <cstring>

#include "ui/ModalWindow.h"

#ifdef TARNEL_HAS_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace tarnel::ui {

namespace {

bool AModalWindowIsOpen() {
  // Either source counts: Qt's active modal widget, or ModalWindow's own list of open windows.
  return QApplication::activeModalWidget() != nullptr || !ModalWindow::OpenWindows().empty();
}

}  // namespace

// The window is the parent, so this filter is deleted with the window, and the destructor then
// takes both filters off the application.
CloseAfterModals::CloseAfterModals(QWidget& window, std::uint32_t wmProtocols,
                                   std::uint32_t wmDeleteWindow)
    : QObject(&window),
      window_(&window),
      wmProtocols_(wmProtocols),
      wmDeleteWindow_(wmDeleteWindow) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

CloseAfterModals::~CloseAfterModals() {
  // The application object can already be gone at shutdown, and then there is nothing to remove.
  if (QCoreApplication* app = QCoreApplication::instance()) {
    app->removeNativeEventFilter(this);
    app->removeEventFilter(this);
  }
}

void CloseAfterModals::WatchFor(QWidget& window) {
#ifdef TARNEL_HAS_XCB
  // Without an X11 native interface, under Wayland for instance, there is no connection and
  // nothing is made.
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  const auto atom = [connection](const char* name) -> std::uint32_t {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    // xcb allocates the reply with malloc, so free releases it. A failed request gives a null
    // reply and the atom 0.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const std::uint32_t found = reply ? reply->atom : 0;
    std::free(reply);
    return found;
  };
  const std::uint32_t protocols = atom("WM_PROTOCOLS");
  const std::uint32_t deleteWindow = atom("WM_DELETE_WINDOW");
  // If either atom is 0, no filter is made; otherwise the new object is owned by the window
  // through its parent.
  if (protocols && deleteWindow) new CloseAfterModals(window, protocols, deleteWindow);
#else
  (void)window;
#endif
}

bool CloseAfterModals::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef TARNEL_HAS_XCB
  if (eventType != "xcb_generic_event_t" || !window_ || !message) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The high bit of response_type marks an event sent by another client, as a window manager sends
  // this one. Masking with 0x7f accepts both forms.
  if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  const auto* client = static_cast<const xcb_client_message_event_t*>(message);
  if (client->format != 32 || client->type != wmProtocols_ ||
      client->data.data32[0] != wmDeleteWindow_ || client->window != window_->internalWinId())
    return false;
  // Without a modal window Qt hands the request to the window itself.
  if (window_->isVisible() && AModalWindowIsOpen()) Remember();
#else
  (void)eventType;
  (void)message;
#endif
  return false;  // Qt goes on as it would
}

void CloseAfterModals::Remember() {
  // A repeated request while one is pending changes nothing, so the event filter is installed only
  // once.
  if (pending_) return;
  pending_ = true;
  // Watched only while a close waits: every window's hiding is looked at.
  QCoreApplication::instance()->installEventFilter(this);
}

bool CloseAfterModals::eventFilter(QObject* watched, QEvent* event) {
  // The hide of any top-level window with a modality triggers a check, not only the hide of a
  // ModalWindow.
  if (event->type() == QEvent::Hide && watched->isWidgetType()) {
    const auto* widget = static_cast<const QWidget*>(watched);
    // Once the loop that waited on it is left: another may open at once.
    if (widget->isWindow() && widget->windowModality() != Qt::NonModal)
      QTimer::singleShot(0, this, &CloseAfterModals::CloseWhenNoModalIsLeft);
  }
  return false;
}

void CloseAfterModals::CloseWhenNoModalIsLeft() {
  // While a modal window remains, the close keeps waiting for the next hide. If the window is
  // already hidden, pending_ is cleared and nothing is closed.
  if (!pending_ || AModalWindowIsOpen()) return;
  pending_ = false;
  QCoreApplication::instance()->removeEventFilter(this);
  if (window_ && window_->isVisible()) window_->close();
}

}  // namespace tarnel::ui
