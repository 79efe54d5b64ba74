/*
 * Builds a new account that can play at once. CreateAccount sets up the inventory and profile,
 * then hands the account to four steps that give cards and decks, the club, songs and supplies.
 * What they give is chosen from the masters by rule, with few fixed ids, so it follows the
 * content. The profile has to exist first, because the steps write the profile card and the first
 * honor into it.
 */
#include "devserver/accounts/new_account.h"

#include "devserver/accounts/rewards.h"
#include "devserver/frame/call.h"
#include "devserver/frame/server.h"
#include "engine/core/format.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/club/club_item_master.h"
#include "game/masters/items/stamina_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/live/live_se_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/profile/honor_master.h"
#include "game/masters/profile/stamp_master.h"

namespace DevServer {
namespace {

constexpr int FavoriteStampCount = 8;
constexpr int ItemAmount = 50;

/// Eight characters that differ for every account without giving away how many there are.
std::string PlayerIdOf(std::int64_t accountId) {
  // Multiplying by an odd number maps the low 32 bits one to one, so ids that differ there never
  // share a player id: account 1 becomes 9E3779B1 and account 2 becomes 3C6EF362.
  return Format("{0:X8}", static_cast<std::uint32_t>(accountId * 2654435761));
}

/// The commonest card of each of the unit's first members; empty unless they make a whole deck.
Array<int> StarterCardIds(const Ref<UnitMaster>& unit) {
  Array<int> cardIds;
  for (const int characterId : unit->InitDeckCharacterIds.Take(Deck::MainCardInDeckCount)) {
    const auto cards = CardMaster::Where([&](const auto& card) { return card->CharacterPrimaryKey == characterId; });
    // A member without cards is skipped, which leaves the count short and makes the line below
    // return an empty list.
    if (cards.Any()) cardIds.Add(cards.MinBy([](const auto& card) { return card->Rarity()->Value; })->Id);
  }
  return cardIds.Count() == Deck::MainCardInDeckCount ? cardIds : Array<int>();
}

void GiveCardsAndDecks(const Account& account) {
  const Ref<UserResponse> user = account.User();
  // Keeps the order of the unit master; GiveClub relies on that to find the first deck's unit.
  const auto lineUps = UnitMaster::Select(StarterCardIds).Where([](const Array<int>& ids) { return ids.Any(); });
  if (lineUps.IsEmpty()) throw InvalidOperationError("No unit has four InitDeckCharacterIds with cards.");
  // Line-ups may share a card, and each card is granted once.
  for (const int cardId : lineUps.SelectMany(std::identity()).Distinct()) GrantCard(account, cardId);
  for (const int deckId : Range(1, Deck::MaxDeckCount)) {
    const Ref<Deck> deck = user->UserDecks.Add(deckId, New<Deck>());
    deck->DeckId = deckId;
    deck->Name = Format("ユニット{0}", deckId);
    // Decks beyond the number of line-ups start over: with three of them, deck 4 takes (4 - 1) % 3
    // = 0, the first.
    deck->CardIds = lineUps[(deckId - 1) % lineUps.Count()];
  }
  user->MainDeckId = 1;
  // Reads the main deck, so the decks, their cards and MainDeckId have to be set by now.
  user->Profile->ProfileCard = user->MainDeckMainCards().First();
  for (const auto& unit : UnitMaster::GetList()) user->UnitLevels.Add(unit->Id, Level::Create(1));
  // Called for its effect on the user; the result is not needed.
  for (const auto& character : CharacterMaster::GetList()) user->GetParameterLevels(character->CharacterId());
}

// Leaves out items that are tied to a card or outside their term.
bool IsStarterItem(const ClubItemMaster& item) { return item.ConditionCardId == 0 && item.IsValidTerm(); }

/// The first fitting item of every spot, placed on it in every deck, and one more for the spot that customising opens
/// on, held but placed nowhere: the club tutorial asks the player to place an item, and picking the placed one would
/// take it off. The spare is one that raises the first deck's unit, where there is one, so that placing it makes the
/// club better for the player's own members; it comes after the placed one, so the customise list shows it first.
void GiveClub(const Account& account) {
  auto itemIds = Map<int, int>::Empty();
  for (const auto& spot : ClubItemSpotMaster::GetList()) {
    const auto item = ClubItemMaster::FirstOrDefault(
        [&](const auto& row) { return spot->CanSet(row->Spot()) && IsStarterItem(*row); });
    // Add hands back the item's id, so the placement and the grant use the same one. A spot
    // without a fitting item stays out of the map.
    if (item) Grant(account, RewardCategory::ClubItem, itemIds.Add(spot->Id, item->Id));
  }
  if (const auto firstSpot = ClubItemSpotMaster::GetList().FirstOrDefault()) {
    const int placed = itemIds.GetValueOrDefault(firstSpot->Id);
    const auto isSpare = [&](const Ref<ClubItemMaster>& row) {
      return firstSpot->CanSet(row->Spot()) && IsStarterItem(*row) && row->Id > placed;
    };
    // The same test and order as in GiveCardsAndDecks, so this is the unit whose line-up fills
    // deck 1.
    const auto mainUnit = UnitMaster::FirstOrDefault([](const auto& unit) { return StarterCardIds(unit).Any(); });
    const auto raisesMainUnit = [&](const Ref<ClubItemMaster>& row) {
      const auto detail = row->GetDetail(1);
      return mainUnit && detail && detail->TargetType == ClubItemTargetType::Unit && detail->TargetId == mainUnit->Id;
    };
    auto spare = ClubItemMaster::FirstOrDefault([&](const auto& row) { return isSpare(row) && raisesMainUnit(row); });
    // When no later item raises that unit, the last fitting one serves; when there is none at all,
    // no spare is given.
    if (!spare) spare = ClubItemMaster::LastOrDefault(isSpare);
    if (spare) Grant(account, RewardCategory::ClubItem, spare->Id);
  }
  const Ref<UserResponse> user = account.User();
  for (const int deckId : Range(1, ClubDeck::MaxDeckCount)) {
    const Ref<ClubDeck> deck = user->ClubDecks.Add(deckId, New<ClubDeck>());
    deck->DeckId = deckId;
    deck->Name = Format("クラブセット{0}", deckId);
    // The spare was granted without entering the map, so no deck has it placed.
    deck->ItemIds = itemIds;
  }
  user->ClubVisualDeckId = 1;
}

/// Every song but those that a story or quest awards, and the last of each kind that the shop sells.
void GiveSongs(const Account& account) {
  const auto songs = MusicMaster::Where(
      [](const auto& song) { return !song->IsHidden && song->IsValidTerm() && !MusicRules::UnlockMaster(*song); });
  for (const auto& [category, ofCategory] : songs.GroupBy([](const auto& song) { return song->Category; })) {
    const bool isSold = category != MusicCategory::Original && category != MusicCategory::None;
    for (const auto& song : ofCategory) {
      // Of five songs in a sold category the first four are granted and the fifth is left for the
      // shop, unless it is a lesson. A category with a single song that is no lesson grants
      // nothing.
      if (!isSold || song != ofCategory.Last() || song->IsLesson()) Grant(account, RewardCategory::Music, song->Id);
    }
  }
  // These ids start at 0, unlike those of the other decks, so the name adds one.
  for (const int listId : Range(0, MusicFavoriteDeck::MaxDeckCount)) {
    const auto list = account.User()->MusicFavoriteDecks.Add(listId, New<MusicFavoriteDeck>());
    list->DeckId = listId;
    list->Name = Format("お気に入り{0}", listId + 1);
    list->MusicIds.Clear();
  }
}

int StartingAmount(const StockMaster& stock) {
  // The ids are tested before the categories, so these three keep their amounts even where their
  // category would give 0.
  switch (stock.Id) {
    case StockMaster::FreeDiamondId: return 30'000;
    case StockMaster::AndPaidDiamondId: return 3'000;
    case StockMaster::CoinId: return 1'000'000;
  }
  switch (stock.Category) {
    case StockCategory::Diamond:
    case StockCategory::Event:
    case StockCategory::Random: return 0;
    case StockCategory::Fragment:
    case StockCategory::LimitBreak: return ItemAmount * 10;
    // Enough for fifty uses: a stock that takes 3 at a time starts with 150. A consume amount of 0
    // counts as 1 and gives 50.
    default: return ItemAmount * std::max(stock.ConsumeAmount, 1);
  }
}

void GiveSupplies(const Account& account) {
  const Ref<UserResponse> user = account.User();
  // The cap wins over the starting amount: 500 of a stock that holds at most 99 gives 99.
  for (const auto& stock : StockMaster::GetList())
    Grant(account, RewardCategory::Stock, stock->Id, std::min(StartingAmount(*stock), stock->MaxAmount));
  for (const auto& master : StaminaMaster::GetList()) {
    const Ref<Stamina> stamina = user->Staminas.Add(master->Category, New<Stamina>());
    stamina->LastModifiedDateTime = account.CurrentCall().Now();
    // Stamina starts full as of now.
    stamina->LastModifiedValue = master->MaxCount;
  }
  if (LiveSEPackMaster::ContainsKey(LiveSEPackMaster::DefaultId))
    Grant(account, RewardCategory::LiveSEPack, LiveSEPackMaster::DefaultId);
  if (const auto honor = HonorMaster::FirstOrDefault([](const auto& row) { return row->Type == HonorType::Common; })) {
    // The honor is both worn on the profile and granted, so the player owns what is shown.
    Grant(account, RewardCategory::Honor, user->Profile->Honors.Add(honor->Id));
  }
  const auto commonStamps =
      StampMaster::Where([](const auto& stamp) { return stamp->Category == StampCategory::Common; });
  // With fewer than eight common stamps, the list is just shorter.
  user->FavoriteStamps = commonStamps.Take(FavoriteStampCount).Select([](const auto& stamp) { return stamp->Id; });
}

}  // namespace

Account CreateAccount(Call& call) {
  const Account account = call.AddAccount();
  const Ref<UserResponse> user = account.User();
  user->Inventory = New<Inventory>();
  // A default that callers may replace afterwards, as AddComputerAccounts does.
  user->TutorialPhase = call.Host.Options.NewAccountPhase;
  const Ref<UserProfile> profile = user->Profile = New<UserProfile>();
  profile->Id = account.Id();
  profile->PlayerId = PlayerIdOf(account.Id());
  profile->Nickname = "新人DJ";
  profile->Comment = "よろしくお願いします！";
  profile->Level = Level::Create(1);
  profile->HighScoreRating = 0;
  profile->LastLoginAt = call.Now();
  // Throws when no unit has a whole starter line-up, so the masters need at least one.
  GiveCardsAndDecks(account);
  GiveClub(account);
  GiveSongs(account);
  GiveSupplies(account);
  return account;
}

}  // namespace DevServer
