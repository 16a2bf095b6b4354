#include "game/Game.h"

#include "TarnelVersion.h"
#include "commands/CommandTable.h"
#include "commands/ComputerLord.h"
#include "commands/DomesticCommands.h"
#include "ending/Exports.h"
#include "people/Portraits.h"
#include "turns/Scheduler.h"
#include "war/MarchOrders.h"
#include "world/History.h"
#include "world/Invariants.h"
#include "world/Scenario.h"
#include "world/Screen.h"
#include "world/WorldRules.h"

namespace tarnel {

Game::Game(GameView& view, RandomSource& random, Platform& platform, GameAssets assets)
    : GameContext(view, random, platform, std::move(assets)) {}

template <typename Handler>
void Game::RunHandler(Handler&& handler) {
  if (ended() || busy_) return;
  busy_ = true;
  struct Release {
    bool& flag;
    ~Release() { flag = false; }
  } release{busy_};
  const long long turnsBefore = turnsBegun_;
  try {
    handler();
    if (!ended() && turnsBegun_ != turnsBefore) KeepTurnStart();
  } catch (const ProgramEnded&) {
    // A view may end the program on its own (the main window was closed
    // while one of its windows was open); the rules stop here either way.
    if (end_ == GameEnd::Running) end_ = GameEnd::Closed;
  }
}

void Game::Start(int selectionIndex) {
  RunHandler([&] {
    SetComputerTimer(false);
    const Rgb white = PaletteColor(15);
    for (BattleSide side : {BattleSide::Attacker, BattleSide::Defender}) {
      view_.SetBattleCaptionColor(side, white);
      view_.SetBattleBarColor(side, white);
    }
    world_.year = 210;
    world_.season = 3;
    world_.playerLord = selectionIndex + 1;
    ChooseOpponents();
    // A demo has no player and keeps no record.
    if (world_.playerLord != kDemoPlayer) {
      record_ = GameRecord{};
      record_.gameVersion = kVersion;
      record_.random = random_.StartingPoint();
      record_.lord = world_.playerLord;
      record_.planningOpponents = planningOpponents_;
    }
    drawsCounted_ = true;
    LoadRoster(world_);
    if (world_.playerLord != kDemoPlayer) lordName_ = world_.person(world_.playerLord).name;
    LoadOpeningMap(world_);
    for (ProvinceId p = 1; p <= kProvinces; ++p) {
      RewriteTooltip(*this, p);
      PaintProvince(*this, p);
    }
    AppendChronicle(*this, Say(PhraseId::YearLine, {NumberArg(world_.year)}));
    RefreshMapLabels(*this);
    StartNextTurn(*this);
  });
}

std::string Game::Resume(const SavedGame& saved) {
  if (turnsBegun_ != 0 || ended()) return "a game is already being played";
  // The draws first: they are the one part that can still be refused.
  if (std::string why = random_.RestoreState(saved.random); !why.empty()) return why;
  world_ = saved.world;
  for (Person& p : world_.persons) p.portrait = MakePortrait(p.face, assets_);
  panel_ = saved.panel;
  battle_ = saved.battle;
  turnsBegun_ = TurnsBegun(world_);
  ShowResumedWorld();
  SetChronicleVisible(saved.chronicleVisible);
  SetCommandButtons(saved.buttons);
  SetComputerTimer(saved.computerTimer);
  record_ = saved.record;
  record_.end = RecordEnd::Playing;
  // The save's point is its turn's start: the count of draws goes on from it.
  drawsCounted_ = saved.record.at.has_value();
  drawsMade_ = drawsCounted_ ? saved.record.at->draws : 0;
  record_.at.reset();
  planningOpponents_ = saved.record.planningOpponents;
  ChooseOpponents();
  lordName_ = world_.person(world_.playerLord).name;
  snapshot_ = saved;
  storeHoldsThisGame_ = true;
  writtenYear_ = world_.year;
  return {};
}

void Game::ChooseOpponents() {
  // Opponents as specified keep whatever planner the owner injected (the
  // simulator's), none by default.
  if (!planningOpponents_) return;
  planning::Planners lords{};
  for (LordId lord = 1; lord <= 3; ++lord)
    lords[static_cast<std::size_t>(lord)] = lord != world_.playerLord;
  opponents_ = std::make_unique<planning::Planner>(lords);
  SetPlanner(opponents_.get());
}

void Game::ShowResumedWorld() {
  const Rgb white = PaletteColor(15);
  for (BattleSide side : {BattleSide::Attacker, BattleSide::Defender}) {
    view_.SetBattleCaptionColor(side, white);
    view_.SetBattleBarColor(side, white);
  }
  for (ProvinceId p = 1; p <= kProvinces; ++p) {
    view_.SetProvinceTooltip(p, world_.shownSoldiers[static_cast<std::size_t>(p)]);
    PaintProvince(*this, p);
  }
  view_.SetYearLabel(std::to_string(world_.year));
  view_.SetSeasonLabel(SeasonChar(world_.season));
  if (battle_) ShowBattlePanel(*battle_);
  view_.ShowChronicle(ChronicleLines(*this));
  view_.UpdateWarChart(WarChartOf(world_));
  view_.MoveMarker(world_.currentProvince);
  if (panel_) {
    ProvincePanel shown;
    shown.provinceName = panel_->provinceName;
    shown.lordName = panel_->lordName;
    shown.values = panel_->values;
    shown.lordPortrait = MakePortrait(panel_->lordFace, assets_);
    view_.ShowProvincePanel(shown);
  }
}

void Game::ShowBattlePanel(const ShownBattle& shown) {
  for (BattleSide side : {BattleSide::Attacker, BattleSide::Defender}) {
    const auto i = static_cast<std::size_t>(side);
    view_.SetBattleCaptionColor(side, shown.captionColors[i]);
    view_.SetBattleCaption(side, Render(shown.captions[i]));
    view_.SetBattlePortrait(side, MakePortrait(shown.faces[i], assets_));
    view_.SetBattleBarColor(side, shown.barColors[i]);
  }
  view_.SetBattleBars(shown.bars[0], shown.bars[1]);
  view_.SetAttackedProvince(shown.province);
}

SavedGame Game::Capture() const {
  SavedGame saved;
  CaptureInto(saved);
  return saved;
}

void Game::CaptureInto(SavedGame& saved) const {
  saved.world = world_;
  for (Person& p : saved.world.persons) p.portrait = Picture();  // the face makes it again
  saved.buttons = buttons_;
  saved.computerTimer = timerArmed_;
  saved.chronicleVisible = chronicleVisible_;
  saved.panel = panel_;
  saved.battle = battle_;
  saved.random = random_.SavedState();
  saved.record = record_;
  if (record_.fromStart() && drawsCounted_)
    saved.record.at = RecordPoint{turnsBegun_, drawsMade_, StateDigest(saved.world, saved.random)};
}

RecordPoint Game::Where() const {
  return {turnsBegun_, drawsMade_, StateDigest(world_, random_.SavedState())};
}

void Game::KeepTurnStart() {
  if (!store_ || world_.playerLord == kDemoPlayer) return;
  // Taken at every turn: copied over the last one, whose lists already have
  // their room, the record's above all.
  if (!snapshot_) snapshot_.emplace();
  CaptureInto(*snapshot_);
  const bool playersTurn = world_.currentLord == world_.playerLord;
  if (playersTurn || world_.year != writtenYear_) WriteSave();
}

WriteResult Game::WriteSaveQuietly() {
  if (!store_ || !snapshot_ || snapshot_->world.playerLord == kDemoPlayer)
    return {true, {}, {}, {}};
  writtenYear_ = snapshot_->world.year;
  WriteResult result = store_->Write(WriteSavedGame(*snapshot_, &recordLines_));
  if (result.ok) storeHoldsThisGame_ = true;
  return result;
}

void Game::WriteSave() {
  const WriteResult result = WriteSaveQuietly();
  if (result.ok || toldSaveFailed_) return;
  // Once a run: the game goes on, and the next save may well succeed.
  toldSaveFailed_ = true;
  ShowMessageEndingInPath(*this, Say(PhraseId::SaveFailed, {PlainArg(result.error)}),
                          Say(PhraseId::SavedWhere, {PlainArg(result.path)}));
}

void Game::WriteSnapshot() {
  if (!ended()) WriteSaveQuietly();
}

void Game::ComputerTick() {
  if (!timerArmed_) return;
  RunHandler([&] { RunComputerTurn(*this); });
}

void Game::BlinkMarker() {
  if (ended()) return;
  const bool playersTurn = world_.province(world_.currentProvince).owner == world_.playerLord;
  markerVisible_ = !(markerVisible_ && playersTurn);
  view_.SetMarkerVisible(markerVisible_);
}

void Game::PressCommand(int index) {
  if (index < 0 || index > 7 || !buttons_[static_cast<std::size_t>(index)]) return;
  RunHandler([&] {
    NoteDecision(DecisionKind::Command, index);
    PressCommandButton(*this, index);
  });
}

void Game::PressProvinceIcon(int icon, MouseButton button) {
  if (icon < 0 || icon >= kProvinces) return;
  RunHandler([&] {
    NoteDecision(DecisionKind::Province, icon, button);
    tarnel::PressProvinceIcon(*this, icon, button);
  });
}

void Game::PressKey(Key key, KeyModifiers modifiers) {
  if (ended()) return;
  // The war chart only shows what has been: it may come and go at any
  // moment, also while a message or the chooser waits.
  if (key == Key::G && modifiers.onlyCtrl()) {
    view_.ToggleWarChart(WarChartOf(world_));
    return;
  }
  if (busy_) return;
  if (modifiers.onlyCtrl()) {
    if (key == Key::L) {
      SetChronicleVisible(!chronicleVisible_);
      NoteDecision(DecisionKind::Key, 'L');
      // Not a move of the game: the save keeps the list as the player left
      // it, and its record the key that did it.
      if (snapshot_) {
        snapshot_->chronicleVisible = chronicleVisible_;
        snapshot_->record.decisions.push_back(record_.decisions.back());
      }
      return;
    }
    if (key == Key::P) {
      RunHandler([&] {
        NoteDecision(DecisionKind::Key, 'P');
        ExportChronicle(*this);
      });
      return;
    }
    if (key == Key::D) {
      RunHandler([&] {
        NoteDecision(DecisionKind::Key, 'D');
        ExportRoster(*this);
      });
      return;
    }
  }
  // A command's key, with or without modifiers.
  const int f = static_cast<int>(key) - static_cast<int>(Key::F1);
  if (f < 0 || f > static_cast<int>(Key::F12) - static_cast<int>(Key::F1)) return;
  if (const int command = CommandOfFunctionKey(f + 1); command >= 0) PressCommand(command);
}

void Game::Close() {
  if (ended()) return;
  // A turn cut short is played again from its start.
  WriteSaveQuietly();
  end_ = GameEnd::Closed;
  timerArmed_ = false;
}

void Game::NoteDecision(DecisionKind kind, int value, MouseButton button) {
  record_.decisions.push_back(Decision{turnsBegun_, kind, value, button, 0});
}

void Game::NotePersonChosen(PersonId person) { NoteDecision(DecisionKind::Choose, person); }

void Game::NoteExportAnswered(bool yes) { NoteDecision(DecisionKind::Export, yes ? 1 : 0); }

void Game::BeforeProgramEnds(GameEnd how) {
  const bool over =
      how == GameEnd::Unified || how == GameEnd::Defeated || how == GameEnd::FactionFell;
  if (!over) return;
  KeepReplay(how);
  if (store_ && storeHoldsThisGame_) store_->Remove();
}

void Game::KeepReplay(GameEnd how) {
  record_.end = RecordEndOf(how).value_or(RecordEnd::Fell);
  if (drawsCounted_) record_.at = Where();
  if (!shelf_ || world_.playerLord == kDemoPlayer || !record_.fromStart()) return;
  const WriteResult kept = shelf_->Keep(record_, {lordName_, kFirstYear, world_.year});
  if (kept.ok) return;
  // Told once, as the game ends; the window may be closed meanwhile.
  try {
    ShowMessageEndingInPath(*this, Say(PhraseId::ReplayNotKept, {PlainArg(kept.error)}),
                            Say(PhraseId::SavedWhere, {PlainArg(kept.path)}));
  } catch (const ProgramEnded&) {
  }
}

}  // namespace tarnel
