#pragma once

#include "engine/core/enum.h"
#include "engine/rpc/service.h"
#include "shared/prelude.h"

namespace Shared {

/// The kinds of entries in the server's action log.
ENUM(ActionLogType, int, Information, HomeBanner, MapMoviePlay, MapMoviePopup, MapMovieNavigate, TutorialActions,
     EnterNormalMap, EnterDiamondShop, EnterRecommendMusic, UseRecommendMusic, GrowthMapSkipADV, ComicAction);

/// Where the diamond shop was opened from.
ENUM(EnterDiamondShopSource, int, StatusHeader, Home, Menu, ShortageInGacha);

/// Addresses, the action log and a plain round trip.
struct ISystemService : Service<ISystemService> {
  /// A format that takes the player id; empty for no address.
  OPERATION(GetRedirectUrlAsync, NullableString(NullableString key));
  OPERATION(GetUrlParameterAsync, NullableString(NullableString key));
  /// Fetches nothing but the `ResponseBase`.
  OPERATION(PingAsync, void());
  OPERATION(SendActionLogAsync, void(ActionLogType type, std::int64_t id));
};

}  // namespace Shared
