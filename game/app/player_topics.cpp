/*
 * Answers questions about one player's record by joining what it stores, such as amounts, ids and
 * scores, with the master data that gives them categories and limits. The methods are const and
 * work their answers out anew on each call, so a result follows the record's updates. Several
 * build on one another: the diamond amounts go through GetStockNum, and both song ratings start
 * from the same best score. Ids that the master data does not know are skipped where sums and
 * lists are built from them.
 */
#include "game/app/player_topics.h"

#include <algorithm>
#include <limits>

#include "game/app/chart_model.h"
#include "game/app/player_cards.h"
#include "game/app/player_episodes.h"
#include "game/app/player_profile.h"
#include "game/app/player_songs.h"
#include "game/app/player_wallet.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/cards/parameter_bonus_master.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/profile/stamp_master.h"
#include "shared/logic/live_calculator.h"

namespace Game {
namespace {

// The highest solo score among the song's charts, whatever their difficulty, or 0 without a
// record. Scores of 700000 and 900000 on two charts of one song give 900000.
int BestSoloScore(const Map<int, Ref<ClearInfo>>& records, int musicId) {
  int best = 0;
  for (const auto& [chartId, info] : records) {
    // A record of a chart that the master data does not know, as only a damaged answer gives, is of no song.
    const auto chart = ChartMaster::GetOrDefault(chartId);
    if (chart && chart->MusicPrimaryKey == musicId && info) best = std::max(best, info->SoloScore);
  }
  return best;
}

}  // namespace

// With the flag set, which is the default, a paid diamond id is answered with the spendable paid
// total and not with its own holding. A stock that the player does not hold counts as 0.
int PlayerWallet::GetStockNum(int stockId, bool sumOSDiamond) const {
  // Both ends belong to the range, so the ids of paid diamonds have to lie between these two with
  // no other stock among them.
  const bool isPaidDiamond = stockId >= StockMaster::MasterPaidDiamondId && stockId <= StockMaster::OtherPaidDiamondId;
  return sumOSDiamond && isPaidDiamond ? GetPaidDiamondNum() : Stocks().GetValueOrDefault(stockId);
}

int PlayerWallet::GetFreeDiamondNum() const { return GetStockNum(StockMaster::FreeDiamondId); }

int PlayerWallet::GetPaidDiamondNum() const {
  // The false is needed: with the default, GetStockNum would call this method again without end.
  // Only the shared kind and this client's own count, so 100 and 50 of them give 150, whatever is
  // held for another platform.
  return GetStockNum(StockMaster::MasterPaidDiamondId, false) +
         GetStockNum(StockMaster::GetPaidDiamondId(ClientOS), false);
}

int PlayerWallet::GetDiamondNum() const {
  // Stocks that the master data does not know are nobody's diamonds, and a sum beyond an int shows as the most.
  const std::int64_t sum = Stocks().Entries().Sum([](const auto& stock) -> std::int64_t {
    const auto master = StockMaster::GetOrDefault(stock.Key);
    return master && master->Category == StockCategory::Diamond ? stock.Value : 0;
  });
  // The sum is kept in 64 bits so that it can be capped before the cast: 2000000000 and 500000000
  // give 2147483647 and not a negative number.
  return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

int PlayerWallet::GetCoinNum() const { return GetStockNum(StockMaster::CoinId); }

int PlayerWallet::GetSoundShellNum() const { return GetStockNum(StockMaster::SoundShellId); }

Array<Ref<Card>> PlayerCards::MainCardsOf(int deckId) const {
  return GetDeck(deckId)->MainCardIds().Select([this](int id) { return Find(id); });
}

int PlayerCards::GetMaxDeckSupportCardNum() const {
  return Deck::GetMaxDeckSupportCardNum(Record().Profile->Level->Value);
}

int PlayerCards::GetMaxDeckCardNum() const { return Deck::GetMaxDeckCardNum(Record().Profile->Level->Value); }

DeckParameterDetail PlayerCards::GetMainDeckParameterDetail(Ref<EventSpecificBonusMaster> bonusMaster,
                                                            Ref<IParameterBonusMaster> otherBonusMaster) const {
  const auto deck = MainDeck();
  // The club items go in without their spots, as the calculation is given only the map's values.
  return deck->GetParameterDetail(Record(), bonusMaster, otherBonusMaster, deck->GetClubEffectItems().Values());
}

// What receiving the card would give: the card itself when it is new, otherwise a duplicate.
Ref<Reward> PlayerCards::GetCardReward(int cardId) const {
  const Ref<Card> card = Find(cardId);
  if (!card) return Reward::Create(RewardCategory::Card, cardId, 1);
  // Duplicates not yet stacked use up room too. With a maximum of 5 and a stack count of 3, one
  // duplicate leaves room and gives an amount of 1, while two fill it and give 0.
  const bool hasRoom = card->StackCount + DuplicateCount(cardId) < card->Master()->MaxStackCount();
  return Reward::Create(RewardCategory::DuplicateCard, cardId, hasRoom ? 1 : 0);
}

int PlayerCards::GetTotalAffection(int characterId) const {
  return Record().CardsOf(characterId).Sum([](const Ref<Card>& card) { return card->Affection; });
}

// Takes the last level whose needed rank is reached, which relies on the list running upward. With
// needs of 1, 5 and 10, rank 7 gives the second entry.
Ref<ParameterLevelMaster> PlayerCards::GetLimitParameterLevel(int characterId) const {
  const int rank = GetCharacterRank(characterId);
  return ParameterLevelMaster::GetList().Last([&](const auto& level) { return level->NeedsCharacterRank <= rank; });
}

bool PlayerSongs::IsOwnedMusic(const Ref<MusicMaster>& music) const {
  return Musics().Contains(music->Id) || MusicRules::IsPlayableUnowned(*music);
}

bool PlayerSongs::HasMovie(int musicId) const {
  // A hidden song counts as having its movie without an entry in the record.
  return Record().Movies().Contains(musicId) || MusicMaster::Get(musicId)->IsHidden;
}

Map<ChartDifficulty, Ref<ChartModel>> PlayerSongs::GetAllDifficultyChartModels(int musicId) const {
  Map<ChartDifficulty, Ref<ChartModel>> models;
  for (const Ref<ChartMaster>& chart : ChartMaster::GetList()) {
    if (chart->MusicPrimaryKey != musicId) continue;
    // A chart that was never cleared still gets a model, with none as its record. The difficulty
    // is the key, so a song is expected to have one chart for each.
    models.Add(chart->Difficulty, New<ChartModel>(chart, FindClearInfo(chart->Id)));
  }
  return models;
}

int PlayerSongs::GetLegacyMusicHighScoreRating(int musicId) const {
  return LiveCalculator::CalcLegacyMusicHighScoreRating(BestSoloScore(ClearInfos(), musicId));
}

int PlayerSongs::GetNewMusicHighScoreRating(int musicId) const {
  return LiveCalculator::CalcNewMusicHighScoreRating(BestSoloScore(ClearInfos(), musicId));
}

bool PlayerSongs::IsFavorite(int deckId, int musicId) const {
  // The bound is tested first, so a number past the last list answers false without a lookup.
  return deckId < MusicFavoriteDeck::MaxDeckCount && FavoriteDecks()[deckId]->MusicIds.Contains(musicId);
}

bool PlayerSongs::IsFavorite(int musicId) const {
  return FavoriteDecks().Entries().Any([&](const auto& deck) { return deck.Value->MusicIds.Contains(musicId); });
}

// An episode in the record is returned with its own status, and the one passed in is ignored. A
// created one is not added to the record.
Ref<Episode> PlayerEpisodes::GetOrCreateEpisode(EpisodeCategory category, int id, EpisodeStatus status) const {
  const auto known = Find(category, id);
  return known ? known : Episode::Create(category, id, status);
}

// An episode that is missing from the record counts as unread.
bool PlayerEpisodes::IsEpisodeRead(EpisodeCategory category, int id) const {
  const auto episode = Find(category, id);
  return episode && episode->Status == EpisodeStatus::ReadCompleted;
}

Ref<Card> PlayerProfile::GetProfileDisplayCard() const {
  if (Record().Profile->ProfileCard) return Record().Profile->ProfileCard;
  // Without a chosen card the main deck's first one stands in, so that deck must not be empty.
  return Record().Cards()[Record().MainDeck()->CardIds.First()];
}

// Common stamps are open to everybody, and the others need an entry in the record.
Array<Ref<StampMaster>> PlayerProfile::GetStamps() const {
  return StampMaster::Where([this](const Ref<StampMaster>& stamp) {
    return stamp->Category == StampCategory::Common || Stamps().Contains(stamp->Id);
  });
}

Array<Ref<StampMaster>> PlayerProfile::GetFavoriteStamps() const {
  auto stamps = Record().FavoriteStamps.Select([](int id) { return StampMaster::GetOrDefault(id); });
  // Empty slots and unknown ids drop out, so a position in the result is not a slot number: slots
  // holding 12, 0 and 7 give two stamps.
  stamps.RemoveAll([](const Ref<StampMaster>& stamp) { return !stamp; });
  return stamps;
}

}  // namespace Game
