/*
 * Holds the signed-in player's record and is the place through which answers of the server change
 * it. `InitializeAsync` fetches the whole record and `SetData` installs it; after that the update
 * methods merge partial answers into it and publish the topic that changed, so that screens can
 * read the record again. Values that a damaged answer may carry are refused or trimmed on the way
 * in. Apart from a few queries, the methods need a record to be there.
 */
#include "game/app/player.h"

#include <algorithm>

#include "engine/device/analytics.h"
#include "engine/reactive/subject.h"
#include "game/app/api_client.h"
#include "game/app/event_tracker.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player_cards.h"
#include "game/app/player_episodes.h"
#include "game/app/player_profile.h"
#include "game/app/player_songs.h"
#include "game/app/player_updates.h"
#include "game/app/player_wallet.h"
#include "game/app/save_data/next_mileage_check_save_data.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/live/live_se_master.h"
#include "shared/objects/live_se.h"
#include "shared/services/user_service.h"

namespace Game {
namespace {

constexpr int TopRarityId = 4;
/// The numbers of top-rarity cards whose reaching is reported.
constexpr std::pair<int, const char*> TopRarityMilestones[] = {
    {3, "RARE4_GET_03"}, {5, "RARE4_GET_05"}, {10, "RARE4_GET_10"}};

// Null until a player is signed in. `SetData` replaces it as a whole, while the update methods
// change it in place.
Ref<UserResponse> record;
PlayerNotifications notifications;

// Never destroyed: ending a subject needs the frame loop, which is gone by the time statics are.
Subject<std::pair<int, std::string>>& FavoriteDeckRenames() {
  static auto& renames = *new Subject<std::pair<int, std::string>>();
  return renames;
}

Subject<PlayerTopic>& Changes() {
  static auto& changes = *new Subject<PlayerTopic>();
  return changes;
}

void Publish(PlayerTopic topic) { Changes().OnNext(topic); }

// The incoming values are new totals, not differences: each replaces what its key held, and keys
// that `changes` lacks stay as they are.
template <class Key, class Value>
void Overwrite(Map<Key, Value>& target, const Map<Key, Value>& changes) {
  for (const auto& [key, value] : changes) target.Set(key, value);
}

/// Whether the master data knows the card and its rarity has as many limit breaks and stacks as it holds.
bool IsPossible(const Card& card) {
  const auto master = CardMaster::GetOrDefault(card.Id);
  return master && card.LimitBreakCount >= 0 && card.LimitBreakCount <= master->MaxLimitBreakCount() &&
         card.StackCount >= 0 && card.StackCount <= master->MaxStackCount();
}

/// Whether a level and its experience lie within the table that `top` ends.
bool IsPossible(const Ref<Level>& level, int top) {
  return level && level->Value >= 1 && level->Value <= top && level->Exp >= 0;
}

/// A chart's record as the screens can show it: a rank that the game does not know, or a count below none, as only a
/// damaged answer gives, counts as none.
void Tolerate(ClearInfo& info) {
  if (info.ScoreRank && !IsDefined(*info.ScoreRank)) info.ScoreRank.reset();
  if (info.ComboRank && !IsDefined(*info.ComboRank)) info.ComboRank.reset();
  if (!IsDefined(info.ClearRank)) info.ClearRank = ClearRank::NotClear;
  info.ClearCount = std::max(info.ClearCount, 0);
}

int CountTopRarityCards() {
  return record->Cards().Values().Count(
      [](const Ref<Card>& card) { return card->Master()->RarityPrimaryKey == TopRarityId; });
}

/// The player's cards as the screens can show them: one that the master data does not know, as only a damaged answer
/// names, is left out, and limit breaks and stacks beyond what its rarity has count as its rarity's most.
void Tolerate(Map<int, Ref<Card>>& cards) {
  // Has to come before the loop, which reads each card's master row without a check.
  cards.RemoveAll([](const auto& entry) { return !entry.Value || !CardMaster::ContainsKey(entry.Value->Id); });
  for (const auto& [id, card] : cards) {
    const auto master = card->Master();
    card->LimitBreakCount = std::clamp(card->LimitBreakCount, 0, master->MaxLimitBreakCount());
    card->StackCount = std::clamp(card->StackCount, 0, master->MaxStackCount());
  }
}

}  // namespace

bool Player::IsSignedIn() { return record != nullptr; }

Ref<const UserResponse> Player::Data() { return record; }

// Null signs the player out. The record is repaired before anything is published, so listeners see
// only the finished state.
void Player::SetData(Ref<UserResponse> data) {
  record = std::move(data);
  if (record) {
    if (record->Inventory) Tolerate(record->Cards());
    // Every favourite list is there, if only empty, whatever numbers a damaged answer gave them.
    for (int deckId = 0; deckId < MusicFavoriteDeck::MaxDeckCount; ++deckId) {
      // A list that is there but null counts as missing too. `UpdateMusicFavoriteDeck` relies on
      // this filling, as it uses each list without a check.
      if (record->MusicFavoriteDecks.GetValueOrDefault(deckId)) continue;
      const auto deck = New<MusicFavoriteDeck>();
      deck->DeckId = deckId;
      record->MusicFavoriteDecks.Set(deckId, deck);
    }
    for (const auto& info : record->ChartClearInfos.Values()) {
      if (info) Tolerate(*info);
    }
  }
  // Everything may differ in a new record, so every topic is published, on signing out as well.
  for (const PlayerTopic topic : EnumValues<PlayerTopic>()) Publish(topic);
}

PlayerWallet Player::Wallet() { return PlayerWallet(record); }

PlayerCards Player::Cards() { return PlayerCards(record); }

PlayerSongs Player::Songs() { return PlayerSongs(record); }

PlayerEpisodes Player::Episodes() { return PlayerEpisodes(record); }

PlayerProfile Player::Profile() { return PlayerProfile(record); }

const PlayerNotifications& Player::Notifications() { return notifications; }

Observable<PlayerTopic> Player::OnChanged() { return Changes(); }

// False for everyone while nobody is signed in.
bool Player::IsMe(std::int64_t userId) { return record && record->Profile->Id == userId; }

Task<> Player::InitializeAsync() {
  const auto data = co_await ApiClient::Create<IUserService>().GetFullUserInfoAsync();
  // Members that an answer lacks read as none: a record without the player's profile or holdings is no player's.
  if (!data->Profile || !data->Profile->Level || !data->Inventory) {
    co_await ErrorHandlingFilter::RefuseAnswerAsync("a player's record");
  }
  // One object, so that the profile shows the card as it grows.
  if (auto& card = data->Profile->ProfileCard) {
    // Swaps the profile's separate copy for the object in the holdings, which `UpdateCardGrowth`
    // later changes in place. A profile card that the player does not hold stays the copy.
    if (const auto owned = data->Cards().GetValueOrDefault(card->Id)) card = owned;
  }
  // Fills the empty sound categories before the record goes out, so the first listeners already
  // find a sound in them.
  LiveSE::AddDefaultSEToEmptyLiveSEs(data->LiveSEs);
  SetData(data);
  Attribution::AddSessionParameter("user_id", std::to_string(data->Profile->Id));
}

// Merges the holdings that came with an answer. The maps go through their own methods, which
// publish only when they were given something; the lists of ids below are only added to, so
// nothing owned is ever lost here.
void Player::UpdateInventory(Ref<Inventory> changes) {
  if (!changes) return;
  UpdateCards(changes->Cards);
  UpdateStocks(changes->Stocks);
  UpdateClubItems(changes->ClubItems);
  UpdateDuplicateCards(changes->DuplicateCards);
  UpdateDigRanks(changes->BonusDigRankLevel);
  // Pointers to members, so that one loop can add each list of ids to its counterpart in the
  // record.
  for (const auto ids : {&Inventory::Stamps, &Inventory::Honors, &Inventory::Musics, &Inventory::Movies,
                         &Inventory::LiveSEPacks, &Inventory::Clothes, &Inventory::BirthdayFlowers}) {
    ((*record->Inventory).*ids).AddRange((*changes).*ids);
  }
  Publish(PlayerTopic::Songs);
  Publish(PlayerTopic::Profile);
}

void Player::UpdateStocks(const Map<int, int>& stocks) {
  if (stocks.IsEmpty()) return;
  // Has to be worked out before the overwriting below, while the wallet still holds the old
  // amounts. With 500 held, an answer of 300 counts as spending and one of 700 does not; an id
  // that the answer lacks is passed over.
  const bool spentDiamonds = std::ranges::any_of(
      StockMaster::DiamondIds, [&](int id) { return stocks.ContainsKey(id) && stocks[id] < Wallet().GetStockNum(id); });
  if (spentDiamonds) NextMileageCheckSaveData::Load()->RecordUseDiamond();
  Overwrite(record->Stocks(), stocks);
  Publish(PlayerTopic::Wallet);
}

void Player::UpdateCards(const Map<int, Ref<Card>>& cards) {
  if (cards.IsEmpty()) return;
  // Counted before and after the merge, because a card in the answer may be one already held,
  // which replaces its entry and adds nothing to the count.
  const int before = CountTopRarityCards();
  for (const auto& [id, card] : cards) {
    // A card that the master data does not know, or with more limit breaks or stacks than its rarity has, as only a
    // damaged answer names, could be neither shown nor played.
    if (IsPossible(*card)) record->Cards().Set(id, card);
  }
  const int after = CountTopRarityCards();
  for (const auto& [count, eventName] : TopRarityMilestones) {
    // Reports each milestone that this answer crosses: going from 2 cards to 5 sends those for 3
    // and 5, and going from 5 to 6 sends none, as 5 was reached before.
    if (before < count && after >= count) EventTracker::SendEvent(eventName);
  }
  Publish(PlayerTopic::Cards);
}

// Takes over a card's growth only as a whole: false means that the card is not held or some value
// is out of range, and then nothing has changed.
bool Player::UpdateCardGrowth(int cardId, const Ref<Card>& grown) {
  const Ref<Card> card = record->Cards().GetValueOrDefault(cardId);
  // The order matters: `IsPossible` first makes sure that the master data knows the card, and only
  // then do the later checks read its level limits through the master row.
  if (!card || !grown || grown->Id != cardId || !IsPossible(*grown) || !IsDefined(grown->IllustType) ||
      !IsPossible(grown->Level, grown->MaxLevel()) ||
      !IsPossible(grown->SkillLevel, grown->Master()->MaxSkillExpMaster()->Level)) {
    return false;
  }
  // Copied member by member into the object already held, so whoever shares it, such as the
  // profile, sees the growth without being given a new one.
  card->Level = grown->Level;
  card->SkillLevel = grown->SkillLevel;
  card->LimitBreakCount = grown->LimitBreakCount;
  card->IllustType = grown->IllustType;
  card->StackCount = grown->StackCount;
  Publish(PlayerTopic::Cards);
  return true;
}

void Player::UpdateClubItems(const Map<int, Ref<ClubItem>>& items) {
  if (items.IsEmpty()) return;
  Overwrite(record->ClubItems(), items);
  Publish(PlayerTopic::Wallet);
}

// Writes `state` onto the player's own item. An item not yet held is taken in first, and then
// `item` itself becomes the record's object.
void Player::UpdateClubItem(const Ref<ClubItem>& item, const ClubItem& state) {
  auto& items = record->ClubItems();
  if (!items.ContainsKey(item->Id)) items.Add(item->Id, item);
  const Ref<ClubItem> own = items[item->Id];
  // A level that the item does not have, as only a damaged answer names, would leave it without an effect.
  if (own->Master()->GetDetail(state.Level)) own->Level = state.Level;
  own->EffectIndex = state.EffectIndex;
  own->IsFavorite = state.IsFavorite;
  Publish(PlayerTopic::Wallet);
}

// Only the name and the items are taken over, into the deck already held; a deck number that the
// record does not know is ignored.
void Player::UpdateClubDeck(const ClubDeck& saved) {
  const Ref<ClubDeck> deck = record->ClubDecks.GetValueOrDefault(saved.DeckId);
  if (!deck) return;
  deck->Name = saved.Name;
  deck->ItemIds = saved.ItemIds;
  Publish(PlayerTopic::Cards);
}

void Player::SetClubVisualDeck(int deckId) {
  record->ClubVisualDeckId = deckId;
  Publish(PlayerTopic::Cards);
}

void Player::SetClubFormation(int formationId) {
  record->ClubFormationId = formationId;
  Publish(PlayerTopic::Cards);
}

void Player::UpdateDuplicateCards(const Map<int, int>& counts) {
  if (counts.IsEmpty()) return;
  Overwrite(record->DuplicateCards(), counts);
  Publish(PlayerTopic::Cards);
}

void Player::UpdateDigRanks(const Map<int, int>& bonusLevels) {
  if (bonusLevels.IsEmpty()) return;
  Overwrite(record->Inventory->BonusDigRankLevel, bonusLevels);
  Publish(PlayerTopic::Cards);
}

void Player::UpdateStamina(StaminaCategory category, Ref<Stamina> stamina) {
  if (!stamina) return;
  record->Staminas.Set(category, stamina);
  Publish(PlayerTopic::Wallet);
}

void Player::UpdateEpisodes(const Array<Ref<Episode>>& episodes) {
  for (const Ref<Episode>& episode : episodes) {
    // A known episode keeps its object and gets only the new status. One listed twice in the same
    // answer is not added twice, since the second finds the first.
    if (const auto known = record->FindEpisode(episode->Category, episode->Id)) {
      known->Status = episode->Status;
    } else {
      record->Episodes.Add(episode);
    }
  }
  Publish(PlayerTopic::Episodes);
}

void Player::UpdateUserLevel(Ref<Level> level) {
  if (!level) return;
  // The exchange hands back the old level as the new one goes in. Going from 9 to 12 then looks at
  // rows 10, 11 and 12, so no level's event is missed when several are gained at once; a level
  // that did not rise looks at none.
  const int before = std::exchange(record->Profile->Level, level)->Value;
  for (int reached = before + 1; reached <= level->Value; ++reached) {
    const auto row = UserExpMaster::Get(reached);
    // Only levels that carry a token are reported.
    if (!row->AttributionEventToken.empty())
      EventTracker::SendEvent(row->AttributionEventToken, row->AnalyticsEventName);
  }
  Publish(PlayerTopic::Profile);
}

void Player::UpdateUnitLevel(int unitId, Ref<Level> level) {
  if (!level) return;
  record->UnitLevels.Set(unitId, level);
  Publish(PlayerTopic::Cards);
}

void Player::SetCharacterCloth(int characterId, int clothId) {
  // Cloth 0 stands for no choice, so the entry is removed instead of stored.
  if (clothId == 0) {
    record->CharacterClothes.Remove(characterId);
  } else {
    record->CharacterClothes.Set(characterId, clothId);
  }
  Publish(PlayerTopic::Cards);
}

// `index` is the place in the character's list of levels and has to lie within it. A null level
// leaves the old one standing.
void Player::UpdateParameterLevel(int characterId, int index, Ref<Level> level) {
  if (!level) return;
  record->GetParameterLevels(characterId)[index] = level;
  Publish(PlayerTopic::Cards);
}

// Replaces the records of the charts named and leaves the others alone. Each is put through
// `Tolerate` before it is stored, as `SetData` does with a whole record, so that both ways in
// follow the same rule.
void Player::UpdateClearInfos(const Map<int, Ref<ClearInfo>>& records) {
  for (const auto& [chartId, clearInfo] : records) {
    if (!clearInfo) continue;
    Tolerate(*clearInfo);
    record->ChartClearInfos.Set(chartId, clearInfo);
  }
  Publish(PlayerTopic::Songs);
}

void Player::SetHighScoreRating(int rating) {
  record->Profile->HighScoreRating = rating;
  Publish(PlayerTopic::Profile);
}

void Player::UpdateDeck(Ref<Deck> deck) {
  if (!deck) return;
  record->UserDecks.Set(deck->DeckId, std::move(deck));
  Publish(PlayerTopic::Cards);
}

void Player::SetMainDeck(int deckId) {
  record->MainDeckId = deckId;
  Publish(PlayerTopic::Cards);
}

void Player::SetNickname(std::string nickname) {
  record->Profile->Nickname = std::move(nickname);
  Publish(PlayerTopic::Profile);
}

void Player::SetComment(std::string comment) {
  record->Profile->Comment = std::move(comment);
  Publish(PlayerTopic::Profile);
}

void Player::SetWornHonors(Array<int> honorIds) {
  record->Profile->Honors = std::move(honorIds);
  Publish(PlayerTopic::Profile);
}

void Player::SetFavoriteStamps(Array<int> stampIds) {
  record->FavoriteStamps = std::move(stampIds);
  Publish(PlayerTopic::Profile);
}

void Player::SetProfileCard(Ref<Card> card) {
  record->Profile->ProfileCard = std::move(card);
  Publish(PlayerTopic::Profile);
}

void Player::SetTutorialPhase(TutorialPhase phase) {
  record->TutorialPhase = phase;
  Publish(PlayerTopic::Profile);
}

void Player::AddMusics(const Array<int>& musicIds) {
  record->Musics().AddRange(musicIds);
  Publish(PlayerTopic::Songs);
}

// Merges into the counts already known. They live beside the record, not in it, so `SetData`
// leaves them untouched.
void Player::UpdateNotifications(const Map<NotificationType, int>& counts) {
  if (counts.IsEmpty()) return;
  notifications.Update(counts);
  Publish(PlayerTopic::Notifications);
}

// `isInDeck` has to have an entry for every favourite list, in the order of their numbers: true
// for the first and false for the rest leaves the song in list 0 alone.
void Player::UpdateMusicFavoriteDeck(int musicId, const Array<bool>& isInDeck) {
  for (int deckId = 0; deckId < MusicFavoriteDeck::MaxDeckCount; ++deckId) {
    Array<int>& musicIds = record->MusicFavoriteDecks[deckId]->MusicIds;
    // Removed first in either case, so that a song already in the list is not there twice. One
    // that stays moves to the end.
    musicIds.Remove(musicId);
    if (isInDeck[deckId]) musicIds.Add(musicId);
  }
  Publish(PlayerTopic::Songs);
}

void Player::UpdateMusicFavoriteDeckName(int deckId, const std::string& name) {
  record->MusicFavoriteDecks[deckId]->Name = name;
  // Sent after the name is stored, so a listener that reads the record finds the new one. This
  // stream also says which list was renamed, which the topic below cannot.
  FavoriteDeckRenames().OnNext({deckId, name});
  Publish(PlayerTopic::Songs);
}

Observable<std::pair<int, std::string>> Player::OnUpdateMusicFavoriteDeckName() { return FavoriteDeckRenames(); }

// Drops chosen sounds that the master data does not know or whose pack is out of its term, then
// puts defaults in the gaps. The result tells only of sounds dropped, not of categories that were
// empty before.
bool Player::ValidateAvailableLiveSEs(Map<LiveSECategory, int>& liveSEs) {
  const int removed = liveSEs.RemoveAll([](const auto& entry) {
    const auto sound = LiveSEMaster::GetOrDefault(entry.Value);
    // The unknown sound is tested first, since there would be no pack to ask about.
    return !sound || !sound->LiveSEPackMaster()->IsValidTerm();
  });
  LiveSE::AddDefaultSEToEmptyLiveSEs(liveSEs);
  return removed > 0;
}

bool Player::ValidateAvailableLiveSEs() {
  const bool hasRemoved = ValidateAvailableLiveSEs(record->LiveSEs);
  Publish(PlayerTopic::Songs);
  return hasRemoved;
}

void Player::SetLiveSEs(Map<LiveSECategory, int> liveSEs) {
  record->LiveSEs = std::move(liveSEs);
  Publish(PlayerTopic::Songs);
}

void Player::AddLiveSEPack(int packId) {
  record->OwnedLiveSEPacks().Add(packId);
  Publish(PlayerTopic::Songs);
}

// Takes expired packs out of the holdings, then checks the chosen sounds. True means that a chosen
// sound was dropped; a pack that expired without being in use does not show in the result.
bool Player::DropExpiredLiveSEPacks() {
  for (const auto& pack : LiveSEPackMaster::GetList()) {
    if (!pack->IsValidTerm()) record->OwnedLiveSEPacks().Remove(pack->Id);
  }
  return ValidateAvailableLiveSEs();
}

// For what can be held just once, true while the player does not have it. A card is judged by the
// number that its reward would still give, and the remaining categories can always be received.
bool Player::CanGetReward(RewardCategory category, int id) {
  switch (category) {
    case RewardCategory::Card: return Cards().GetCardReward(id)->Num > 0;
    case RewardCategory::ClubItem: return !record->ClubItems().ContainsKey(id);
    case RewardCategory::Music: return !record->Musics().Contains(id);
    case RewardCategory::Stamp: return !record->Stamps().Contains(id);
    case RewardCategory::Honor: return !record->Honors().Contains(id);
    case RewardCategory::Cloth: return !record->Clothes().Contains(id);
    case RewardCategory::BirthdayFlower: return !record->BirthdayFlowers().Contains(id);
    default: return true;
  }
}

void PlayerNotifications::Update(const Map<NotificationType, int>& counts) {
  // Each count replaces the old one for its type, so 3 followed by 1 leaves 1; types not named
  // keep theirs.
  for (const auto& [type, count] : counts) _counts.Set(type, count);
}

}  // namespace Game
