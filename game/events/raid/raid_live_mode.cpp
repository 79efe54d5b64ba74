/*
 * Turns a solo live into a fight against one raid boss. The boss is fixed at construction and
 * supplies the club, the aggregation id, the parameter bonus and the opponent on stage. Deck, rule
 * and result settings start from SoloLiveMode and have single fields replaced, so a change to the
 * solo settings reaches raids too.
 */
#include "game/events/raid/raid_live_mode.h"

#include "game/events/raid/raid_boss_character.h"

#include "game/app/links/routes/events.h"
#include "game/live/live_start_info.h"
#include "game/live/stage/club_background_module.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_texts.h"
#include "shared/services/live_result.h"

namespace Game {

// The other methods use the boss without testing it, so a null one is refused here.
RaidLiveMode::RaidLiveMode(Ref<Game::RaidBossMaster> boss) : _boss(std::move(boss)) {
  if (!_boss) throw ArgumentError("a raid live is fought against its boss");
}

Ref<Club> RaidLiveMode::Stage(const LiveStartInfo&) const { return _boss->GetClub(); }

int RaidLiveMode::EventAggregationId(const LiveStartInfo&) const { return _boss->AggregationPrimaryKey; }

Ref<IParameterBonusMaster> RaidLiveMode::ParameterBonusMaster(const LiveStartInfo&) const { return _boss; }

DeckRules RaidLiveMode::Deck(const LiveStartInfo& info) const {
  DeckRules rules = SoloLiveMode::Deck(info);
  rules.Title = _boss->Name;
  return rules;
}

LiveRules RaidLiveMode::Rules(const LiveStartInfo& info) const {
  LiveRules rules = SoloLiveMode::Rules(info);
  rules.FacesBoss = true;
  // The formation is an index belonging to ClubBackgroundModule, so the two must stay in step.
  rules.Formation = ClubBackgroundModule::RaidFormationIndex;
  return rules;
}

// The boss's texture is picked with the ids of the deck's cards at hand, so this has to wait until
// the cards are known.
void RaidLiveMode::OnStageSet(const LiveStartInfo&, const Array<Ref<Card>>& cards) const {
  _boss->SetRandomTextureId(cards.Select([](const auto& card) { return card->Id; }));
}

Task<> RaidLiveMode::BringOpponentAsync(Ref<LiveStartInfo>, Ref<LiveCharacterManager> stage) const {
  return RaidBossCharacter::BeginRaidAsync(stage, _boss);
}

ResultRules RaidLiveMode::Results(const LiveStartInfo& info) const {
  ResultRules rules = SoloLiveMode::Results(info);
  // A match bonus of 0 shows the high score; any other value, such as 50, hides it.
  rules.ShowsHighScore = _boss->CharacterMatchParameterBonus()->Value == 0;
  return rules;
}

// The text follows the screen that the live leads back to; a live begun from neither raid select
// keeps the solo text.
std::string RaidLiveMode::BackButtonText(const LiveStartInfo& info) const {
  if (LeadsBackTo(info, Routes::RaidSpecialBossSelect)) return GameText::AgainChallenge;
  if (LeadsBackTo(info, Routes::RaidBossSelect)) return GameText::ToRaidBossSelect;
  return SoloLiveMode::BackButtonText(info);
}

Ref<LiveMode> LiveModes::Raid(Ref<RaidBossMaster> boss) { return New<RaidLiveMode>(std::move(boss)); }

}  // namespace Game
