/*
 * Shows a reward by handing it to one of two child icons: the card icon for a card that the tables
 * know, the stock icon for anything else. `SetIconAsync` switches one on and the other off, and
 * `PreloadAsync` repeats its test, so the two must change together or the picture read ahead is
 * not the one shown later. Taps on either child meet in `Click`, so a listener need not know which
 * icon is up.
 */
#include "game/ui/reward/reward_icon.h"

#include "game/app/sound/sound_player.h"
#include "game/masters/profile/stamp_master.h"
#include "game/ui/card/card_icon.h"
#include "game/ui/stock/stock_icon.h"

namespace Game {

REGISTER(RewardIcon, _stockIcon, _cardIcon);

void RewardIcon::Awake() {
  _stockIcon->OnClick().Subscribe(this, [this] { Click(); });
  _cardIcon->OnClick().Subscribe(this, [this] { Click(); });
}

void RewardIcon::Click() {
  // No reward is set before the first `SetIconAsync`. A tap then plays nothing but still reaches
  // the listeners, as does a tap on a stamp that has no row.
  if (_reward && _reward->Category == RewardCategory::Stamp) {
    if (const auto stamp = StampMaster::GetOrDefault(_reward->Id)) SoundPlayer::PlayStamp(stamp);
  }
  _clicks.OnNext();
}

namespace {

Ref<Card> CardOf(const Reward& reward, bool showPerfectCard) {
  const auto card = showPerfectCard ? Card::CreatePerfectCard(reward.Id, CardIllustType::MaxLimitBreak) : New<Card>();
  card->Id = reward.Id;
  return card;
}

}  // namespace

Task<> RewardIcon::SetIconAsync(Ref<Reward> reward, bool showPerfectCard, CancellationToken token, bool hideStockNum) {
  // Kept before the picture loads, so a tap during loading already counts for the new reward.
  _reward = reward;
  // A card that the tables lack has no face: the stock icon shows it as a mystery, as it does any unknown reward.
  const bool isCard = reward->Category == RewardCategory::Card && reward->IsKnown();
  _cardIcon->SetActive(isCard);
  _stockIcon->SetActive(!isCard);
  if (isCard) return _cardIcon->SetDataAsync(CardOf(*reward, showPerfectCard), {.ShowParameter = false}, token);

  // Both branches set the number's state, since a reused icon would otherwise keep the last
  // reward's count. A stock of 3 shows its number; a stock of 0 hides it.
  if (reward->Category == RewardCategory::Stock && reward->Num >= 1 && !hideStockNum) {
    _stockIcon->SetNumText(reward->Num);
  } else {
    _stockIcon->HideNumText();
  }
  return _stockIcon->SetIconAsync(reward, true, token);
}

Task<Ref<Texture>> RewardIcon::PreloadAsync(const Ref<Reward>& reward, bool showPerfectCard) const {
  if (reward->Category == RewardCategory::Card && reward->IsKnown())
    return _cardIcon->PreloadAsync(CardOf(*reward, showPerfectCard));
  return StockIcon::LoadPictureAsync(*reward);
}

}  // namespace Game
