#pragma once
// Real folders where a save fails: a small tmpfs filled to its last block
// (a full disk), and a folder that cannot be written. Mounting needs root,
// which CI has; without it the full disk is unavailable and says why, and
// the read-only folder is one without write permission.

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace tarnel::testing {

class FailingFolder {
 public:
  enum class Kind { FullDisk, ReadOnly };

  // `prepare` runs on the folder while it can still be written (to put an
  // older file there).
  explicit FailingFolder(Kind kind, const std::function<void(const std::string&)>& prepare = {}) {
    char name[] = "/tmp/tarnel-failing-XXXXXX";
    if (!::mkdtemp(name)) {
      unavailable_ = std::string("mkdtemp: ") + std::strerror(errno);
      return;
    }
    folder_ = name;
    if (kind == Kind::ReadOnly && ::geteuid() != 0) {
      if (prepare) prepare(folder_);
      ::chmod(folder_.c_str(), 0555);
      reason_ = "書き込む権限がありません。";
      return;
    }
    if (::geteuid() != 0) {
      unavailable_ = "a full disk is a small tmpfs, and mounting one needs root";
      return;
    }
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") !=
        0) {
      unavailable_ = std::string("mount -t tmpfs: ") + std::strerror(errno);
      return;
    }
    mounted_ = true;
    if (prepare) prepare(folder_);
    if (kind == Kind::FullDisk) {
      Fill();
      reason_ = "ディスクの空きが足りません。";
    } else {
      // Root writes through any permission; only a read-only mount stops it.
      ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr);
      reason_ = "読み取り専用のディスクです。";
    }
  }

  ~FailingFolder() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    if (!folder_.empty()) {
      ::chmod(folder_.c_str(), 0755);
      std::error_code ignored;
      std::filesystem::remove_all(folder_, ignored);
    }
  }
  FailingFolder(const FailingFolder&) = delete;
  FailingFolder& operator=(const FailingFolder&) = delete;

  // Why this kind of folder cannot be had here; empty when it is ready.
  const std::string& unavailable() const { return unavailable_; }
  const std::string& folder() const { return folder_; }
  // What a save into it is told.
  const std::string& reason() const { return reason_; }

 private:
  void Fill() {
    const int fd = ::open((folder_ + "/pad").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    static const char block[4096] = {};
    while (fd >= 0 && ::write(fd, block, sizeof block) > 0) {
    }
    if (fd >= 0) ::close(fd);
  }

  std::string folder_, unavailable_, reason_;
  bool mounted_ = false;
};

}  // namespace tarnel::testing
