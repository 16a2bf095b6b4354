#pragma once
// A local socket between the copies of the game one user runs: the copy
// that keeps the saved game listens, a later start asks it one line and
// reads its answer. Plain POSIX sockets watched by Qt Core's event loop:
// nothing more is needed than a line each way, and the game need not load
// Qt's network library (and the Kerberos and proxy libraries behind it)
// before its first window.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace tarnel {

// The socket file a name stands for: a path as it is, a bare name in the
// temporary folder (where Qt's own local sockets have always put it).
QByteArray LocalSocketPath(const QString& name);

// Connects to the socket `name`, sends `request` and waits for an answer
// that begins with `expected`, `waitMs` at most for each step. False when
// nobody listens there, the answer differs or takes too long.
bool AskOverLocalSocket(const QString& name, const QByteArray& request, const QByteArray& expected,
                        int waitMs);

class LocalListener {
 public:
  // Each line a caller sends (without its newline, at most kLongestLine
  // bytes) is given to `answer`; what it returns is sent back and the
  // connection closed. An empty answer closes it without a word.
  static constexpr int kLongestLine = 64;
  explicit LocalListener(std::function<QByteArray(const QByteArray& line)> answer);
  ~LocalListener();
  LocalListener(const LocalListener&) = delete;
  LocalListener& operator=(const LocalListener&) = delete;

  // Listens at `name`, readable and writable by this user alone; a socket
  // left there by a copy that crashed is replaced. Needs the event loop of
  // a QCoreApplication to answer. 0, or errno's code when it cannot.
  int Listen(const QString& name);
  // Stops listening and removes the socket file, when it is still ours.
  void Close();

 private:
  struct Caller;
  void Accept();
  void Read(Caller& caller);
  void Drop(const Caller& caller);

  std::function<QByteArray(const QByteArray&)> answer_;
  int fd_ = -1;
  QByteArray path_;
  unsigned long long inode_ = 0;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::vector<std::unique_ptr<Caller>> callers_;
};

}  // namespace tarnel
