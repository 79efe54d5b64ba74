#include "engine/core/random.h"
#include "game/app/modules/zvn_debug_starter.h"
#include "game/app/player_cards.h"
#include "game/gacha/draw/gacha_draw_helper.h"
#include "game/gacha/draw/sample_draw.h"
#include "game/gacha/result/gacha_result_presenter.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/items/stock_master.h"

namespace Game {
namespace {

/// Opens a result without a draw: the newest of the player's cards, or the listed ones, under a draw option that
/// decides which count as picked up.
class GachaResultDebugStarter : public ZVNDebugStarter<GachaResultPresenter> {
  COMPONENT(GachaResultDebugStarter, ZVNDebugStarter<GachaResultPresenter>);

 protected:
  Task<> InitializeAsync(Ref<GachaResultPresenter> scene) override {
    const Ref<GachaDrawMaster> draw = SampleDraw::DrawMasterOrFirst(_gachaDrawMasterId);
    Array<int> ids = _cardIds;
    if (!_useListedIds) {
      const auto owned = Player::Cards().All().Values().OrderBy(
          [](const Ref<Card>& card) { return -card->AcquisitionDate.Ticks(); });
      ids = owned.Take(10).Select([](const Ref<Card>& card) { return card->Id; });
    }
    const int count = std::min(10, ids.Count());
    const auto drawn = ids.Select([](int id) {
      const auto card = New<GachaCard>();
      card->CardId = id;
      // A low card is new or only shells; a higher one may also become a stack item.
      const bool isLow = CardMaster::Get(id)->RarityPrimaryKey <= 2;
      const int pick = Random::Range(0, isLow ? 2 : 3);
      card->Status = isLow ? (pick == 0 ? GachaCardStatus::NewCard : GachaCardStatus::DuplicateNone)
                           : std::array{GachaCardStatus::NewCard, GachaCardStatus::AddDuplicate,
                                        GachaCardStatus::RoyalStock}[pick];
      return card;
    });
    const auto response = SampleDraw::Answer(drawn, count / 2);
    response->Stocks.Set(StockMaster::SoundShellId, 9999);
    for (int candidate = 0; candidate < 10; ++candidate) response->AuditionCards.Add(drawn);
    co_await scene->InitializeAsync(New<GachaDrawData>(response, draw, Array<int>()));
  }

 private:
  int _gachaDrawMasterId = 0;
  bool _useListedIds = false;
  Array<int> _cardIds;
};

}  // namespace

REGISTER(GachaResultDebugStarter, _gachaDrawMasterId, _useListedIds, _cardIds);

}  // namespace Game
