// The operations of the service records that need nothing but the record.

#include "engine/core/format.h"
#include "shared/consts/consts.h"
#include "shared/services/dj_booth_service.h"
#include "shared/services/purchase_service.h"
#include "shared/services/user_response.h"

namespace Shared {

// The filter has to run before the lookup, so that only known ids reach Cards(). With ids 5, 9 and
// 12 and no card 9, two cards come back, so an index here is not a deck position.
Array<Ref<Card>> UserResponse::MainDeckMainCards() const {
  // A card that the records have left out, as one that the master data does not know, has no place in it.
  return MainDeck()->MainCardIds().Where([this](int id) { return Cards().ContainsKey(id); }).Select([this](int id) {
    return Cards()[id];
  });
}

// Without a deck id the visual deck is read. The formation is the same for every deck.
Ref<Club> UserResponse::GetClub(std::optional<int> deckId) const {
  const auto club = New<Club>();
  club->FormationId = ClubFormationId;
  club->Items = Map<int, Ref<ClubItem>>::Empty();
  for (const auto& [spotId, itemId] : ClubDecks[deckId.value_or(ClubVisualDeckId)]->ItemIds) {
    club->Items.Add(spotId, ClubItems()[itemId]);
  }
  return club;
}

// Fills just these five members; others stay as New left them.
Ref<UserDetailProfile> UserResponse::ToUserDetailProfile() const {
  const auto detail = New<UserDetailProfile>();
  detail->Profile = Profile;
  detail->MainDeck = MainDeck();
  detail->Cards = Cards();
  detail->ChartClearInfos = ChartClearInfos;
  detail->ParameterLevels = ParameterLevels;
  return detail;
}

// Both must match, as the id alone does not settle the category.
Ref<Episode> UserResponse::FindEpisode(EpisodeCategory category, int id) const {
  return Episodes.FirstOrDefault(
      [&](const Ref<Episode>& episode) { return episode->Category == category && episode->Id == id; });
}

// A price of 120 gives "¥120" until the store's wording is set.
std::string PurchaseItemBase::PriceWithCurrencyCode() const {
  if (LocalizedPriceWithCurrencyCode.IsAbsent()) return Format("¥{0}", Price);
  return LocalizedPriceWithCurrencyCode;
}

// Pads to three digits: 7 gives purchase_007.jpg, 1234 gives purchase_1234.jpg.
std::string PurchaseItemBase::ImagePath() const { return Format("ondemand/purchase/purchase_{0:000}.jpg", Id); }

Ref<DJBoothMedley> DJBoothMedley::Create(NullableString title, Array<int> musicIds, bool isActive, int setlistId) {
  const auto medley = New<DJBoothMedley>();
  medley->Title = std::move(title);
  // Only an absent list is replaced by one of medley length; a present but empty list is kept.
  medley->MusicIds = musicIds.IsAbsent() ? Array<int>::OfSize(LiveConsts::MedleyMusicCount) : std::move(musicIds);
  medley->IsActive = isActive;
  medley->SetlistId = setlistId;
  return medley;
}

}  // namespace Shared
