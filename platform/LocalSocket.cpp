#include "platform/LocalSocket.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSocketNotifier>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/SystemNames.h"

namespace tarnel {

namespace {

// The address of a socket file; false when its path does not fit.
bool AddressOf(const QByteArray& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || std::size_t(path.size()) >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
  return true;
}

// Until `fd` is ready for `events` or `deadline` ms of `clock` have passed.
bool WaitFor(int fd, short events, const QElapsedTimer& clock, int deadline) {
  for (;;) {
    const int left = deadline - int(clock.elapsed());
    if (left <= 0) return false;
    pollfd watched{fd, events, 0};
    const int ready = ::poll(&watched, 1, left);
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

unsigned long long InodeAt(const QByteArray& path) {
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0 || !S_ISSOCK(st.st_mode)) return 0;
  return static_cast<unsigned long long>(st.st_ino);
}

}  // namespace

QByteArray LocalSocketPath(const QString& name) {
  if (name.startsWith('/')) return NameForSystem(name);
  return NameForSystem(QDir::tempPath() + '/' + name);
}

bool AskOverLocalSocket(const QString& name, const QByteArray& request, const QByteArray& expected,
                        int waitMs) {
  sockaddr_un address;
  if (!AddressOf(LocalSocketPath(name), address)) return false;
  const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (socket.get() < 0) return false;
  QElapsedTimer clock;
  clock.start();
  if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // A listener whose queue is full makes the caller wait, as a slow one would.
    if (errno != EINPROGRESS && errno != EAGAIN) return false;
    if (!WaitFor(socket.get(), POLLOUT, clock, waitMs)) return false;
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
      return false;
  }
  for (qsizetype sent = 0; sent < request.size();) {
    const ssize_t n = ::send(socket.get(), request.constData() + sent,
                             std::size_t(request.size() - sent), MSG_NOSIGNAL);
    if (n > 0) {
      sent += n;
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (!WaitFor(socket.get(), POLLOUT, clock, 2 * waitMs)) return false;
    } else {
      return false;
    }
  }
  QByteArray answer;
  char buffer[64];
  while (answer.size() < expected.size()) {
    const ssize_t n = ::recv(socket.get(), buffer, sizeof buffer, 0);
    if (n > 0) {
      answer.append(buffer, n);
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      if (!WaitFor(socket.get(), POLLIN, clock, 3 * waitMs)) return false;
    } else {
      return false;  // closed before the whole answer came
    }
  }
  return answer.startsWith(expected);
}

struct LocalListener::Caller {
  int fd = -1;
  std::unique_ptr<QSocketNotifier> notifier;
  QByteArray received;
};

LocalListener::LocalListener(std::function<QByteArray(const QByteArray&)> answer)
    : answer_(std::move(answer)) {}

LocalListener::~LocalListener() { Close(); }

int LocalListener::Listen(const QString& name) {
  Close();
  const QByteArray path = LocalSocketPath(name);
  sockaddr_un address;
  if (!AddressOf(path, address)) return ENAMETOOLONG;
  // Made user-only in a private folder beside the name, then moved into
  // place whole: nobody else can reach it in between, and a socket left
  // by a crashed copy is replaced in one step.
  const int slash = path.lastIndexOf('/');
  QByteArray folder = path.left(slash + 1) + ".tarnel-XXXXXX";
  if (!::mkdtemp(folder.data())) return errno;
  const QByteArray made = folder + "/s";
  int error = 0;
  sockaddr_un madeAddress;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0 || !AddressOf(made, madeAddress)) {
    error = fd < 0 ? errno : ENAMETOOLONG;
  } else if (::bind(fd, reinterpret_cast<const sockaddr*>(&madeAddress), sizeof madeAddress) != 0 ||
             ::chmod(made.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0 ||
             ::rename(made.constData(), path.constData()) != 0) {
    error = errno;
  }
  if (error) {
    ::unlink(made.constData());
    if (fd >= 0) ::close(fd);
  }
  ::rmdir(folder.constData());
  if (error) return error;
  fd_ = fd;
  path_ = path;
  inode_ = InodeAt(path);
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { Accept(); });
  return 0;
}

void LocalListener::Close() {
  for (const auto& caller : callers_) ::close(caller->fd);
  callers_.clear();
  notifier_.reset();
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  // A later copy may have put its own socket there since.
  if (inode_ != 0 && InodeAt(path_) == inode_) ::unlink(path_.constData());
  inode_ = 0;
}

void LocalListener::Accept() {
  for (;;) {
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;  // none left (or a caller that gave up)
    auto caller = std::make_unique<Caller>();
    caller->fd = fd;
    caller->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    Caller* raw = caller.get();
    QObject::connect(raw->notifier.get(), &QSocketNotifier::activated, raw->notifier.get(),
                     [this, raw] { Read(*raw); });
    callers_.push_back(std::move(caller));
  }
}

void LocalListener::Read(Caller& caller) {
  char buffer[kLongestLine + 1];
  const ssize_t n = ::recv(caller.fd, buffer, sizeof buffer, 0);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (n <= 0) return Drop(caller);
  caller.received.append(buffer, n);
  const qsizetype end = caller.received.indexOf('\n');
  if (end < 0) {
    if (caller.received.size() > kLongestLine) Drop(caller);
    return;
  }
  const QByteArray reply = end <= kLongestLine ? answer_(caller.received.left(end)) : QByteArray();
  // The reply is a few bytes into an empty socket: it goes at once or not at all.
  if (!reply.isEmpty())
    (void)::send(caller.fd, reply.constData(), std::size_t(reply.size()), MSG_NOSIGNAL);
  Drop(caller);
}

// Called from the caller's own notifier: the notifier goes once the event
// loop is back, the descriptor at once.
void LocalListener::Drop(const Caller& caller) {
  const auto found = std::find_if(callers_.begin(), callers_.end(),
                                  [&caller](const auto& c) { return c.get() == &caller; });
  if (found == callers_.end()) return;
  std::unique_ptr<Caller> gone = std::move(*found);
  callers_.erase(found);
  gone->notifier->setEnabled(false);
  gone->notifier.release()->deleteLater();
  ::close(gone->fd);
}

}  // namespace tarnel
