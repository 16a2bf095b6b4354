#include "ui/Edition.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

#include "platform/Settings.h"
#include "ui/Romanisation.h"
#include "world/Text.h"

namespace tarnel::ui {

namespace {

Language current = Language::Japanese;

std::string EnglishArg(const PhraseArg& arg) {
  switch (arg.kind) {
    case PhraseArg::Kind::Name: return RomanisedName(arg.text);
    case PhraseArg::Kind::Province: return RomanisedProvince(arg.text);
    case PhraseArg::Kind::Number: return std::to_string(arg.number);
    case PhraseArg::Kind::Season: {
      static const char* const seasons[] = {
          QT_TRANSLATE_NOOP("Season", "秋"), QT_TRANSLATE_NOOP("Season", "冬"),
          QT_TRANSLATE_NOOP("Season", "春"), QT_TRANSLATE_NOOP("Season", "夏")};
      if (arg.number < 1 || arg.number > 4) return {};
      return QCoreApplication::translate("Season", seasons[arg.number - 1]).toStdString();
    }
    case PhraseArg::Kind::Plain: break;
  }
  return arg.text;
}

// A field of at least `width` characters, the text first.
std::string Padded(const std::string& text, int width) {
  QString field = QString::fromStdString(text);
  return field.leftJustified(width, QLatin1Char(' ')).toStdString();
}
std::string RightAligned(const std::string& text, int width) {
  return QString::fromStdString(text).rightJustified(width, QLatin1Char(' ')).toStdString();
}

// One roster line whose columns line up under each other, lord or officer:
// slot, name, year of birth, politics, war, parent.
std::string RosterLine(const std::vector<std::string>& a) {
  if (a.size() < 6) return {};
  std::string line = a[0] + " " + Padded(a[1], 16) + " " + RightAligned(a[2], 4) + " " +
                     RightAligned(a[3], 2) + " " + RightAligned(a[4], 2);
  return a[5].empty() ? line : line + " " + a[5];
}

// The translator the current edition installed, replaced on each change.
std::unique_ptr<QTranslator> installed;

// Qt's Japanese texts come from Qt's own folder; the game's English texts
// from the program's resources (qt_add_translations).
bool Install(const QString& file, const QString& folder) {
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed = std::make_unique<QTranslator>();
  if (installed->load(file, folder)) return QCoreApplication::installTranslator(installed.get());
  installed.reset();
  return false;
}

}  // namespace

Language LanguageOfDesktop(const QStringList& uiLanguages) {
  if (uiLanguages.isEmpty()) return Language::Japanese;
  for (const QString& language : uiLanguages) {
    const QString lower = language.toLower();
    if (lower == QLatin1String("c") || lower == QLatin1String("posix") ||
        lower.startsWith(QLatin1String("ja")))
      return Language::Japanese;
  }
  return Language::English;
}

std::optional<Language> LanguageFromCode(const QString& code) {
  if (code == QLatin1String("ja")) return Language::Japanese;
  if (code == QLatin1String("en")) return Language::English;
  return std::nullopt;
}

QString CodeOf(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

// Kept with the zoom and the pace, in the one settings file.
std::optional<Language> RememberedLanguage() {
  const auto code = SettingsFile(SettingsFile::DefaultPath()).Read().language;
  return code ? LanguageFromCode(*code) : std::nullopt;
}

QString RememberLanguage(Language language) {
  GameSettings chosen;
  chosen.language = CodeOf(language);
  const SettingsFile file(SettingsFile::DefaultPath());
  file.Write(chosen);
  return file.setAside();
}

Language CurrentLanguage() { return current; }
bool InEnglish() { return current == Language::English; }

bool UseEdition(Language language) {
  current = language;
  // The system message boxes answer in Japanese too (はい, いいえ); in
  // English Qt's own texts need no translator.
  if (language == Language::Japanese)
    return Install(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return Install(QStringLiteral("tarnel_en"), QStringLiteral(":/i18n"));
}

void ClearEdition() {
  current = Language::Japanese;
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed.reset();
}

bool HasJapaneseScript(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) ||
        (u >= 0xFF00 && u <= 0xFFEF))
      return true;
  }
  return false;
}

const Wording& EditionWording() {
  static const EnglishWording english;
  return InEnglish() ? static_cast<const Wording&>(english) : TheJapaneseWording();
}

QString ShownPersonName(const std::string& name) {
  return QString::fromStdString(InEnglish() ? RomanisedName(name) : name);
}

QString ShownProvince(const std::string& name) {
  return QString::fromStdString(InEnglish() ? RomanisedProvince(name) : name);
}

QString EditionFileName(const QString& name) {
  if (!InEnglish()) return name;
  const QString suffix = QStringLiteral("-en");
  const qsizetype dot = name.lastIndexOf('.');
  return dot < 0 ? name + suffix : name.left(dot) + suffix + name.mid(dot);
}

namespace {

// A general with the lord whose army he leads, as an English sentence names
// them: the lord alone when he leads his own army ("Cao Cao"), else the
// general as the lord's ("Cao Cao's Xiahou Yuan"). The pair's second
// argument is left empty; the English templates do without it.
void NameTheArmy(std::vector<std::string>& args, std::size_t general) {
  if (args.size() < general + 2) return;
  std::string& lord = args[general + 1];
  if (args[general] != lord) {
    // The battle caption's template, told apart for the sentences.
    static const struct {
      const char* source;
      const char* comment;
    } inASentence = QT_TRANSLATE_NOOP3("Phrase", "%1(%2軍)", "in a sentence: a lord's general");
    const QString army =
        QCoreApplication::translate("Phrase", inASentence.source, inASentence.comment);
    args[general] = FillTemplate(army.toStdString(), {args[general], lord});
  }
  lord.clear();
}

}  // namespace

std::string EnglishWording::Say(const Phrase& phrase) const {
  std::vector<std::string> args;
  args.reserve(phrase.args.size());
  for (const PhraseArg& arg : phrase.args) args.push_back(EnglishArg(arg));
  switch (phrase.id) {
    case PhraseId::Invaded:
    case PhraseId::Conquered: NameTheArmy(args, 0); break;
    case PhraseId::DefenderSlain:
      NameTheArmy(args, 0);
      NameTheArmy(args, 2);
      break;
    case PhraseId::ProvinceReport:
      // A province of no lord's is said to be neutral, not to be nobody's.
      if (args.size() > 1 && args[1].empty())
        args[1] = QCoreApplication::translate("Phrase", "空き国").toStdString();
      break;
    case PhraseId::Literal:
    case PhraseId::YearLine: return FillTemplate(PhraseTemplate(phrase.id), args);
    case PhraseId::RosterLord:
    case PhraseId::RosterOfficer: return RosterLine(args);
    default: break;
  }
  const QString pattern = QCoreApplication::translate("Phrase", PhraseTemplate(phrase.id));
  return FillTemplate(pattern.toStdString(), args);
}

}  // namespace tarnel::ui
