#include "platform/Cp932.h"

#include <QCoreApplication>
#include <QStringEncoder>

namespace tarnel {

namespace {

// Windows code page 932: Shift-JIS with the NEC and IBM extensions, which
// hold given names such as 彧 and 諶.
constexpr const char* kCodePage932 = "windows-31j";

// The first character of the line that the code page cannot hold.
QString FirstUnencodable(const QString& line) {
  for (qsizetype i = 0; i < line.size();) {
    const qsizetype length = line.at(i).isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
    const QString character = line.mid(i, length);
    QStringEncoder encoder(kCodePage932);
    QByteArray ignored = encoder.encode(character);
    if (encoder.hasError()) return character;
    i += length;
  }
  return {};
}

}  // namespace

EncodedText EncodeCp932Lines(const std::vector<std::string>& lines) {
  EncodedText out;
  QStringEncoder encoder(kCodePage932);
  if (!encoder.isValid()) {
    out.error =
        QCoreApplication::translate("Cp932", "シフトJISの変換機能がありません。").toStdString();
    return out;
  }
  for (const std::string& utf8 : lines) {
    const QString line = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    out.bytes += encoder.encode(line);
    if (encoder.hasError()) {
      out.error = QCoreApplication::translate("Cp932", "「%1」はシフトJISで書けない文字です。")
                      .arg(FirstUnencodable(line))
                      .toStdString();
      out.bytes.clear();
      return out;
    }
    out.bytes += "\r\n";
  }
  return out;
}

EncodedText EncodeUtf8Lines(const std::vector<std::string>& lines) {
  EncodedText out;
  for (const std::string& line : lines) {
    out.bytes.append(line.data(), static_cast<qsizetype>(line.size()));
    out.bytes.append("\r\n", 2);
  }
  return out;
}

}  // namespace tarnel
