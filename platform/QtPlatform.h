#pragma once
// The clock and the export files on a real system: code page 932 text (or
// UTF-8 in the English edition) with CR LF line ends, saved next to the
// program (or into a folder of choice).

#include <QString>

#include "platform/ExportFolder.h"
#include "world/Platform.h"
#include "world/Wording.h"

namespace tarnel {

class QtPlatform : public Platform {
 public:
  // An empty folder means the folder that holds the program, or the
  // player's documents folder when that one cannot take the files.
  explicit QtPlatform(QString folder = {});

  LocalDateTime Now() override;
  // A file that cannot be created, encoded or written in full is reported
  // with its path and the reason; an existing file of that name is then
  // left as it was.
  WriteResult WriteTextFile(const std::string& fileName,
                            const std::vector<std::string>& lines) override;

  QString folder() const;
  // How the files are written: code page 932 unless told otherwise.
  void SetEncoding(FileEncoding encoding) { encoding_ = encoding; }

 private:
  ExportFolder exportFolder() const;

  QString folder_;
  FileEncoding encoding_ = FileEncoding::CodePage932;
  bool toldWhereExportsGo_ = false;  // the documents-folder notice, once a run
};

}  // namespace tarnel
