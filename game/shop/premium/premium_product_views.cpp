/*
 * Draws the products of the paid shop: cells for ordinary and special consumables, and the view of
 * a daily box. Both read the shared item objects, so drawing again after a purchase shows its new
 * count or expiry. A daily box moves between three states, not owned, owned and owned but open for
 * renewal, and a countdown carries it from the second to the third while it is on screen.
 */
#include "game/shop/premium/premium_product_views.h"

#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/shop_texts.h"
#include "game/shop/premium/iap_manager.h"
#include "game/ui/popup/long_text_popup.h"
#include "game/ui/reward/reward_list_popup.h"
#include "game/ui/stock/stock_icon.h"
#include "pumice/popup/popup_creator.h"

namespace Game {

REGISTER(ConsumableItemListCell, _price, _endAt, _remainingNum, _name, _description, _campaignLabel, _icon, _image,
         _detailButton, _rewardConfirmButton);
REGISTER(ConsumableItemListView);
REGISTER(DailyBoxItemView, _image, _price, _purchaseButtonText, _expireAtOfPurchaseButtonText,
         _expireAtOfPurchasedObjText, _nextPurchasableTimeText, _purchasedObject, _attentionButton, _detailButton,
         _purchaseButton);

// The handlers read _item when pressed, not when wired, so a cell that UpdateData has given
// another product shows that product's text and rewards. A cell without a detail button wires
// nothing here.
void ConsumableItemListCell::Start() {
  if (!_detailButton) return;
  AddSE(_detailButton->OnClick()).Subscribe(this, [this] {
    return ShowPopupAsync<LongTextPopup>(GameText::Detail.ToString(), std::string(_item->Description));
  });
  if (_rewardConfirmButton) {
    AddSE(_rewardConfirmButton->OnClick()).Subscribe(this, [this] {
      RewardListPopup::ShowAsync(GameText::PackageContentConfirm, "", _item->Rewards).Forget();
    });
  }
}

void ConsumableItemListCell::UpdateData(const Ref<ConsumablePurchaseItem>& data) {
  _item = data;
  _price->SetText(data->PriceWithCurrencyCode());
  // A product whose limit resets shows its reset rule in place of the end date, even if it has
  // both.
  const bool resets = data->ResetType != DateSelectCategory::None;
  SetActiveFromParent(_endAt, resets || DateTimeHelper::NeedsRemainString(data->EndAt));
  _endAt->SetText(resets ? DateTimeHelper::GetResetItemDetailString(data->ResetType, data->ResetValue)
                         : GameText::EndAt.Format(data->EndAt.ToString("yy/MM/dd HH:mm")));
  // A LimitCount of 0 means no limit: the button stays active and the count is hidden, although
  // left is then 0 or negative. With a limit of 3, two purchases leave 1, and a third leaves 0 and
  // disables the button.
  const int left = data->LimitCount - data->PurchaseCount;
  _button->SetInteractable(data->LimitCount == 0 || left > 0);
  SetActiveFromParent(_remainingNum, data->LimitCount > 0);
  _remainingNum->SetText(GameText::RemainingTimes.Format(left));

  // Ordinary cells show icon, name and description as text and stop here. Special cells show the
  // product's own image, and a detail button only when there is a description to open. Parts that
  // a cell's layout lacks are null and skipped.
  if (data->SpecialCategory.IsAbsent() || std::string(data->SpecialCategory).empty()) {
    if (_campaignLabel) _campaignLabel->SetActive(data->IsCampaign);
    if (_icon) _icon->SetIconAsync(2).Forget();
    if (_name) _name->SetText(data->Name);
    if (_description) _description->SetText(data->Description);
    return;
  }
  if (_image) BindAsync(data->ImagePath(), _image).Forget();
  if (_detailButton) _detailButton->SetActive(!std::string(data->Description).empty());
}

void DailyBoxItemView::SetData(const Ref<ConsumablePurchaseItem>& item) {
  BindAsync(item->ImagePath(), _image).Forget();
  _price->SetText(item->PriceWithCurrencyCode());
  // Each box has its own texts, named by product id: item 12 opens "dailybox_attention_12" and
  // "dailybox_detail_12".
  LongTextPopup::SetFileTrigger(_attentionButton->OnClick(), GameText::Attentions,
                                Format("dailybox_attention_{0}", item->Id));
  LongTextPopup::SetFileTrigger(_detailButton->OnClick(), GameText::Detail, Format("dailybox_detail_{0}", item->Id));
}

Observable<> DailyBoxItemView::OnPurchase() const { return _purchaseButton->OnClick(); }

// Chooses the state from the expiry. It may be called again at any time, after a purchase or when
// the tab is selected, so every branch sets what another may have changed.
void DailyBoxItemView::SetExpireAt(std::optional<DateTime> nullableExpireAt) {
  const DateTime now = DateTimeHelper::Now();
  // No expiry and a past one are the same state, and a box that ends at this very moment counts as
  // ended.
  if (!nullableExpireAt || *nullableExpireAt <= now) {
    // A countdown still running would otherwise write its renewal text over the state set here.
    _timerCanceller.Cancel();
    _purchaseButtonText->SetText(GameText::DoPurchase);
    _purchaseButton->SetInteractable(true);
    _price->SetActive(true);
    _expireAtOfPurchaseButtonText->SetActive(false);
    _purchasedObject->SetActive(false);
    SetActiveFromParent(_nextPurchasableTimeText, false);
    return;
  }
  const DateTime expiry = *nullableExpireAt;
  const std::string until = GameText::ExpireAt.Format(expiry.ToString("MM/dd HH:mm"));
  _expireAtOfPurchasedObjText->SetText(until);
  _expireAtOfPurchaseButtonText->SetText(until);
  _purchaseButtonText->SetText(GameText::ContinuePurchase);
  SetActiveFromParent(_nextPurchasableTimeText, true);
  TestWindow(expiry);
  // The countdown runs to the start of the renewal window: a box that ends on the 20th can be
  // renewed from the 15th. TestWindow has already set the state for now, and the countdown tests
  // again when the window opens.
  CountDownAsync(expiry.AddDays(-ConsumablePurchaser::DailyBoxFirstAlertLeftDay), _timerCanceller.Token()).Forget();
}

// Open from exactly five days before the end: with 7 days left, 7 - 5 = 2 and the box shows as
// purchased; with 5 left the result is 0 and the button is active. The price and the expiry on the
// button take turns with that state.
void DailyBoxItemView::TestWindow(DateTime expiry) {
  const bool isOpen = (expiry - DateTimeHelper::Now()).TotalDays() - ConsumablePurchaser::DailyBoxFirstAlertLeftDay <= 0;
  _purchaseButton->SetInteractable(isOpen);
  _expireAtOfPurchaseButtonText->SetActive(isOpen);
  _price->SetActive(!isOpen);
  _purchasedObject->SetActive(!isOpen);
}

Task<> DailyBoxItemView::CountDownAsync(DateTime start, CancellationToken token) {
  co_await DateTimeHelper::SetTimerAsync(
      start,
      [this, start](TimeSpan) {
        _nextPurchasableTimeText->SetText(
            GameText::ContinuePurchaseAvailableAfterTime.Format(DateTimeHelper::GetRemainString(start)));
      },
      token);
  // A cancelled wait also ends, and then SetExpireAt has chosen another state or the view is gone,
  // so nothing may be written.
  if (token.IsCancellationRequested() || IsDestroyed()) co_return;
  // Adds back the days that SetExpireAt took off, the 15th becoming the 20th again, because
  // TestWindow expects the expiry itself.
  TestWindow(start.AddDays(ConsumablePurchaser::DailyBoxFirstAlertLeftDay));
  _nextPurchasableTimeText->SetText(GameText::ContinuePurchaseAvailable);
}

}  // namespace Game
