/*
 * Turns SIGTERM, SIGHUP and SIGINT into a call on the event thread: the handler writes one byte
 * into one end of a socket pair, and a socket notifier on the other end reads it and runs the
 * callback.
 */
#include "platform/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

namespace tarnel {

namespace {

int signalPipe[2] = {-1, -1};

// Only what is safe inside a signal handler: one byte into a socket.
void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

void OnQuitSignals(std::function<void()> onQuit) {
  // The socket pair is made on the first call only; later calls reuse it.
  if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, onQuit] {
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
    notifier->setEnabled(false);  // one quit is enough
    onQuit();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // System calls the signal interrupts resume rather than failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

}  // namespace tarnel
