/*
 * Sets up the row of buttons under a draw's results, in a normal form that offers another draw and
 * an audition form that leads to the next candidate or to adopting one. The shared base decides
 * from the answer's count and the draw's limit whether drawing may go on, and each form's
 * `Initialize` runs the base's first. Clicks are only passed on as observables, apart from the
 * detail button, which opens its popup here.
 */
#include "game/gacha/result/gacha_result_footers.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/gacha/draw/gacha_draw_helper.h"
#include "game/gacha/top/gacha_button.h"
#include "game/gacha/top/gacha_detail_popup.h"
#include "game/masters/gacha/gacha_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/gacha_texts.h"
#include "game/ui/stock/exchange_item_required_view.h"

namespace Game {

REGISTER(GachaResultOneMoreButtonView, _consumeItemIcon, _consumeAmountText, _button);
REGISTER(GachaResultFooterBaseView, _okButton, _gachaDetailButton);
REGISTER(GachaResultFooterNormalView, _oneMoreButton);
REGISTER(GachaResultFooterAuditionView, _textOkButton, _okButtonStockView, _textNotice, _gachaResultList, _resetButton,
         _resetRequiredView);

std::string GachaResultOneMoreButtonView::CostText(const Ref<GachaDrawMaster>& drawMaster) {
  const auto [stock, amount] = GachaDrawHelper::GetStockConsumeData(drawMaster, false);
  // A stock with a `ConsumeAmount` of 0 shows the price alone, such as 300. With a `ConsumeAmount`
  // of 10 and a price of 1, both numbers go into the range text, price first.
  if (stock->ConsumeAmount < 1) return std::to_string(amount);
  return GameText::CommonRange.Format(amount, stock->ConsumeAmount);
}

void GachaResultOneMoreButtonView::Render(const Ref<GachaDrawMaster>& drawMaster) {
  // The icon loads on its own while the price text below is set at once.
  BindAsync(GachaDrawHelper::GetStockConsumeData(drawMaster, false).Stock->GetFramelessIconAsync(), _consumeItemIcon)
      .Forget();
  _consumeAmountText->SetText(CostText(drawMaster));
}

Observable<> GachaResultOneMoreButtonView::OnClickButton() const { return AddSE(_button->OnClick(), OutgameSE::OK); }

bool GachaResultFooterBaseView::CanDrawNext(int limitCount, int drawLimit) {
  // A count of 0 never blocks. With a limit of 3, counts of 1 and 2 let the player go on and 3
  // stops them; the beginner tutorial stops them whatever the count.
  if (limitCount != 0 && limitCount >= drawLimit) return false;
  return !TutorialManager::IsBeginnerTutorial();
}

void GachaResultFooterBaseView::Initialize(const Ref<GachaDrawData>& data) {
  const bool canDrawNext = CanDrawNext(data->Response->LimitCount, data->Master->DrawLimit);
  _gachaDetailButton->SetActive(canDrawNext);
  // Leaves before subscribing, so a hidden detail button has no handler. Each call that gets past
  // this adds a subscription, so a footer expects to be initialized once.
  if (!canDrawNext) return;
  const Ref<GachaMaster> gacha = data->Master->Gacha();
  AddSE(_gachaDetailButton->OnClick(), OutgameSE::OK).Subscribe(this, [gacha] {
    return ShowPopupAsync<GachaDetailPopup>(gacha, Array<Ref<GachaRouletteMaster>>());
  });
}

Observable<> GachaResultFooterBaseView::OnOkButtonClick() const { return AddSE(_okButton->OnClick(), OutgameSE::OK); }

void GachaResultFooterNormalView::Initialize(const Ref<GachaDrawData>& data) {
  GachaResultFooterBaseView::Initialize(data);
  // Asks with the same two numbers as the base, so the detail and one-more buttons appear and
  // vanish together. The price is rendered only for a button that shows.
  const bool canDrawNext = CanDrawNext(data->Response->LimitCount, data->Master->DrawLimit);
  _oneMoreButton->SetActive(canDrawNext);
  if (canDrawNext) _oneMoreButton->Render(data->Master);
}

Observable<> GachaResultFooterNormalView::OnOneMoreButtonClick() const { return _oneMoreButton->OnClickButton(); }

std::string GachaResultFooterAuditionView::OkButtonText(int candidateCount, int drawLimit) {
  if (IsAdopting(candidateCount, drawLimit)) return GameText::AuditionGachaSelect;
  // The label names the draw to come, not those already made: with 3 candidates in and a limit of
  // 10, it is formatted with 4 and 10.
  return GameText::AuditionGachaNextDraw.ToString() + GameText::AuditionGachaNextDrawCount.Format(candidateCount + 1, drawLimit);
}

void GachaResultFooterAuditionView::Initialize(const Ref<GachaDrawData>& data) {
  GachaResultFooterBaseView::Initialize(data);
  const int candidates = data->Response->AuditionCards.Count();
  // One answer drives the price, the notice and the reset button, and `OkButtonText` asks with the
  // same numbers, so they all agree on whether the next press draws or adopts.
  const bool isAdopting = IsAdopting(candidates, data->Master->DrawLimit);
  _okButtonStockView->SetData(data->Master, isAdopting);
  _textNotice->SetText(isAdopting ? GameText::AuditionGachaLetsDecideResult : GameText::AuditionGachaLetsRecruitCandidates);
  _textOkButton->SetText(OkButtonText(candidates, data->Master->DrawLimit));
  // The reset is looked up by the draw's own id and may be absent. The button is then hidden, and
  // the return below keeps the missing entry's price from being read.
  const auto reset = AuditionGachaResetMaster::GetOrDefault(data->Master->Id);
  _resetButton->SetActive(reset != nullptr);
  if (!reset) return;
  // Results are dropped only once they are all in.
  _resetButton->SetInteractable(isAdopting);
  _resetRequiredView->Render(reset->StockPrimaryKey, reset->StockAmount);
}

Observable<> GachaResultFooterAuditionView::OnGachaResultList() const {
  return AddSE(_gachaResultList->OnClick(), OutgameSE::OK);
}

Observable<> GachaResultFooterAuditionView::OnGachaReset() const { return AddSE(_resetButton->OnClick(), OutgameSE::OK); }

}  // namespace Game
