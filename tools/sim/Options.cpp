/*
 * Turns the simulator's command-line arguments into an Options value and builds its help text.
 * Each option is a row of one table made by Rows: its name, the names of its values, its help text
 * and a lambda that reads those values into a field of the Options the table was built over.
 * ParseOptions gives the table to cli::ParseCommandLine. When that succeeds, RefusedTogether
 * applies the rules that compare several fields, and a breach turns the run into Bad. Usage builds
 * the same table over a throwaway Options, so the help text and the parsing share one list of
 * rows.
 */
#include "Options.h"

#include "platform/SystemNames.h"

#include <limits>
#include <vector>

namespace tarnel::sim {

namespace {

using cli::OptionRow;
using cli::ReadNumber;
using Refusal = std::optional<QString>;

// A file or folder named on the command line, as the system spells it.
Refusal ReadPath(const QString& text, std::string& out) {
  // An empty argument is refused. out then keeps whatever it held before.
  if (text.isEmpty()) return QStringLiteral("an empty name");
  // The converted name goes straight into the Options field; nothing else here checks that the
  // path exists.
  out = NameForSystem(text).toStdString();
  return std::nullopt;
}

// "2" or "1,2,3": each lord once.
Refusal ReadLords(const QString& text, std::array<bool, 4>& lords) {
  // The lords are read into a local array and copied out only once every part is accepted, so a
  // refused list leaves the caller's lords as they were. Index 0 is never set; indices 1..3 are
  // the lords.
  std::array<bool, 4> read{};
  for (const QString& part : text.split(QLatin1Char(','))) {
    bool ok = false;
    // trimmed lets "1, 2" through. toInt fails on an empty part, so "1,,2" and a trailing comma
    // are refused, along with 0, 4 and words.
    const int lord = part.trimmed().toInt(&ok);
    if (!ok || lord < 1 || lord > 3)
      return QStringLiteral("--planner takes lords 1, 2 or 3 separated by commas, not %1")
          .arg(text);
    // "1,2,1" is read up to its third part and refused there, with lord 1 named.
    if (read[static_cast<std::size_t>(lord)])
      return QStringLiteral("--planner names lord %1 twice").arg(lord);
    read[static_cast<std::size_t>(lord)] = true;
  }
  // For example "2" leaves {false, false, true, false} and "1,3" leaves {false, true, false,
  // true}.
  lords = read;
  return std::nullopt;
}

// Every lambda captures o by reference, so the rows are used only while that Options is alive;
// both ParseOptions and Usage keep it alive for the whole call.
std::vector<OptionRow> Rows(Options& o) {
  return {
      {"seed",
       {"N"},
       "first game's seed (default: from the clock); game i uses N + i",
       [&o](const QStringList& v) -> Refusal {
         // The number is read into a local, so o.seed, an optional, is set only when it is
         // accepted. The whole uint64 range is allowed. A given 0 still counts as a seed, which
         // RefusedTogether tells apart from no seed at all.
         std::uint64_t seed = 0;
         if (auto refused = ReadNumber<std::uint64_t>(
                 v[0], 0, std::numeric_limits<std::uint64_t>::max(), seed))
           return refused;
         o.seed = seed;
         return std::nullopt;
       }},
      {"games",
       {"K"},
       "games to play (default 1)",
       [&o](const QStringList& v) {
         // This reads straight into o.games, which must be at least 1. A refused value is returned
         // to the parser.
         return ReadNumber<long long>(v[0], 1, std::numeric_limits<long long>::max(), o.games);
       }},
      {"max-years",
       {"Y"},
       QStringLiteral("stop a game when a new year would reach 210 + Y (default 500,\n"
                      "at most %1)")
           .arg(kMostYears),
       [&o](const QStringList& v) { return ReadNumber<int>(v[0], 1, kMostYears, o.maxYears); }},
      {"draws",
       {"FILE"},
       "take every draw from FILE, one number in [0, 1) per line",
       [&o](const QStringList& v) { return ReadPath(v[0], o.drawsFile); }},
      {"trace",
       {},
       "print every turn, message and chronicle line, and the final state",
       [&o](const QStringList&) -> Refusal {
         // The option takes no values, so the lambda ignores its list.
         o.trace = true;
         return std::nullopt;
       }},
      {"export",
       {"DIR"},
       "at the end of the last game write the chronicle and roster files\n"
       "into DIR, as the game does at the end of a won game",
       [&o](const QStringList& v) { return ReadPath(v[0], o.exportDir); }},
      {"check",
       {},
       "check the game's invariants after every turn and every new year;\n"
       "stop at the first broken one, report it on stderr, exit 1",
       [&o](const QStringList&) -> Refusal {
         o.check = true;
         return std::nullopt;
       }},
      {"save-after",
       {"TURNS", "FILE"},
       "play one game to the start of turn TURNS (from 1, the T lines of\n"
       "--trace), write the saved game to FILE and stop",
       [&o](const QStringList& v) -> Refusal {
         // TURNS is at least 1, so saveAfter > 0 is how RefusedTogether tells that --save-after
         // was given.
         if (auto refused =
                 ReadNumber<long long>(v[0], 1, std::numeric_limits<long long>::max(), o.saveAfter))
           return refused;
         // FILE is the option's second value. Its refusal, if any, becomes the option's result.
         return ReadPath(v[1], o.saveFile);
       }},
      {"resume",
       {"FILE"},
       "play the saved game in FILE on to its end, in demo mode; a game\n"
       "saved playing --draws needs the same --draws FILE",
       [&o](const QStringList& v) { return ReadPath(v[0], o.resumeFile); }},
      {"replay",
       {"FILE"},
       "play the record in FILE again (a record kept at the end of a game,\n"
       "one written by hand, or a saved game, which must arrive at exactly\n"
       "its saved state); with --trace one R line per decision",
       [&o](const QStringList& v) { return ReadPath(v[0], o.replayFile); }},
      {"jobs",
       {"N"},
       QStringLiteral("play games on N threads (default: one per core), with the same\n"
                      "results as on one; --trace, --export and --draws always play\n"
                      "on one thread (at most %1)")
           .arg(kMostJobs),
       [&o](const QStringList& v) -> Refusal {
         // The count is read into a local, so o.jobs stays empty, meaning one thread per core,
         // unless a value from 1 to kMostJobs is accepted.
         int jobs = 1;
         if (auto refused = ReadNumber<int>(v[0], 1, kMostJobs, jobs)) return refused;
         o.jobs = jobs;
         return std::nullopt;
       }},
      {"report",
       {"FILE"},
       "write the balance report of the games played into FILE, one page\n"
       "of HTML with its charts inside",
       [&o](const QStringList& v) { return ReadPath(v[0], o.reportFile); }},
      {"planner",
       {"LORDS"},
       "these lords plan their moves (1 曹操, 2 劉備, 3 孫権, comma-separated,\n"
       "e.g. 2 or 1,2,3); the games are played with and without them over\n"
       "the same seeds, and the summary and report show both",
       [&o](const QStringList& v) { return ReadLords(v[0], o.planners); }},
      {"lang",
       {"LANG"},
       "the balance report in ja (Japanese, the default) or en (English);\n"
       "the trace and the summary stay Japanese",
       [&o](const QStringList& v) -> Refusal {
         // Only these two exact spellings pass; "EN" or " en" are refused.
         if (v[0] != QLatin1String("ja") && v[0] != QLatin1String("en"))
           return QStringLiteral("--lang takes ja or en, not %1").arg(v[0]);
         // The accepted code is kept as it stands, and the report later compares it with "en".
         o.language = v[0].toStdString();
         return std::nullopt;
       }},
  };
}

// A save is of one game: made from one, played on as one.
std::optional<std::string> RefusedTogether(const Options& o) {
  // The rules compare fields set by different rows, so they run only after every option is read.
  // The first rule that matches gives the message, so a run breaking several rules hears of only
  // one.
  if (o.saveAfter > 0 && o.games != 1) return "--save-after plays a single game, not --games";
  if (o.saveAfter > 0 && !o.exportDir.empty()) return "--save-after stops before any export";
  if (o.saveAfter > 0 && !o.resumeFile.empty()) return "--save-after and --resume go apart";
  if (o.saveAfter > 0 && !o.reportFile.empty())
    return "--save-after stops before any report; --report needs games played to their end";
  // games defaults to 1, so "--resume F --games 1" is accepted and only another count is refused.
  if (!o.resumeFile.empty() && o.games != 1)
    return "--resume plays the one saved game, not --games";
  // seed is an optional: any --seed given, even 0, is refused here.
  if (!o.resumeFile.empty() && o.seed) return "--resume takes its draws from the save, not --seed";
  // A replay is one recorded game, its draws and decisions all recorded.
  if (!o.replayFile.empty() && (o.saveAfter > 0 || !o.resumeFile.empty() || o.games != 1 ||
                                o.seed || !o.exportDir.empty() || !o.reportFile.empty()))
    return "--replay plays the one recorded game: no --seed, --games, --save-after, --resume, "
           "--export or --report";
  // No rule matched, so the combination is accepted.
  return std::nullopt;
}

}  // namespace

// The rows write into parsed.options directly. After a Run outcome, every accepted option is
// already in place.
ParsedOptions ParseOptions(const QStringList& arguments) {
  ParsedOptions parsed;
  const cli::ParseResult result =
      cli::ParseCommandLine(arguments, Rows(parsed.options), cli::Repeats::Refused);
  parsed.outcome = result.outcome;
  // The parser's message is carried over even when the outcome is not Bad.
  parsed.error = result.error.toStdString();
  // The combination rules run only on a Run outcome. Any other outcome from the parser passes
  // through unchanged.
  if (parsed.outcome == cli::Outcome::Run) {
    if (const auto refused = RefusedTogether(parsed.options)) {
      parsed.outcome = cli::Outcome::Bad;
      // The message from RefusedTogether replaces the parser's error.
      parsed.error = *refused;
    }
  }
  return parsed;
}

std::string Usage() {
  // Rows needs an Options to bind its lambdas to. Only the rows' names and help texts matter here,
  // and the values of this Options are never looked at.
  Options unused;
  return cli::UsageText(QStringLiteral("tarnel-sim"),
                        QStringLiteral("Plays demo games headless and prints what came of them.\n"
                                       "Exit codes: 0 done; 1 an export, the report, a save or "
                                       "the output could not be\nwritten, or an invariant broke; "
                                       "2 bad arguments, a bad draw file or a saved game\n"
                                       "that cannot be played.\n"
                                       "With --replay: 0 the game was played as recorded (a saved "
                                       "game arrived at its\nstate); 1 it arrived elsewhere "
                                       "(the first difference is named) or an invariant\nbroke; "
                                       "2 the file cannot be read or a decision cannot be made "
                                       "(its line and why)."),
                        Rows(unused))
      .toStdString();
}

}  // namespace tarnel::sim
