#include "game/events/raid/raid_live_mode.h"

#include "game/events/raid/raid_boss_character.h"

#include "engine/scene/type.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/multi.h"
#include "game/live/live_start_info.h"
#include "game/live/solo_live_mode.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_texts.h"
#include "game/ui/popup/message.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"

namespace Game {
namespace {

/// A raid boss fought alone with the player's own deck; in a room, the room's mode plays it. The boss stands on the
/// stage before the deck.
class RaidLiveMode : public SoloLiveMode {
 public:
  DeckRules Deck(const LiveStartInfo& info) const override {
    DeckRules rules = SoloLiveMode::Deck(info);
    rules.Title = info.RaidBossMaster->Name;
    return rules;
  }

  LiveRules Rules(const LiveStartInfo& info) const override {
    LiveRules rules = SoloLiveMode::Rules(info);
    rules.FacesBoss = true;
    return rules;
  }

  void OnStageSet(const LiveStartInfo& info, const Array<Ref<Card>>& cards) const override {
    info.RaidBossMaster->SetRandomTextureId(cards.Select([](const auto& card) { return card->Id; }));
  }

  Task<> BringOpponentAsync(Ref<LiveStartInfo> info, Ref<LiveCharacterManager> stage) const override {
    return RaidBossCharacter::BeginRaidAsync(stage, info->RaidBossMaster);
  }

  /// A boss whose characters are boosted scores apart from the chart's record.
  ResultRules Results(const LiveStartInfo& info) const override {
    ResultRules rules = SoloLiveMode::Results(info);
    rules.ShowsHighScore = info.RaidBossMaster->CharacterMatchParameterBonus()->Value == 0;
    return rules;
  }

  std::string BackButtonText(const LiveStartInfo& info) const override {
    return LeadsBackTo(info, Routes::RaidBossSelect) ? GameText::ToRaidBossSelect : SoloLiveMode::BackButtonText(info);
  }
};

}  // namespace

Ref<LiveMode> LiveModes::Raid() { return New<RaidLiveMode>(); }

}  // namespace Game
