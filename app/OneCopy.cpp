#include "app/OneCopy.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLocalSocket>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include "platform/FileChecks.h"
#include "platform/SystemNames.h"

namespace tarnel::app {

namespace {

constexpr int kAnswerWait = 2000;  // ms a running copy has to answer
const QByteArray kRaise = "raise\n";
const QByteArray kRaised = "raised\n";

}  // namespace

OneCopy::OneCopy(QString folder) : folder_(std::move(folder)) {}

OneCopy::~OneCopy() {
  server_.close();
  lock_.reset();
  if (folderFd_ >= 0) ::close(folderFd_);
}

QString OneCopy::ServerName(const QString& folder) {
  const QByteArray hash =
      QCryptographicHash::hash(NameForSystem(folder), QCryptographicHash::Sha256).toHex().left(24);
  return QStringLiteral("tarnel-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

// Qt spells a path in UTF-8 only; a folder whose name is not is reached
// through the descriptor of the folder itself.
QString OneCopy::LockPath() {
  const QByteArray bytes = NameForSystem(folder_);
  if (QFile::encodeName(QFile::decodeName(bytes)) == bytes)
    return QFile::decodeName(bytes) + QStringLiteral("/tarnel.lock");
  folderFd_ = ::open(bytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return QStringLiteral("/proc/self/fd/%1/tarnel.lock").arg(folderFd_);
}

OneCopy::Outcome OneCopy::Take(bool restarted) {
  if (const int error = MakeFolders(folder_)) {
    reason_ = QString::fromStdString(SystemReason(error));
    return Outcome::NoLock;
  }
  lock_ = std::make_unique<QLockFile>(LockPath());
  // Stale only when its copy is gone: a game may run for days.
  lock_->setStaleLockTime(0);
  const int wait = restarted ? int(kHandOverWait.count()) : 0;
  if (lock_->tryLock(wait)) {
    Listen();
    return Outcome::Held;
  }
  if (lock_->error() == QLockFile::LockFailedError && !restarted)
    return AskTheOtherToRaise() ? Outcome::RaisedTheOther : Outcome::OtherUnreachable;
  reason_ =
      lock_->error() == QLockFile::LockFailedError
          ? QCoreApplication::translate("OneCopy", "前に開いていた Tarnel が終わりませんでした。")
      : lock_->error() == QLockFile::PermissionError ? QString::fromStdString(SystemReason(EACCES))
                                                     : QString::fromStdString(SystemReason(EIO));
  lock_.reset();
  return Outcome::NoLock;
}

bool OneCopy::AskTheOtherToRaise() const {
  QLocalSocket socket;
  socket.connectToServer(ServerName(folder_));
  if (!socket.waitForConnected(kAnswerWait)) return false;
  socket.write(kRaise);
  if (!socket.waitForBytesWritten(kAnswerWait)) return false;
  while (socket.bytesAvailable() < kRaised.size())
    if (!socket.waitForReadyRead(kAnswerWait)) return false;
  return socket.readAll().startsWith(kRaised);
}

void OneCopy::Listen() {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  const QString name = ServerName(folder_);
  // A socket left by a crashed copy is in the way; the lock says it is stale.
  QLocalServer::removeServer(name);
  server_.listen(name);
  connect(&server_, &QLocalServer::newConnection, this, &OneCopy::Answer);
}

void OneCopy::Answer() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) return;
      if (socket->readLine(64) != kRaise) {
        socket->disconnectFromServer();
        return;
      }
      socket->write(kRaised);
      socket->flush();
      if (raise_)
        raise_();
      else
        raiseAsked_ = true;
    });
  }
}

void OneCopy::OnRaiseAsked(std::function<void()> raise) {
  raise_ = std::move(raise);
  if (raiseAsked_ && raise_) raise_();
  raiseAsked_ = false;
}

}  // namespace tarnel::app
