#pragma once
// The clock and the export files on this machine: local time, and text files
// in code page 932 with CR LF line ends in the program's own folder.

#include <QDir>

#include "world/Platform.h"

namespace tarnel::ui {

class LocalPlatform final : public Platform {
 public:
  explicit LocalPlatform(QDir folder);
  LocalDateTime Now() override;
  WriteResult WriteTextFile(const std::string& fileName,
                            const std::vector<std::string>& lines) override;

 private:
  QDir folder_;
};

}  // namespace tarnel::ui
