/*
 * Starts the gacha performance from a locally made answer. Card ids come from the listed ones when
 * these are switched on and not empty, otherwise from a random draw. Each id becomes a card with a
 * status, and the answer is handed with its draw master to the presenter.
 */
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "game/app/modules/zvn_debug_starter.h"
#include "game/gacha/animation/gacha_animation_model.h"
#include "game/gacha/animation/gacha_animation_presenter.h"
#include "game/gacha/draw/gacha_draw_helper.h"
#include "game/gacha/draw/sample_draw.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/rarity_master.h"

namespace Game {
namespace {

/// Opens the draw's performance without a server: ten made-up cards with at least one anniversary card, or the
/// listed ones.
class GachaAnimationDebugStarter : public ZVNDebugStarter<GachaAnimationPresenter> {
  COMPONENT(GachaAnimationDebugStarter, ZVNDebugStarter<GachaAnimationPresenter>);

 protected:
  Task<> InitializeAsync(Ref<GachaAnimationPresenter> scene) override {
    const Ref<GachaDrawMaster> draw = SampleDraw::DrawMasterOrFirst(_gachaDrawMasterId);
    const auto response = SampleDraw::Answer(
        (_useListedIds && !_cardIds.IsEmpty() ? _cardIds : TenWithAnAnniversaryCard()).Select([this](int id) {
          return ToGachaCard(id);
        }),
        5);
    co_await scene->InitializeAsync(New<GachaDrawData>(response, draw, Array<int>()));
  }

 private:
  Ref<GachaCard> ToGachaCard(int cardId) const {
    const auto card = New<GachaCard>();
    card->CardId = cardId;
    // The upper bound of Range is exclusive, as its use for indexing below relies on, so the
    // status is one of 0 to 3.
    card->Status = _isAllNew ? GachaCardStatus::NewCard : static_cast<GachaCardStatus>(Random::Range(0, 4));
    return card;
  }

  /// Every rarity the performance knows, the anniversary one among them; a card master without one fails with a
  /// message instead of drawing for ever.
  static Array<int> TenWithAnAnniversaryCard() {
    Map<int, Array<int>> byRarity;
    for (const auto& card : CardMaster::GetList()) {
      if (card->RarityPrimaryKey > 1) byRarity.GetOrAdd(card->RarityPrimaryKey).Add(card->Id);
    }
    const int highest = RarityMaster::GetList().Max([](const Ref<RarityMaster>& rarity) { return rarity->Id; });
    // A highest id of 5 would make the range below 2 to 4, so no 5 would ever turn into the
    // anniversary rarity and the loop would not end.
    if (!byRarity.ContainsKey(GachaAnimationConstValues::AnniversaryRarityId) || highest <= 5)
      throw InvalidOperationError("The starter's draw needs cards of rarity 7, and there are none.");
    for (;;) {
      Array<int> ids;
      for (int n = 0; n < 10; ++n) {
        // With a highest id of 7 this gives 2 to 6, and 5 stands in for 7. A rarity without cards
        // adds nothing; a round without an anniversary card is thrown away whole and drawn again.
        int rarity = Random::Range(2, highest);
        if (rarity == 5) rarity = GachaAnimationConstValues::AnniversaryRarityId;
        const auto cards = byRarity.GetValueOrDefault(rarity);
        if (!cards.IsEmpty()) ids.Add(cards[Random::Range(0, cards.Count())]);
      }
      if (ids.Any([](int id) { return CardMaster::Get(id)->RarityPrimaryKey == GachaAnimationConstValues::AnniversaryRarityId; }))
        return ids;
    }
  }

  bool _isAllNew = false;
  int _gachaDrawMasterId = 0;
  bool _useListedIds = false;
  Array<int> _cardIds;
};

}  // namespace

REGISTER(GachaAnimationDebugStarter, _isAllNew, _gachaDrawMasterId, _useListedIds, _cardIds);

}  // namespace Game
