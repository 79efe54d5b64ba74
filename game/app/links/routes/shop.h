#pragma once

#include <cstdint>
#include <functional>

#include "game/app/links/destination.h"
#include "game/masters/fwd.h"

namespace Shared {
struct UserProfile;
}  // namespace Shared

namespace Game {

/// The gacha and the shops. Each destination's feature gives it its route; see destination.h.
namespace Routes {

/// Says that the song is the player's now.
inline const Destination<Ref<MusicMaster>> MusicBought{"popup:MusicShopBoughtPopup"};
/// Asks for a stamp, then sends the song to the receiver; the callback runs once it has arrived or has been refused.
inline const Destination<Ref<MusicMaster>, Ref<Shared::UserProfile>, std::function<void()>> SendMusicGift{
    "popup:MusicShopGiftConfirmPopup"};
inline const Destination<> DiamondShop{"scene:DiamondShop"};
/// The diamond shop, on the tab of that product.
inline const Destination<int> DiamondShopProduct{"scene:DiamondShop/product"};
/// What the store holds paid and the game never had granted, as a store delivers it at launch: the player is told, it
/// is granted and what it brought is shown. Ends when that is done, at once when nothing waits.
inline const Destination<> PendingPurchases{"scene:DiamondShop/pending"};
inline const Destination<> ExchangeShopList{"scene:ExchangeShopList"};
/// One exchange shop.
inline const Destination<Ref<ExchangeMaster>> ExchangeShopTop{"scene:ExchangeShopTop"};
inline const Destination<> GachaTop{"scene:GachaTop"};
inline const Destination<> MusicShop{"scene:MusicShop"};
/// Another player's song shop, from which the player buys songs as gifts for them.
inline const Destination<int64_t> PlayersMusicShop{"scene:MusicShop/player"};

}  // namespace Routes
}  // namespace Game
