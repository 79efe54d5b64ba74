/*
 * Answers what a live's screens ask about it, mostly by handing the question to the mode with this
 * object as the argument. Where the mode has no answer for the stage or the title, the player's
 * club or the charts supply one. Chart ids and the event aggregation are worked out on each call
 * and never stored, so they follow `Charts` and the mode. `Charts` must be filled before the
 * questions that read its first entry.
 */
#include "game/live/live_start_info.h"

#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "game/app/chart_model.h"
#include "game/app/player_cards.h"
#include "game/app/player_songs.h"
#include "game/app/player_wallet.h"
#include "game/live/live_mode.h"
#include "game/live/medley_live_mode.h"
#include "game/live/skills/passive_skill_data.h"
#include "game/live/solo_live_mode.h"
#include "game/live/sound/song_list_generator.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_mix_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_texts.h"
#include "shared/logic/live_calculator.h"

namespace Game {

bool LiveStartInfo::IsLesson() const { return Charts.First()->Master->MusicPrimaryKey == MusicMaster::LessonId; }

// `Mode` dereferences the pointer unchecked, so both constructors refuse a null mode.
LiveStartInfo::LiveStartInfo(Ref<LiveMode> mode) : PreparedAt(DateTimeHelper::Now()), _mode(std::move(mode)) {
  if (!_mode) throw ArgumentError("a live starts with the mode that its screen chose");
}

// Copies everything first and then swaps the mode, so `PreparedAt` stays that of the first live
// and the chart models are shared with it.
LiveStartInfo::LiveStartInfo(const LiveStartInfo& live, Ref<LiveMode> mode) : LiveStartInfo(live) {
  if (!mode) throw ArgumentError("a live starts with the mode that its screen chose");
  _mode = std::move(mode);
}

const LiveMode& LiveStartInfo::Mode() const { return *_mode; }

Ref<IParameterBonusMaster> LiveStartInfo::ParameterBonusMaster() const { return Mode().ParameterBonusMaster(*this); }

Array<Ref<ChartMaster>> LiveStartInfo::ChartMasters() const {
  return Charts.Select([](const auto& chart) { return chart->Master; });
}

Array<int> LiveStartInfo::ChartIds() const {
  return Charts.Select([](const auto& chart) { return chart->Master->Id; });
}

// The setter exists because the request declares it; storing ids here could contradict `Charts`.
void LiveStartInfo::SetChartIds(Array<int>) { throw InvalidOperationError("Chartsを使ってください"); }

int LiveStartInfo::EventAggregationId() const { return Mode().EventAggregationId(*this); }

void LiveStartInfo::SetEventAggregationId(int) {
  throw InvalidOperationError("SetlistMaster か RaidBossMaster を使ってください");
}

// The first answer is kept: a club given through `SetClub` beforehand wins, then the mode's stage,
// then the player's club. Later calls ask neither again.
Ref<Club> LiveStartInfo::Club() {
  if (!_club) _club = Mode().Stage(*this);
  if (!_club) _club = Player::Cards().GetClub();
  return _club;
}

int LiveStartInfo::GetTargetScore() const { return LiveCalculator::GetTargetScore(ChartMasters()); }

int LiveStartInfo::GetDeckPower() { return Mode().DeckPower(*this); }

// Stores the deck's club items before reckoning, so the power returned and `ClubEffectItemIds`
// describe the same items. Each call reads the deck `DeckId` anew, so call it again after the deck
// or its items change.
int LiveStartInfo::GetOwnDeckPower() {
  const auto deck = Player::Cards().GetDeck(DeckId);
  ClubEffectItemIds = deck->GetClubEffectItemIds();
  const auto items = ClubEffectItemIds.Values().Select([](int id) { return Player::Wallet().ClubItems()[id]; });
  return deck
      ->GetParameterDetailForEvent(Player::Cards().ParameterSource(), BonusEvent(), ParameterBonusMaster(), items)
      .Total;
}

// An event aggregation that is found in the masters decides the event; the mode's own bonus event
// counts only when there is none.
Ref<EventMaster> LiveStartInfo::BonusEvent() const {
  if (const auto aggregation = EventAggregationBaseMaster::GetOrDefault(EventAggregationId())) {
    return aggregation->Event();
  }
  return Mode().BonusEvent(*this);
}

PassiveSkillData LiveStartInfo::GetPassiveSkillData() const { return Mode().PassiveSkills(*this); }

std::pair<std::string, std::string> LiveStartInfo::GetMusicInfo() const {
  // A name from the mode goes before both the song's own title and the general medley title.
  if (auto named = Mode().MusicInfo(*this)) return *std::move(named);
  if (!IsMedley()) {
    const auto music = Charts.First()->Master->Music();
    return {music->Name, music->GetAuthors(GameText::SlashSymbol.ToString())};
  }
  return {GameText::MedleyLive.ToString(), ""};
}

Ref<LiveStartInfo> LiveStartInfo::CreateMock(bool isMedley, Ref<LiveMode> mode) {
  constexpr int MockChartId = 1100014;
  constexpr int MedleySongCount = 4;
  if (!mode) mode = isMedley ? New<MedleyLiveMode>() : New<SoloLiveMode>();
  const auto info = New<LiveStartInfo>(std::move(mode));
  info->DeckId = 1;
  info->IsRehearsal = true;
  Array<Ref<ChartMaster>> charts;
  if (isMedley) {
    // Filtering comes before the shuffle, so the four songs drawn all have a middle section to mix
    // and an expert chart, which the lookup below relies on.
    const auto mixable = MusicMaster::Where([](const auto& song) {
      return MusicMixMaster::GetOrDefault({song->Id, ChartSectionType::Middle}) &&
             ChartMaster::Get(song->Id, ChartDifficulty::Expert);
    });
    const auto songs = SongListGenerator::Generate(Random::Shuffled(mixable).Take(MedleySongCount));
    charts = songs.Select([](const auto& song) { return ChartMaster::Get(song->Id, ChartDifficulty::Expert); });
  } else {
    // The fallback is evaluated even when the chart is found, so the chart list must not be empty.
    charts = {ChartMaster::GetOrDefault(MockChartId, ChartMaster::GetList().First())};
  }
  info->Charts =
      charts.Select([](const auto& chart) { return New<ChartModel>(chart, Player::Songs().FindClearInfo(chart->Id)); });
  return info;
}

}  // namespace Game
