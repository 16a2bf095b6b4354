#pragma once
// A save store that keeps every text written in memory, and can be told to fail.

#include <string>
#include <vector>

#include "world/SaveStore.h"

namespace tarnel::testing {

class FakeSaveStore : public SaveStore {
 public:
  std::vector<std::string> writes;  // every text written, oldest first
  int removals = 0;
  bool fail = false;

  WriteResult Write(const std::string& text) override {
    WriteResult r;
    r.path = "/data/tarnel-save.txt";
    if (fail) {
      r.ok = false;
      r.error = "ディスクがいっぱいです。";
      return r;
    }
    writes.push_back(text);
    return r;
  }
  void Remove() override { ++removals; }
};

}  // namespace tarnel::testing
