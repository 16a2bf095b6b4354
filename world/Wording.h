#pragma once
// The port through which phrases become text: the Japanese edition's wording
// lives here, without Qt; the windows bring the other editions' (ui/).

#include <string>

#include "world/Phrase.h"

namespace tarnel {

enum class FileEncoding { CodePage932, Utf8 };

class Wording {
 public:
  virtual ~Wording() = default;
  virtual std::string Say(const Phrase& phrase) const = 0;
  // The encoding of the roster and chronicle files in this edition.
  virtual FileEncoding ExportEncoding() const = 0;
};

// The Japanese edition: every text exactly as the game has always shown it.
class JapaneseWording : public Wording {
 public:
  std::string Say(const Phrase& phrase) const override;
  FileEncoding ExportEncoding() const override { return FileEncoding::CodePage932; }
};

const Wording& TheJapaneseWording();
inline std::string InJapanese(const Phrase& phrase) { return TheJapaneseWording().Say(phrase); }

}  // namespace tarnel
