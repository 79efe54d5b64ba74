/*
 * Fills two popups of the gacha top: the pick-up cards in detail, and the bonuses of the draw
 * options. Each ShowAsync sets the title and the rows and waits for the close button before it
 * calls the base ShowAsync, so the popup comes up complete. In the card popup the list passes its
 * cards to row views, which keep name and stars in step with the illustration.
 */
#include "game/gacha/top/gacha_top_popups.h"

#include "engine/ui/scroll_rect.h"
#include "game/gacha/top/gacha_button.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/gacha_texts.h"
#include "game/ui/card/card_detail_popup.h"
#include "game/ui/card/card_marks.h"
#include "game/ui/card/card_views.h"

namespace Game {

REGISTER(GachaPickupCardView, _nameView, _rarityStars, _detailView);
REGISTER(GachaPickupCardListView);
REGISTER(GachaPickupCardPopup, _listView);
REGISTER(GachaDrawBonusStockCheckPopup, _scrollRect, _listBase);

void GachaPickupCardView::RenderName(const Ref<Card>& card) {
  _nameView->SetData(card);
  _rarityStars->Show(card);
}

void GachaPickupCardView::UpdateData(const Ref<Card>& model) {
  RenderName(model);
  _detailView->Render(model);
  // The detail view can switch illustration by itself, so the name and stars are rendered again
  // with the card it reports.
  _disposable = _detailView->OnIllustChanged().Subscribe([this](const Ref<Card>& card) { RenderName(card); });
}

void GachaPickupCardListView::Initialize(Array<Ref<Card>> models) {
  VerticalGridListManager::Initialize();
  SetList(std::move(models));
}

Task<> GachaPickupCardPopup::ShowAsync(Array<Ref<CardMaster>> cardMasters) {
  SetTitle(GameText::MemberDetail);
  _listView->Initialize(cardMasters.Select([](const Ref<CardMaster>& master) {
    const auto card = Card::CreatePerfectCard(master->Id, CardIllustType::MaxLimitBreak);
    // The card is created as MaxLimitBreak, and only its picture is set back to LimitBreak.
    card->IllustType = CardIllustType::LimitBreak;
    return card;
  }));
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

Task<> GachaDrawBonusStockCheckPopup::ShowAsync(Ref<GachaMaster> gachaMaster) {
  SetTitle(GameText::GachaDrawBonusList);
  // The base row serves only as a template. It is hidden first, so its copies have to be switched
  // on.
  _listBase->SetActive(false);
  for (const auto& draw : gachaMaster->GetDraws()) {
    const auto row = InstantiateBeside(_listBase);
    row->SetActive(true);
    row->SetData(draw);
  }
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
