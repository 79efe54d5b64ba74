/*
 * Gives the ordinary solo live's answer to the questions that the live, its deck select and its
 * results ask of a mode. Most of the answers are neutral: a null, an empty value, false or a task
 * that ends at once, on which the caller goes its usual way. The rest are read from the start
 * information, the player's cards or the finished result, so nothing is stored here between calls.
 * A mode overrides single answers and inherits the others, some of which build on each other
 * through virtual calls.
 */
#include "game/live/live_mode.h"

#include "engine/scene/type.h"
#include "game/app/player_cards.h"
#include "game/live/live_model.h"
#include "game/live/live_result_data.h"
#include "game/live/live_start_info.h"
#include "game/live/skills/passive_skill_data.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_texts.h"
#include "shared/logic/live_calculator.h"
#include "shared/objects/card.h"
#include "shared/objects/user_profile.h"
#include "shared/services/live_finish.h"
#include "shared/services/live_result.h"

namespace Game {
Array<Ref<Card>> LiveMode::Cards(const LiveStartInfo& info) const { return Player::Cards().MainCardsOf(info.DeckId); }

int LiveMode::DeckPower(LiveStartInfo& info) const { return info.GetOwnDeckPower(); }

// Walks the whole deck, not just its main cards. An id for which no card is found is skipped, yet
// the flag beside each card comes from its slot in the deck and not from its place in `members`,
// so a gap before it does not turn a later card into a main one.
PassiveSkillData LiveMode::PassiveSkills(const LiveStartInfo& info) const {
  const Array<int> cardIds = Player::Cards().GetDeck(info.DeckId)->CardIds;
  Array<PassiveSkillData::Member> members;
  for (int slot = 0; slot < cardIds.Count(); ++slot) {
    if (const auto card = Player::Cards().Find(cardIds[slot])) {
      members.Add({card, slot >= Deck::MainCardInDeckCount});
    }
  }
  return PassiveSkillData(members);
}

Ref<Shared::Club> LiveMode::Stage(const LiveStartInfo&) const { return nullptr; }

int LiveMode::EventAggregationId(const LiveStartInfo&) const { return 0; }

Ref<IParameterBonusMaster> LiveMode::ParameterBonusMaster(const LiveStartInfo&) const { return nullptr; }

Ref<EventMaster> LiveMode::BonusEvent(const LiveStartInfo&) const { return nullptr; }

Map<int, int> LiveMode::ClubItems(const LiveStartInfo& info) const { return info.ClubEffectItemIds; }

std::optional<std::pair<std::string, std::string>> LiveMode::MusicInfo(const LiveStartInfo&) const {
  return std::nullopt;
}

Ref<UserProfile> LiveMode::DJBoothOwnerProfile(const LiveStartInfo&) const { return nullptr; }

Array<Ref<Card>> LiveMode::ClubCards(const LiveStartInfo&) const { return {}; }

void LiveMode::OnStageSet(const LiveStartInfo&, const Array<Ref<Card>>&) const {}

// `PlayAsync` awaits this before the note loop, so an override holds back the first note until it
// is done. It is not called in movie mode.
Task<> LiveMode::BringOpponentAsync(Ref<LiveStartInfo>, Ref<LiveCharacterManager>) const { co_return; }

DeckRules LiveMode::Deck(const LiveStartInfo&) const { return {}; }

Task<bool> LiveMode::OpensOwnLiveAsync(Ref<LiveStartInfo>) const { co_return false; }

// Fields not set here keep the defaults of `LiveRules`, such as a `BeginHP` of 2000. `MaxHP`
// defaults to 0, so an override that starts from a blank `LiveRules` instead of this result has to
// set it.
LiveRules LiveMode::Rules(const LiveStartInfo& info) const {
  LiveRules rules;
  rules.MaxHP = LiveCalculator::DefaultHP;
  rules.TargetScore = info.GetTargetScore();
  rules.RetireText = GameText::Retire;
  rules.RetireQuestion = GameText::LiveRetireConfirm;
  return rules;
}

bool LiveMode::PlaysMovie(const LiveStartInfo& info) const {
  // The medley test comes first, so that a medley is never judged by its first chart alone.
  return !info.IsMedley() && info.Charts.First()->IsMovieMode();
}

Ref<LiveModel> LiveMode::RunTotal(const LiveStartInfo&) const { return nullptr; }

void LiveMode::OnPrepared(const LiveStartInfo&) const {}

// Called before `PlayAsync` writes the play's id to the model's `LogId`, so an override cannot
// read it there yet.
void LiveMode::OnPlayStarted(const LiveStartInfo&, const Ref<LiveModel>&) const {}

Task<> LiveMode::OnExitedAsync(Ref<LiveStartInfo>) const { co_return; }

LiveEnding LiveMode::EndingOf(const LiveStartInfo&, const ScoreData& score) const {
  // One point of life left is a clear, and exactly 0 is `Dead`.
  return score.Hp > 0 ? LiveEnding::Clear : LiveEnding::Dead;
}

Task<bool> LiveMode::InsteadOfResultsAsync(Ref<LiveStartInfo>, LiveEnding) const { co_return false; }

// Runs once for a finished play, even when the finish is then sent a second time.
void LiveMode::OnPlayEnded(const LiveStartInfo&, const LiveModel&) const {}

// Runs for each request built, at the last judgement and again after the note loop, so an override
// must bear being repeated.
void LiveMode::CompleteFinishRequest(const LiveStartInfo&, LiveFinishRequest&) const {}

std::optional<PackedCall> LiveMode::FinishCall(const LiveStartInfo&, const Ref<LiveFinishRequest>&) const {
  return std::nullopt;
}

std::optional<PackedCall> LiveMode::StartAgainCall(const LiveStartInfo&) const { return std::nullopt; }

ResultRules LiveMode::Results(const LiveStartInfo&) const { return {}; }

int LiveMode::BestTechnicalScore(const LiveStartInfo& info) const {
  return info.Charts.First()->ClearInfo->GetScore(ScoreViewType::TechnicalScore);
}

bool LiveMode::EndsRun(const LiveStartInfo&) const { return false; }

std::optional<RunSummary> LiveMode::Run(const LiveStartInfo&) const { return std::nullopt; }

Task<> LiveMode::ShowRunDetailAsync(ScoreViewType) const { co_return; }

std::optional<ResultShare> LiveMode::Share(const LiveResultData&) const { return std::nullopt; }

Task<> LiveMode::OnScoreShownAsync(Ref<LiveResultData>) const { co_return; }

Task<> LiveMode::OnExperienceShownAsync(Ref<LiveResultData>) const { co_return; }

Task<> LiveMode::OnRecommendationsShownAsync(Ref<LiveResultData>) const { co_return; }

bool LiveMode::EndsAtScore(const LiveResultData& data) const { return !data.LiveResult->ModifiedUserLevel; }

Task<bool> LiveMode::GoOnFromScoreAsync(Ref<LiveResultData>) const { co_return false; }

Task<bool> LiveMode::GoToEventResultAsync(Ref<LiveResultData>) const { co_return false; }

void LiveMode::OnBackOffered(const LiveResultData&) const {}

bool LiveMode::OffersBack(const LiveResultData&) const { return true; }

Task<> LiveMode::BeforeLeavingAsync(Ref<LiveResultData>) const { co_return; }

const Type* LiveMode::BackScene(const LiveStartInfo& info) const { return info.BackSceneType; }

// Goes through the virtual `BackScene`, so a mode that overrides only that one changes this answer
// as well.
Task<const Type*> LiveMode::WayBackAsync(Ref<LiveStartInfo> info) const { co_return BackScene(*info); }

Task<> LiveMode::ReopenWayBackAsync(Ref<LiveStartInfo>) const { co_return; }

bool LiveMode::LeavesItsOwnWay(const LiveStartInfo&) const { return false; }

Ref<LiveResult> LiveMode::ChartResult(const LiveStartInfo& info, Array<Ref<Card>> cards, Ref<ClearInfo> record,
                                      Ref<Inventory> inventory) {
  const auto result = New<LiveResult>();
  result->Cards = std::move(cards);
  // The record is filed under the first chart's id alone, whatever other charts the live has.
  result->ClearInfos.Add(info.ChartIds().First(), record);
  result->Inventory = inventory;
  return result;
}

std::string LiveMode::BackButtonText(const LiveStartInfo&) const { return GameText::ToMusicSelect; }

}  // namespace Game
