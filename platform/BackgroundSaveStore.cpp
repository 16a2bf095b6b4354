/*
 * Wraps a SaveStore with one worker thread. Write and Remove queue jobs under the mutex and return
 * at once, and Work carries them out in order with the lock released. A failed write goes to the
 * listener or is held until the next Write returns it. Finish waits until the queue is empty and
 * no job is running, and the destructor lets the worker run every queued job before it stops.
 */
#include "platform/BackgroundSaveStore.h"

namespace tarnel {

BackgroundSaveStore::BackgroundSaveStore(SaveStore& target)
    : target_(target), worker_([this] { Work(); }) {}

BackgroundSaveStore::~BackgroundSaveStore() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker's wait cannot miss it.
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

WriteResult BackgroundSaveStore::Write(const std::string& text) {
  WriteResult told;
  {
    std::lock_guard lock(mutex_);
    // A write still waiting is older than this one and need not be made.
    if (!jobs_.empty() && !jobs_.back().remove)
      jobs_.back().text = text;
    else
      jobs_.push_back({false, text});
    // A failure nobody has been told of is handed back here; otherwise a default WriteResult is
    // returned.
    if (untoldFailure_) {
      told = *untoldFailure_;
      untoldFailure_.reset();
    }
  }
  wake_.notify_one();
  return told;
}

void BackgroundSaveStore::Remove() {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({true, {}});
  }
  wake_.notify_one();
}

void BackgroundSaveStore::Finish() {
  std::unique_lock lock(mutex_);
  // Both conditions are needed, because a job taken off the queue is still running while working_
  // is set.
  done_.wait(lock, [this] { return jobs_.empty() && !working_; });
}

void BackgroundSaveStore::TellFailuresTo(std::function<void(const WriteResult&)> listener) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

std::optional<WriteResult> BackgroundSaveStore::LastWriteFailure() {
  std::lock_guard lock(mutex_);
  return lastWriteFailure_;
}

void BackgroundSaveStore::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // When stopping, the queued jobs still run first; the worker returns only once the queue is
    // empty.
    if (jobs_.empty()) return;  // stopping, and nothing is left to do
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    working_ = true;
    // Released so Write and Remove are not blocked while the target works.
    lock.unlock();
    std::optional<WriteResult> failed;
    if (job.remove) {
      target_.Remove();
    } else if (WriteResult result = target_.Write(job.text); !result.ok) {
      failed = std::move(result);
    }
    lock.lock();
    // A successful write clears the last failure; a removal leaves it as it is.
    if (!job.remove) lastWriteFailure_ = failed;
    if (failed && listener_) {
      // Told before the work counts as done: Finish returns after it.
      const auto listener = listener_;
      lock.unlock();
      listener(*failed);
      lock.lock();
    } else if (failed) {
      untoldFailure_ = std::move(failed);
    }
    working_ = false;
    // Wakes every Finish waiter to check whether all the work is done.
    done_.notify_all();
  }
}

}  // namespace tarnel
