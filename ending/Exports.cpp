#include "ending/Exports.h"

#include <cstdio>

#include "world/Screen.h"

namespace tarnel {

namespace {

std::string TwoDigits(int value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", ((value % 100) + 100) % 100);
  return buffer;
}

Phrase PersonLine(const WorldState& w, PersonId slot, PhraseId line) {
  const Person& p = w.person(slot);
  return Say(line, {PlainArg(TwoDigits(slot)), NameArg(p.name), NumberArg(p.birthYear),
                    NumberArg(p.politics), NumberArg(p.war), NameArg(p.parentName)});
}

// Where the files went: worth reading. Its last line is the folder.
void ShowNotice(GameContext& game, const std::string& notice) {
  const std::size_t lastBreak = notice.rfind("\r\n");
  if (lastBreak == std::string::npos)
    ShowMessage(game, Literal(notice), 0, false);
  else
    ShowMessageEndingInPath(game, Literal(notice.substr(0, lastBreak)),
                            Literal(notice.substr(lastBreak + 2)));
}

// The lines are made only for a platform that writes them somewhere.
template <class MakeLines>
void WriteExport(GameContext& game, char letter, MakeLines makeLines) {
  if (!game.platform().WritesFiles()) return;
  const WriteResult result =
      game.platform().WriteTextFile(ExportFileName(letter, game.platform().Now()), makeLines());
  // A failed save stays on screen until the player has read why and where;
  // the reason comes before the path, which may be long and goes last.
  if (!result.ok)
    ShowMessageEndingInPath(game, Say(PhraseId::ExportFailed, {PlainArg(result.error)}),
                            Say(PhraseId::SavedWhere, {PlainArg(result.path)}));
  else if (!result.notice.empty())
    ShowNotice(game, result.notice);
}

}  // namespace

std::string ExportFileName(char letter, const LocalDateTime& t) {
  return std::string(1, letter) + TwoDigits(t.year) + TwoDigits(t.month) + TwoDigits(t.day) +
         TwoDigits(t.hour) + TwoDigits(t.minute) + ".txt";
}

std::vector<std::string> RosterLines(const WorldState& w, const Wording& wording) {
  std::vector<std::string> lines;
  for (LordId lord = 1; lord <= 3; ++lord) {
    // The lord's line runs its fields together; officers' are spaced.
    lines.push_back(wording.Say(PersonLine(w, lord, PhraseId::RosterLord)));
    for (PersonId slot = lord * 10; slot <= lord * 10 + 9; ++slot)
      lines.push_back(wording.Say(PersonLine(w, slot, PhraseId::RosterOfficer)));
  }
  return lines;
}

void ExportRoster(GameContext& game) {
  WriteExport(game, 'D', [&] { return RosterLines(game.world(), game.wording()); });
}

void ExportChronicle(GameContext& game) {
  WriteExport(game, 'P', [&] { return ChronicleLines(game); });
}

void OfferExports(GameContext& game) {
  if (!game.chronicleVisible() && game.world().playerLord != kDemoPlayer) return;
  if (!game.AskToExport()) return;
  ExportChronicle(game);
  ExportRoster(game);
}

}  // namespace tarnel
