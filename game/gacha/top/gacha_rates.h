#pragma once

#include "game/masters/gacha/gacha_master.h"

namespace Game {

/// The chances that one rate tab of the detail popup lists, worked out from the draw tables as the server draws them.
struct GachaRateSheet {
  /// One line for each rarity band, highest first.
  struct Band {
    std::string Stars;  ///< The band's rarities as stars, joined by "+".
    float Percent = 0;  ///< To 1 decimal.
  };
  struct Member {
    Ref<CardMaster> Card;
    float Percent = 0;  ///< To 3 decimals.
  };
  /// The cards of one rarity, the likeliest first.
  struct Members {
    Ref<RarityMaster> Rarity;
    Array<Member> Cards;
  };

  Array<Band> Bands;
  Array<Members> MemberLists;

  /// One slot's cards come from `tableIds[slot]`. A guaranteed slot leaves out the cards in `ownedCards`.
  static GachaRateSheet Compute(const Ref<GachaMaster>& gacha, const Ref<GachaTableRateMaster>& tableRate,
                                const Array<int>& tableIds, const Array<Ref<GachaRouletteMaster>>& roulettes,
                                bool isGuaranteed, const Array<Ref<CardMaster>>& ownedCards = {});
  /// `amount` of `total` as a percentage to `decimals` places, halves rounded away from zero.
  static float Percentage(float amount, float total, int decimals);
  /// 3 as "3", 3.5 as "3.5".
  static std::string FormatBand(float percent);
};

}  // namespace Game
