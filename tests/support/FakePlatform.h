#pragma once
// A platform whose clock is fixed and whose files land in memory.

#include <map>
#include <string>
#include <vector>

#include "world/Platform.h"

namespace tarnel::testing {

class FakePlatform : public Platform {
 public:
  LocalDateTime now{2024, 5, 17, 14, 35};
  std::vector<std::pair<std::string, std::vector<std::string>>> written;
  bool failWrites = false;

  LocalDateTime Now() override { return now; }
  WriteResult WriteTextFile(const std::string& name,
                            const std::vector<std::string>& lines) override {
    WriteResult r;
    r.path = "/game/" + name;
    if (failWrites) {
      r.ok = false;
      r.error = "書き込みできません";
      return r;
    }
    written.emplace_back(name, lines);
    return r;
  }
};

}  // namespace tarnel::testing
