/*
 * Turns a reward's category and id into an action that opens its detail, or into an empty function
 * where there is none. The category is settled at once, but the master row is fetched inside the
 * returned function, when it runs. `StockIcon` keeps the result and runs it on a hold, so an empty
 * one makes the hold do nothing.
 */
#include "game/ui/stock/stock_details.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/links/routes/account.h"
#include "game/app/links/routes/club.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/cloth_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/live/live_se_master.h"
#include "game/masters/map/birthday_masters.h"
#include "game/masters/music/music_master.h"
#include "game/masters/profile/honor_master.h"
#include "game/ui/card/honor_popup.h"
#include "game/ui/movie/movie_player.h"
#include "game/ui/music/music_detail_popup.h"
#include "game/ui/stock/stock_detail_popup.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

namespace {

// Serves the operations of `StockDetailPopup` that have names of their own. Card stacks and SD
// cards both take a `CardMaster`, so the argument's type can't choose between them and the caller
// passes the member function.
template <class Master>
Task<> ShowStockDetailAsync(Task<> (StockDetailPopup::*show)(Ref<Master>), Ref<Master> master) {
  const auto popup = co_await PopupCreator::CreateAsync<StockDetailPopup>();
  co_await (popup.Get()->*show)(master);
}

}  // namespace

std::function<Task<>()> FindRewardDetail(RewardCategory category, int id) {
  switch (category) {
    case RewardCategory::Stock: return [id] { return ShowPopupAsync<StockDetailPopup>(StockMaster::Get(id)); };
    case RewardCategory::ClubItem: return [id] { return Routes::ClubItemPreview.OpenAsync(id); };
    case RewardCategory::Music:
      // The term is checked when the icon is set, not at the hold. An icon keeps the answer it got
      // until it is set again.
      if (!MusicMaster::Get(id)->IsValidTerm()) return {};
      return [id] { return ShowPopupAsync<MusicDetailPopup>(MusicMaster::Get(id)); };
    case RewardCategory::Honor: return [id] { return ShowPopupAsync<HonorPopup>(HonorMaster::Get(id)); };
    // The id of a movie reward is that of its music.
    case RewardCategory::Movie: return [id] { return MoviePlayer::ShowAsync(MusicMaster::Get(id)); };
    case RewardCategory::DuplicateCard:
      return [id] { return ShowStockDetailAsync(&StockDetailPopup::ShowCardStackAsync, CardMaster::Get(id)); };
    case RewardCategory::LiveSEPack:
      return [id] { return Routes::LiveSEPackDetail.OpenAsync(LiveSEPackMaster::Get(id)); };
    case RewardCategory::Cloth:
      return [id] { return ShowStockDetailAsync(&StockDetailPopup::ShowClothAsync, ClothMaster::Get(id)); };
    case RewardCategory::CardParameterOverwriter:
      return [id] { return ShowStockDetailAsync(&StockDetailPopup::ShowSDCardAsync, CardMaster::Get(id)); };
    case RewardCategory::BirthdayFlower:
      return [id] { return ShowPopupAsync<StockDetailPopup>(MapBirthdayFlowerMaster::Get(id)); };
    default: return {};
  }
}

}  // namespace Game
