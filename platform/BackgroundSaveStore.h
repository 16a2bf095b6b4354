#pragma once
// A save store that does its work on a thread of its own, so the player
// never waits for the disk: writing safely means a flush to the disk, which
// takes some milliseconds on its own. The game's thread only hands over the
// text. Writes and removals keep their order; of several writes waiting,
// only the newest is made. A failed write is told to the listener as soon
// as it happens, or without one by the next Write call (the game tells the
// player then); everything handed over is done before the store is
// destroyed.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "world/SaveStore.h"

namespace tarnel {

class BackgroundSaveStore final : public SaveStore {
 public:
  explicit BackgroundSaveStore(SaveStore& target);
  ~BackgroundSaveStore() override;

  // Hands the text over and returns at once: ok, or the failure of an
  // earlier write that has not been told yet.
  WriteResult Write(const std::string& text) override;
  void Remove() override;
  // Waits until everything handed over is done.
  void Finish();
  // From now on each failed write goes to `listener`, called on the
  // writing thread right after the failure, instead of to the next Write.
  void TellFailuresTo(std::function<void(const WriteResult&)> listener);
  // The failure of the last write made, if it failed (after Finish: the
  // save made as the window closed).
  std::optional<WriteResult> LastWriteFailure();

 private:
  struct Job {
    bool remove = false;
    std::string text;
  };
  void Work();

  SaveStore& target_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Job> jobs_;
  bool working_ = false;
  bool stopping_ = false;
  std::optional<WriteResult> untoldFailure_;
  std::optional<WriteResult> lastWriteFailure_;
  std::function<void(const WriteResult&)> listener_;
  std::thread worker_;
};

}  // namespace tarnel
