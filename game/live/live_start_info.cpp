#include "game/live/live_start_info.h"

#include "engine/core/random.h"
#include "engine/scene/type.h"
#include "game/app/links/routes/club.h"
#include "game/app/links/routes/live.h"
#include "game/app/chart_model.h"
#include "game/app/player.h"
#include "game/app/player_cards.h"
#include "game/app/player_songs.h"
#include "game/app/player_wallet.h"
#include "game/live/skills/passive_skill_data.h"
#include "game/challenges/all_star/live_start_all_star_deck_info.h"
#include "game/events/growth/live_start_growth_info.h"
#include "game/events/slot/slot_auto_save_data.h"
#include "game/live/live_mode.h"
#include "game/live/sound/song_list_generator.h"
#include "game/masters/challenges/championship_master.h"
#include "game/masters/challenges/grade_masters.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/growth_enemy_master.h"
#include "game/masters/events/raid_boss_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_mix_master.h"
#include "game/masters/story/adv_live_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/story/adv_live_info.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/live_calculator.h"
#include "shared/services/championship_service.h"
#include "shared/services/dj_booth_service.h"

namespace Game {

bool LiveStartInfo::IsLesson() const { return Charts.First()->Master->MusicPrimaryKey == MusicMaster::LessonId; }

bool LiveStartInfo::HasQuestDeck() const { return IsQuest() && !QuestBlockMaster->Map()->HasReset(); }

bool LiveStartInfo::IsSpecialRaidBoss() const { return IsRaid() && RaidBossMaster->IsSpecial(); }

Ref<IParameterBonusMaster> LiveStartInfo::ParameterBonusMaster() const {
  if (RaidBossMaster) return RaidBossMaster;
  return SetlistMaster;
}

Array<Ref<ChartMaster>> LiveStartInfo::ChartMasters() const {
  return Charts.Select([](const auto& chart) { return chart->Master; });
}

Array<int> LiveStartInfo::ChartIds() const {
  return Charts.Select([](const auto& chart) { return chart->Master->Id; });
}

void LiveStartInfo::SetChartIds(Array<int>) { throw InvalidOperationError("Chartsを使ってください"); }

int LiveStartInfo::EventAggregationId() const {
  if (SetlistMaster) return SetlistMaster->AggregationPrimaryKey;
  if (RaidBossMaster) return RaidBossMaster->AggregationPrimaryKey;
  const auto enemy = GrowthInfo ? GrowthInfo->BattleEnemyMaster() : nullptr;
  return enemy ? enemy->AggregationPrimaryKey : 0;
}

void LiveStartInfo::SetEventAggregationId(int) {
  throw InvalidOperationError("SetlistMaster か RaidBossMaster を使ってください");
}

Ref<Club> LiveStartInfo::Club() {
  if (!_club && QuestBlockMaster) _club = QuestBlockMaster->GetClub();
  if (!_club && ADVLiveInfo) _club = ADVLiveInfo->Master->GetClub();
  if (!_club && RaidBossMaster) _club = RaidBossMaster->GetClub();
  if (!_club) _club = Player::Cards().GetClub();
  return _club;
}

int LiveStartInfo::GetTargetScore() const { return LiveCalculator::GetTargetScore(ChartMasters()); }

int LiveStartInfo::GetDeckPower() {
  if (HasQuestDeck()) return QuestBlockMaster->DeckPower;
  if (TowerInfo) return TowerInfo->Parameters().Total;
  if (RaidAllStarInfo) return RaidAllStarInfo->Parameters().Total;
  if (GrowthInfo) return GrowthInfo->Parameters.Total;
  if (ADVLiveInfo) return ADVLiveInfo->Master->DeckPower;
  return LiveMode::Of(*this).DeckPower(*this);
}

int LiveStartInfo::GetOwnDeckPower() {
  const auto deck = Player::Cards().GetDeck(DeckId);
  ClubEffectItemIds = deck->GetClubEffectItemIds();
  const auto items = ClubEffectItemIds.Values().Select([](int id) { return Player::Wallet().ClubItems()[id]; });
  return deck
      ->GetParameterDetailForEvent(Player::Cards().ParameterSource(), BonusEvent(), ParameterBonusMaster(), items)
      .Total;
}

Ref<EventMaster> LiveStartInfo::BonusEvent() const {
  if (const auto aggregation = EventAggregationBaseMaster::GetOrDefault(EventAggregationId())) {
    return aggregation->Event();
  }
  if (LiveType != Shared::LiveType::SingleBattle) return nullptr;
  return EventMaster::Where([](const auto& event) { return event->Type == EventType::Bingo && event->IsValidTerm(); })
      .LastOrDefault();
}

PassiveSkillData LiveStartInfo::GetPassiveSkillData() const {
  const auto allMain = [](const Array<Ref<Card>>& cards) {
    return PassiveSkillData(cards.Select([](const auto& card) { return PassiveSkillData::Member{card}; }));
  };
  if (IsQuest() || IsGrade() || IsADVLive()) return PassiveSkillData();
  if (TowerInfo) return allMain(TowerInfo->ValidCards());
  if (RaidAllStarInfo) return allMain(RaidAllStarInfo->ValidCards());
  if (GrowthInfo) return allMain(GrowthInfo->Cards());
  return LiveMode::Of(*this).PassiveSkills(*this);
}

std::pair<std::string, std::string> LiveStartInfo::GetMusicInfo() const {
  if (SetlistMaster) return {SetlistMaster->Name, ""};
  if (DJBoothOwnerProfile) return {DJBoothData->Title, DJBoothOwnerProfile->Nickname};
  if (!IsMedley()) {
    const auto music = Charts.First()->Master->Music();
    return {music->Name, music->GetAuthors(DefinedGameTextType::SlashSymbol.ToString())};
  }
  if (ChampionshipInfo && !ChampionshipInfo->Master()->Name.IsAbsent()) return {ChampionshipInfo->Master()->Name, ""};
  if (GradeMaster && !GradeMaster->Name.IsAbsent()) return {GradeMaster->Name, ""};
  return {DefinedGameTextType::MedleyLive.ToString(), ""};
}

Ref<LiveStartInfo> LiveStartInfo::SetDJBoothData(const Ref<UserClubResponse>& response, std::string title,
                                                 bool isSharedSetList) {
  DJBoothData = New<DJBoothLiveData>();
  DJBoothData->UserIdx = response->Profile->Id;
  DJBoothData->Title = std::move(title);
  DJBoothOwnerProfile = response->Profile;
  _club = response->Club;
  ClubCards = response->MainDeck->MainCardIds().Select([](int id) {
    const auto card = New<Card>();
    card->Id = id;
    return card;
  });
  BackSceneType = Routes::Club.SceneType();
  IsSharedSetList = isSharedSetList;
  IsActiveSlotBonusTime = SlotAutoSaveData::Load()->IsBonusTime();
  return this;
}

bool LiveStartInfo::GoToOthersDjBoothOndemand() const {
  if (!IsDirectOtherMedley) return false;
  SceneManager::DropSceneStack([](const Type& scene) { return Routes::LiveModeSelect.IsOf(scene); });
  Routes::Club.OpenAsync(DJBoothData->UserIdx, IsSharedSetList).Forget();
  return true;
}

Ref<LiveStartInfo> LiveStartInfo::CreateMock(bool isMedley, bool isRave) {
  constexpr int MockChartId = 1100014;
  constexpr int MedleySongCount = 4;
  const auto info = New<LiveStartInfo>();
  info->DeckId = 1;
  info->IsRehearsal = true;
  if (isRave) info->PlayType = SinglePlayType::Recording;
  Array<Ref<ChartMaster>> charts;
  if (isMedley) {
    const auto mixable = MusicMaster::Where([](const auto& song) {
      return MusicMixMaster::GetOrDefault({song->Id, ChartSectionType::Middle}) &&
             ChartMaster::Get(song->Id, ChartDifficulty::Expert);
    });
    const auto songs = SongListGenerator::Generate(Random::Shuffled(mixable).Take(MedleySongCount));
    charts = songs.Select([](const auto& song) { return ChartMaster::Get(song->Id, ChartDifficulty::Expert); });
  } else {
    charts = {ChartMaster::GetOrDefault(MockChartId, ChartMaster::GetList().First())};
  }
  info->Charts = charts.Select(
      [](const auto& chart) { return New<ChartModel>(chart, Player::Songs().FindClearInfo(chart->Id)); });
  return info;
}

}  // namespace Game
