#include "game/challenges/all_star/all_star_live_mode.h"

#include "game/app/api_client.h"
#include "game/app/links/routes/events.h"
#include "game/app/term_filter.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live/skills/passive_skill_data.h"
#include "game/live/solo_live_mode.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_texts.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"

namespace Game {
namespace {

/// A raid boss fought with the event's all-star deck, whose score goes straight on to the event's results.
class AllStarLiveMode : public SoloLiveMode {
 public:
  int DeckPower(LiveStartInfo& info) const override { return info.RaidAllStarInfo->Parameters().Total; }
  PassiveSkillData PassiveSkills(const LiveStartInfo& info) const override {
    return PassiveSkillData::OfMainCards(info.RaidAllStarInfo->ValidCards());
  }

  DeckRules Deck(const LiveStartInfo& info) const override {
    DeckRules rules = SoloLiveMode::Deck(info);
    rules.Title = info.RaidBossMaster->Name;
    return rules;
  }

  Task<Ref<LiveResult>> FinishAsync(Ref<LiveStartInfo> info, Ref<LiveFinishRequest> request) const override {
    const auto answer = co_await UnlessEventEndedAsync(
        ApiClient::Create<IEventRaidService>().FinishRaidAllStarLiveAsync.Handling(TermEnded)(request));
    const auto result = ChartResult(*info, info->RaidAllStarInfo->ValidCards(), answer->ClearInfo, answer->Inventory);
    result->EventData = answer->EventData;
    co_return result;
  }

  ResultRules Results(const LiveStartInfo& info) const override {
    ResultRules rules = SoloLiveMode::Results(info);
    rules.RecommendsSongs = false;
    rules.ShowsHighScore = false;
    rules.PlaysStoryOnHome = false;
    rules.SkipsExperience = true;
    return rules;
  }

  bool EndsAtScore(const LiveResultData&) const override { return false; }

  /// The special bosses are there to be fought again.
  std::string BackButtonText(const LiveStartInfo& info) const override {
    return LeadsBackTo(info, Routes::RaidSpecialBossSelect) ? GameText::AgainChallenge
                                                            : SoloLiveMode::BackButtonText(info);
  }
};

}  // namespace

Ref<LiveMode> LiveModes::AllStar() { return New<AllStarLiveMode>(); }

}  // namespace Game
