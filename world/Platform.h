#pragma once
// The services the rules ask of the system beyond the view: the clock and
// the two text files written next to the program.

#include <string>
#include <vector>

namespace tarnel {

struct LocalDateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

struct WriteResult {
  bool ok = true;
  std::string path;  // the full path written or attempted
  std::string error;  // why it failed, in the player's language
  std::string notice;  // something the player is to be told (once) about where it went
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual LocalDateTime Now() = 0;
  // Writes the lines in code page 932, each ending in CR LF, into the export
  // folder (the program's own folder), replacing any file of that name.
  virtual WriteResult WriteTextFile(const std::string& fileName,
                                    const std::vector<std::string>& lines) = 0;
  // False for a platform that writes every file nowhere and says nothing of
  // it (a replay's): the rules then spare themselves the files' lines.
  virtual bool WritesFiles() const { return true; }
};

}  // namespace tarnel
