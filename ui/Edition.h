#pragma once
// Which edition the player reads: Japanese (the game as it always was) or
// English. Chosen once at start-up (the desktop's languages, the remembered
// choice, `--lang`), it sets the translators, the wording of the rules'
// phrases and how the windows show names.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

#include "world/Wording.h"

class QCoreApplication;

namespace tarnel::ui {

enum class Language { Japanese, English };

// Japanese when the desktop's languages include Japanese or name none (the
// C/POSIX locale), English for any other.
Language LanguageOfDesktop(const QStringList& uiLanguages);
// "ja" or "en" to a language; nothing for anything else.
std::optional<Language> LanguageFromCode(const QString& code);
QString CodeOf(Language language);
// The player's remembered choice, if any, and remembering one; the latter
// gives where a settings file it could not read was set aside (empty: none).
std::optional<Language> RememberedLanguage();
QString RememberLanguage(Language language);

// The edition in use (Japanese until UseEdition).
Language CurrentLanguage();
bool InEnglish();
// Installs the edition's translators on the application (Qt's own Japanese
// texts in Japanese; the game's English texts in English) and makes it the
// current one. Returns false when a translation could not be loaded.
bool UseEdition(Language language);
// Back to the texts as written, with no translator of the edition's: what
// an application has before UseEdition (the window tests' start).
void ClearEdition();

// Whether a text holds kana, kanji or full-width forms: what no text of the
// English edition may hold (the name 日本語 of the language row aside).
bool HasJapaneseScript(const QString& text);

// The rules' phrases in the current edition's words.
const Wording& EditionWording();
// A person's name or a province's name as the current edition shows it.
QString ShownPersonName(const std::string& name);
QString ShownProvince(const std::string& name);

// A file the game has in both editions (a page, a picture with words in it)
// by the Japanese one's name: the English edition's has -en before its
// extension (vorak.htm, vorak-en.htm).
QString EditionFileName(const QString& name);

// The English edition's words for the rules' phrases: Qt's translation of
// each Japanese template, names romanised, files in UTF-8.
class EnglishWording : public Wording {
 public:
  std::string Say(const Phrase& phrase) const override;
  FileEncoding ExportEncoding() const override { return FileEncoding::Utf8; }
};

}  // namespace tarnel::ui
