#include "game/app/player.h"

#include "engine/device/analytics.h"
#include "engine/reactive/subject.h"
#include "game/app/api_client.h"
#include "game/app/event_tracker.h"
#include "game/home/next_mileage_check_save_data.h"
#include "game/live/chart_model.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/live/live_se_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/profile/stamp_master.h"
#include "shared/logic/live_calculator.h"
#include "shared/objects/live_se.h"
#include "shared/services/user_service.h"

namespace Game {
namespace {

constexpr int TopRarityId = 4;
/// The numbers of top-rarity cards whose reaching is reported.
constexpr std::pair<int, const char*> TopRarityMilestones[] = {
    {3, "RARE4_GET_03"}, {5, "RARE4_GET_05"}, {10, "RARE4_GET_10"}};

Ref<UserResponse> record;
Map<NotificationType, int> notifications;

Subject<std::pair<int, std::string>>& FavoriteDeckRenames() {
  // Never destroyed: ending a subject needs the frame loop, which is gone by the time statics are.
  static auto& renames = *new Subject<std::pair<int, std::string>>();
  return renames;
}

template <class Key, class Value>
void Overwrite(Map<Key, Value>& target, const Map<Key, Value>& changes) {
  for (const auto& [key, value] : changes) target.Set(key, value);
}

int CountTopRarityCards() {
  return record->Cards().Values().Count(
      [](const Ref<Card>& card) { return card->Master()->RarityPrimaryKey == TopRarityId; });
}

int BestSoloScore(int musicId) {
  int best = 0;
  for (const auto& [chartId, info] : record->ChartClearInfos) {
    if (ChartMaster::Get(chartId)->MusicPrimaryKey == musicId && info) best = std::max(best, info->SoloScore);
  }
  return best;
}

}  // namespace

Ref<const UserResponse> Player::Data() { return record; }

void Player::SetData(Ref<UserResponse> data) { record = std::move(data); }

Task<> Player::InitializeAsync() {
  const auto data = co_await ApiClient::Create<IUserService>().GetFullUserInfoAsync();
  // One object, so that the profile shows the card as it grows.
  if (auto& card = data->Profile->ProfileCard) card = data->Cards()[card->Id];
  LiveSE::AddDefaultSEToEmptyLiveSEs(data->LiveSEs);
  SetData(data);
  Attribution::AddSessionParameter("user_id", std::to_string(data->Profile->Id));
}

void Player::UpdateInventory(Ref<Inventory> changes) {
  if (!changes) return;
  UpdateCards(changes->Cards);
  UpdateStocks(changes->Stocks);
  UpdateClubItems(changes->ClubItems);
  UpdateDuplicateCards(changes->DuplicateCards);
  UpdateDigRanks(changes->BonusDigRankLevel);
  for (const auto ids : {&Inventory::Stamps, &Inventory::Honors, &Inventory::Musics, &Inventory::Movies,
                         &Inventory::LiveSEPacks, &Inventory::Clothes, &Inventory::BirthdayFlowers}) {
    ((*record->Inventory).*ids).AddRange((*changes).*ids);
  }
}

void Player::UpdateStocks(const Map<int, int>& stocks) {
  if (stocks.IsEmpty()) return;
  const bool spentDiamonds = std::ranges::any_of(
      StockMaster::DiamondIds, [&](int id) { return stocks.ContainsKey(id) && stocks[id] < GetStockNum(id); });
  if (spentDiamonds) NextMileageCheckSaveData::Load()->RecordUseDiamond();
  Overwrite(record->Stocks(), stocks);
}

void Player::UpdateCards(const Map<int, Ref<Card>>& cards) {
  if (cards.IsEmpty()) return;
  const int before = CountTopRarityCards();
  Overwrite(record->Cards(), cards);
  const int after = CountTopRarityCards();
  for (const auto& [count, eventName] : TopRarityMilestones) {
    if (before < count && after >= count) EventTracker::SendEvent(eventName);
  }
}

void Player::UpdateCardGrowth(const Card& grown) {
  const Ref<Card> card = record->Cards().GetValueOrDefault(grown.Id);
  if (!card) return;
  card->Level = grown.Level;
  card->SkillLevel = grown.SkillLevel;
  card->LimitBreakCount = grown.LimitBreakCount;
  card->IllustType = grown.IllustType;
  card->StackCount = grown.StackCount;
}

void Player::UpdateClubItems(const Map<int, Ref<ClubItem>>& items) { Overwrite(record->ClubItems(), items); }

void Player::UpdateDuplicateCards(const Map<int, int>& counts) { Overwrite(record->DuplicateCards(), counts); }

void Player::UpdateDigRanks(const Map<int, int>& bonusLevels) {
  Overwrite(record->Inventory->BonusDigRankLevel, bonusLevels);
}

void Player::UpdateStamina(StaminaCategory category, Ref<Stamina> stamina) {
  if (stamina) record->Staminas.Set(category, stamina);
}

void Player::UpdateEpisodes(const Array<Ref<Episode>>& episodes) {
  for (const Ref<Episode>& episode : episodes) {
    if (const auto known = record->FindEpisode(episode->Category, episode->Id)) {
      known->Status = episode->Status;
    } else {
      record->Episodes.Add(episode);
    }
  }
}

void Player::UpdateUserLevel(Ref<Level> level) {
  if (!level) return;
  const int before = std::exchange(record->Profile->Level, level)->Value;
  for (int reached = before + 1; reached <= level->Value; ++reached) {
    const auto row = UserExpMaster::Get(reached);
    if (!row->AttributionEventToken.empty())
      EventTracker::SendEvent(row->AttributionEventToken, row->AnalyticsEventName);
  }
}

void Player::UpdateUnitLevel(int unitId, Ref<Level> level) {
  if (level) record->UnitLevels.Set(unitId, level);
}

void Player::UpdateClearInfos(const Map<int, Ref<ClearInfo>>& records) {
  for (const auto& [chartId, clearInfo] : records) {
    if (clearInfo) record->ChartClearInfos.Set(chartId, clearInfo);
  }
}

void Player::SetHighScoreRating(int rating) { record->Profile->HighScoreRating = rating; }

void Player::UpdateDeck(Ref<Deck> deck) {
  if (deck) record->UserDecks.Set(deck->DeckId, std::move(deck));
}

void Player::SetMainDeck(int deckId) { record->MainDeckId = deckId; }

void Player::SetNickname(std::string nickname) { record->Profile->Nickname = std::move(nickname); }

void Player::SetComment(std::string comment) { record->Profile->Comment = std::move(comment); }

void Player::SetWornHonors(Array<int> honorIds) { record->Profile->Honors = std::move(honorIds); }

void Player::SetProfileCard(Ref<Card> card) { record->Profile->ProfileCard = std::move(card); }

void Player::SetTutorialPhase(TutorialPhase phase) { record->TutorialPhase = phase; }

void Player::AddMusics(const Array<int>& musicIds) { record->Musics().AddRange(musicIds); }

void Player::UpdateNotifications(const Map<NotificationType, int>& counts) { Overwrite(notifications, counts); }

int Player::GetNotificationCount(NotificationType type) { return notifications.GetValueOrDefault(type); }

int Player::GetStockNum(int stockId, bool sumOSDiamond) {
  const bool isPaidDiamond = stockId >= StockMaster::MasterPaidDiamondId && stockId <= StockMaster::OtherPaidDiamondId;
  return sumOSDiamond && isPaidDiamond ? GetPaidDiamondNum() : record->Stocks().GetValueOrDefault(stockId);
}

int Player::GetFreeDiamondNum() { return GetStockNum(StockMaster::FreeDiamondId); }

int Player::GetPaidDiamondNum() {
  return GetStockNum(StockMaster::MasterPaidDiamondId, false) +
         GetStockNum(StockMaster::GetPaidDiamondId(GetOS()), false);
}

int Player::GetDiamondNum() {
  return record->Stocks().Entries().Sum([](const auto& stock) {
    return StockMaster::Get(stock.Key)->Category == StockCategory::Diamond ? stock.Value : 0;
  });
}

int Player::GetCoinNum() { return GetStockNum(StockMaster::CoinId); }

int Player::GetSoundShellNum() { return GetStockNum(StockMaster::SoundShellId); }

bool Player::IsOwnedMusic(Ref<MusicMaster> music) {
  if (record->Musics().Contains(music->Id) || music->IsLesson() || music->IsHidden) return true;
  return music->Category >= MusicCategory::Original && music->Category <= MusicCategory::Collabo &&
         !music->HasUnlockInfo();
}

bool Player::HasMovie(int musicId) { return record->Movies().Contains(musicId) || MusicMaster::Get(musicId)->IsHidden; }

Map<ChartDifficulty, Ref<ChartModel>> Player::GetAllDifficultyChartModels(int musicId) {
  Map<ChartDifficulty, Ref<ChartModel>> models;
  for (const Ref<ChartMaster>& chart : ChartMaster::GetList()) {
    if (chart->MusicPrimaryKey != musicId) continue;
    models.Add(chart->Difficulty, New<ChartModel>(chart, record->ChartClearInfos.GetValueOrDefault(chart->Id)));
  }
  return models;
}

int Player::GetLegacyMusicHighScoreRating(int musicId) {
  return LiveCalculator::CalcLegacyMusicHighScoreRating(BestSoloScore(musicId));
}

int Player::GetNewMusicHighScoreRating(int musicId) {
  return LiveCalculator::CalcNewMusicHighScoreRating(BestSoloScore(musicId));
}

void Player::UpdateMusicFavoriteDeck(int musicId, const Array<bool>& isInDeck) {
  for (int deckId = 0; deckId < MusicFavoriteDeck::MaxDeckCount; ++deckId) {
    Array<int>& musicIds = record->MusicFavoriteDecks[deckId]->MusicIds;
    musicIds.Remove(musicId);
    if (isInDeck[deckId]) musicIds.Add(musicId);
  }
}

void Player::UpdateMusicFavoriteDeckName(int deckId, const std::string& name) {
  record->MusicFavoriteDecks[deckId]->Name = name;
  FavoriteDeckRenames().OnNext({deckId, name});
}

Observable<std::pair<int, std::string>> Player::OnUpdateMusicFavoriteDeckName() { return FavoriteDeckRenames(); }

bool Player::IsFavorite(int deckId, int musicId) {
  return deckId < MusicFavoriteDeck::MaxDeckCount && record->MusicFavoriteDecks[deckId]->MusicIds.Contains(musicId);
}

bool Player::IsFavorite(int musicId) {
  return record->MusicFavoriteDecks.Entries().Any(
      [&](const auto& deck) { return deck.Value->MusicIds.Contains(musicId); });
}

bool Player::ValidateAvailableLiveSEs(Map<LiveSECategory, int>& liveSEs) {
  const int removed = liveSEs.RemoveAll([](const auto& entry) {
    const auto sound = LiveSEMaster::GetOrDefault(entry.Value);
    return !sound || !sound->LiveSEPackMaster()->IsValidTerm();
  });
  LiveSE::AddDefaultSEToEmptyLiveSEs(liveSEs);
  return removed > 0;
}

bool Player::ValidateAvailableLiveSEs() { return ValidateAvailableLiveSEs(record->LiveSEs); }

void Player::SetLiveSEs(Map<LiveSECategory, int> liveSEs) { record->LiveSEs = std::move(liveSEs); }

void Player::AddLiveSEPack(int packId) { record->OwnedLiveSEPacks().Add(packId); }

bool Player::DropExpiredLiveSEPacks() {
  for (const auto& pack : LiveSEPackMaster::GetList()) {
    if (!pack->IsValidTerm()) record->OwnedLiveSEPacks().Remove(pack->Id);
  }
  return ValidateAvailableLiveSEs();
}

int Player::GetMaxDeckSupportCardNum() { return Deck::GetMaxDeckSupportCardNum(record->Profile->Level->Value); }

int Player::GetMaxDeckCardNum() { return Deck::GetMaxDeckCardNum(record->Profile->Level->Value); }

DeckParameterDetail Player::GetMainDeckParameterDetail(Ref<EventSpecificBonusMaster> bonusMaster,
                                                       Ref<IParameterBonusMaster> otherBonusMaster) {
  const auto deck = record->MainDeck();
  return deck->GetParameterDetail(*record, bonusMaster, otherBonusMaster, deck->GetClubEffectItems().Values());
}

Ref<Card> Player::GetProfileDisplayCard() {
  if (record->Profile->ProfileCard) return record->Profile->ProfileCard;
  return record->Cards()[record->MainDeck()->CardIds.First()];
}

Ref<Reward> Player::GetCardReward(int cardId) {
  const Ref<Card> card = record->Cards().GetValueOrDefault(cardId);
  if (!card) return Reward::Create(RewardCategory::Card, cardId, 1);
  const bool hasRoom = card->StackCount + card->DuplicateCardCount() < card->Master()->MaxStackCount();
  return Reward::Create(RewardCategory::DuplicateCard, cardId, hasRoom ? 1 : 0);
}

bool Player::CanGetReward(RewardCategory category, int id) {
  switch (category) {
    case RewardCategory::Card: return GetCardReward(id)->Num > 0;
    case RewardCategory::ClubItem: return !record->ClubItems().ContainsKey(id);
    case RewardCategory::Music: return !record->Musics().Contains(id);
    case RewardCategory::Stamp: return !record->Stamps().Contains(id);
    case RewardCategory::Honor: return !record->Honors().Contains(id);
    case RewardCategory::Cloth: return !record->Clothes().Contains(id);
    case RewardCategory::BirthdayFlower: return !record->BirthdayFlowers().Contains(id);
    default: return true;
  }
}

int Player::GetTotalAffection(int characterId) {
  return record->CardsOf(characterId).Sum([](const Ref<Card>& card) { return card->Affection; });
}

int Player::GetCharacterRank(int characterId) { return record->GetCharacterRank(characterId); }

Ref<ParameterLevelMaster> Player::GetLimitParameterLevel(int characterId) {
  const int rank = GetCharacterRank(characterId);
  return ParameterLevelMaster::GetList().Last([&](const auto& level) { return level->NeedsCharacterRank <= rank; });
}

Ref<Episode> Player::GetOrCreateEpisode(EpisodeCategory category, int id, EpisodeStatus status) {
  const auto known = record->FindEpisode(category, id);
  return known ? known : Episode::Create(category, id, status);
}

bool Player::IsEpisodeRead(EpisodeCategory category, int id) {
  const auto episode = record->FindEpisode(category, id);
  return episode && episode->Status == EpisodeStatus::ReadCompleted;
}

Array<Ref<StampMaster>> Player::GetStamps() {
  return StampMaster::Where([](const Ref<StampMaster>& stamp) {
    return stamp->Category == StampCategory::Common || record->Stamps().Contains(stamp->Id);
  });
}

Array<Ref<StampMaster>> Player::GetFavoriteStamps() {
  auto stamps = record->FavoriteStamps.Select([](int id) { return StampMaster::GetOrDefault(id); });
  stamps.RemoveAll([](const Ref<StampMaster>& stamp) { return !stamp; });
  return stamps;
}

}  // namespace Game
