// Saves handed to their own thread: in order, only the newest of those
// waiting, failures told at the next write, and all of it done at the end.

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "platform/BackgroundSaveStore.h"
#include "support/FakeSaveStore.h"

namespace tarnel::testing {
namespace {

// A store whose writes wait until the test lets them through, so that
// work can pile up behind one write.
class GatedStore final : public SaveStore {
 public:
  FakeSaveStore inner;
  std::vector<std::string> log;  // "write TEXT" and "remove", in the order done

  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    gate_.notify_all();
  }
  WriteResult Write(const std::string& text) override {
    std::unique_lock lock(mutex_);
    entered_ = true;
    entry_.notify_all();
    gate_.wait(lock, [this] { return open_; });
    log.push_back("write " + text);
    return inner.Write(text);
  }
  void Remove() override {
    std::lock_guard lock(mutex_);
    log.push_back("remove");
  }
  // Until the first write is under way.
  void WaitForFirstWrite() {
    std::unique_lock lock(mutex_);
    entry_.wait(lock, [this] { return entered_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable gate_, entry_;
  bool open_ = false, entered_ = false;
};

TEST(BackgroundSaveStore, KeepsTheOrderAndOnlyTheNewestOfTheWritesWaiting) {
  GatedStore target;
  {
    BackgroundSaveStore store(target);
    EXPECT_TRUE(store.Write("1").ok);
    target.WaitForFirstWrite();  // "1" is being written; the rest waits behind it
    store.Write("2");
    store.Write("3");
    store.Remove();
    store.Write("4");
    target.Open();
    store.Finish();
    EXPECT_EQ(target.log, (std::vector<std::string>{"write 1", "write 3", "remove", "write 4"}));
    store.Write("5");
  }
  // What was handed over before the end is done before it.
  EXPECT_EQ(target.log.back(), "write 5");
}

TEST(BackgroundSaveStore, AFailedWriteIsToldByTheNextWriteOnce) {
  FakeSaveStore target;
  target.fail = true;
  BackgroundSaveStore store(target);
  EXPECT_TRUE(store.Write("a").ok);
  store.Finish();
  const WriteResult told = store.Write("b");
  EXPECT_FALSE(told.ok);
  EXPECT_EQ(told.error, "ディスクがいっぱいです。");
  EXPECT_EQ(told.path, "/data/tarnel-save.txt");
  store.Finish();
  target.fail = false;
  EXPECT_FALSE(store.Write("c").ok) << "\"b\" failed too";
  store.Finish();
  EXPECT_TRUE(store.Write("d").ok);
  store.Finish();
  EXPECT_EQ(target.writes, (std::vector<std::string>{"c", "d"}));
}

// With a listener the player hears of a failure when it happens, not at
// the next save (which may come many turns later, or never: the window
// closing), and the last write's fate is known after Finish.
TEST(BackgroundSaveStore, AListenerHearsEachFailureAtOnceAndTheLastWriteIsKnown) {
  FakeSaveStore target;
  target.fail = true;
  BackgroundSaveStore store(target);
  std::vector<std::string> heard;
  store.TellFailuresTo([&heard](const WriteResult& r) { heard.push_back(r.error + " " + r.path); });
  EXPECT_TRUE(store.Write("a").ok);
  store.Finish();
  EXPECT_EQ(heard, (std::vector<std::string>{"ディスクがいっぱいです。 /data/tarnel-save.txt"}));
  ASSERT_TRUE(store.LastWriteFailure());
  EXPECT_TRUE(store.Write("b").ok) << "told already, not again by the next write";
  store.Finish();
  EXPECT_EQ(heard.size(), 2u);
  target.fail = false;
  store.Write("c");
  store.Finish();
  EXPECT_FALSE(store.LastWriteFailure());
  store.Remove();
  store.Finish();
  EXPECT_FALSE(store.LastWriteFailure()) << "a removal is no write";
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace tarnel::testing
