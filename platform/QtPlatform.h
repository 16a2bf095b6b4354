#pragma once
// The clock and the export files on a real system: code page 932 text with
// CR LF line ends, saved next to the program (or into a folder of choice).

#include <QString>

#include "world/Platform.h"

namespace tarnel {

class QtPlatform : public Platform {
 public:
  // An empty folder means the folder that holds the program.
  explicit QtPlatform(QString folder = {});

  LocalDateTime Now() override;
  // A file that cannot be created, encoded or written in full is reported
  // with its path and the reason; an existing file of that name is then
  // left as it was.
  WriteResult WriteTextFile(const std::string& fileName,
                            const std::vector<std::string>& lines) override;

  QString folder() const;

 private:
  QString folder_;
};

}  // namespace tarnel
