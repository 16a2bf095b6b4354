#pragma once
// One copy of the game at a time for a data folder: two copies would each
// offer the same saved game and the one closed last would silently write
// over the other's progress. The copy that holds the lock (a QLockFile in
// the data folder) is the only one that reads or writes the saved game; a
// lock left by a copy that crashed is taken over. A later start finds the
// running copy through a local socket named after the folder, asks it to
// bring its window to the front, and ends.
//
// A zoom or language change restarts the program: the old copy writes its
// saved game, starts the new one with the same arguments plus --restarted,
// and ends. The new copy waits for the old one's lock (kHandOverWait at
// most) and is never turned away: should the lock still be held then, it
// plays on without touching the saved game.

#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

#include "platform/LocalSocket.h"

namespace tarnel::app {

inline constexpr std::chrono::milliseconds kHandOverWait{5000};

class OneCopy final : public QObject {
  Q_OBJECT

 public:
  enum class Outcome {
    Held,  // this copy holds the lock: it alone keeps the saved game
    RaisedTheOther,  // another copy runs and was asked to come to the front
    OtherUnreachable,  // another copy holds the lock but did not answer
    NoLock,  // the lock could not be made (reason()); play on without saves
  };

  // `folder` is the game's data folder, made when missing.
  explicit OneCopy(QString folder);
  ~OneCopy() override;

  // restarted: this copy replaces one that is ending, whose lock it waits for.
  // Takes the lock and, once held, listens for later starts.
  Outcome Take(bool restarted);
  // The same in two steps: the lock, which touches files alone and may be
  // taken on a thread of its own (it is synced to disk), then, on the
  // thread of the event loop, the socket later starts call.
  Outcome TakeLock(bool restarted);
  void Listen();
  // Why the lock could not be made, when Take said NoLock.
  QString reason() const { return reason_ ? reason_() : QString(); }
  // What Take found in the lock's place and replaced (empty: nothing), for
  // the player: a file the game did not write is never taken for a lock.
  QString replacedNote() const { return replaced_ ? replaced_() : QString(); }

  // What a later start asks of this copy, once the lock is held.
  void OnRaiseAsked(std::function<void()> raise);

  // The socket's name for a data folder, the same in every copy of one user:
  // a path in the user's own runtime folder (XDG_RUNTIME_DIR, which nobody
  // else can write to) when there is one, else tarnel.socket in the data
  // folder, else (a path too long for a socket) a name in the temporary
  // folder, where another user could take it first.
  static QString ServerName(const QString& folder);

 private:
  QString LockPath();
  // Takes away whatever stands at the lock's name and is no lock of ours;
  // false (with reason_) when it cannot be taken away.
  bool ClearDamagedLock(const QString& path);
  bool AskTheOtherToRaise() const;
  QByteArray Answer(const QByteArray& line);

  QString folder_;
  int folderFd_ = -1;
  std::unique_ptr<QLockFile> lock_;
  LocalListener listener_;
  std::function<void()> raise_;
  bool raiseAsked_ = false;
  // Made in the edition's language when they are asked for.
  std::function<QString()> reason_;
  std::function<QString()> replaced_;
};

}  // namespace tarnel::app
