#pragma once

#include "game/app/player_topics.h"

namespace Game {

/// Stocks, club items and staminas.
class PlayerWallet : public PlayerRecordFace {
 public:
  using PlayerRecordFace::PlayerRecordFace;

  /// Stock id to amount.
  const Map<int, int>& Stocks() const { return Record().Stocks(); }
  const Map<int, Ref<ClubItem>>& ClubItems() const { return Record().ClubItems(); }
  const Map<StaminaCategory, Ref<Stamina>>& Staminas() const { return Record().Staminas; }

  /// With `sumOSDiamond`, any paid diamond's id answers all paid diamonds that can be spent on this platform.
  int GetStockNum(int stockId, bool sumOSDiamond = true) const;
  int GetFreeDiamondNum() const;
  int GetPaidDiamondNum() const;
  int GetDiamondNum() const;
  int GetCoinNum() const;
  int GetSoundShellNum() const;
};

namespace Player {
/// The signed-in player's wallet.
PlayerWallet Wallet();
}  // namespace Player

}  // namespace Game
