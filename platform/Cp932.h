#pragma once
// Lines of UTF-8 text as the bytes of a Windows code page 932 text file.

#include <QByteArray>

#include <string>
#include <vector>

namespace tarnel {

struct EncodedText {
  QByteArray bytes;
  std::string error;  // empty when every character had its code
};

// Each line followed by CR LF, the last one too.
EncodedText EncodeCp932Lines(const std::vector<std::string>& lines);
// The same in UTF-8 (the English edition's files), which holds any text.
EncodedText EncodeUtf8Lines(const std::vector<std::string>& lines);

}  // namespace tarnel
