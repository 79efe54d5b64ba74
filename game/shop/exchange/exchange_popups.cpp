/*
 * Fills and runs the popups in which the player picks a count or writes a comment, and then
 * confirms it. Each `ShowAsync` renders the offer first, then waits in `AskAsync` for one of two
 * buttons, and returns after the popup has hidden. The popups only report the choice; none of them
 * performs the exchange. In the count popup the spinner holds the one true count, and the text
 * field and cost rows follow it.
 */
#include "game/shop/exchange/exchange_popups.h"

#include "engine/core/strings.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/items/exchange_master.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/shop_texts.h"
#include "game/ui/popup/popup_elements.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/widgets/hold_button.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/popup/elements.h"
#include "pumice/ui/spinner.h"

namespace Game {

REGISTER(ExchangeItemSubView, _secretIcon, _icon, _name);
REGISTER(ExchangePopupBase, _subView, _message, _requiredStocks);
REGISTER(ExchangeCountSelectPopup, _spinner, _inputField, _addButton, _subButton);
REGISTER(ExchangeCountConfirmPopup, _exchangeNum);
REGISTER(ExchangeWithCommentPopup, _inputField, _commentMaxLengthText);
REGISTER(ExchangeWithCommentConfirmPopup, _comment);

void ExchangeItemSubView::UpdateData(const Ref<ExchangeItemMaster>& master) {
  const auto shop = master->Exchange();
  const auto reward = master->ToReward();
  // The icon loads in the background and the popup does not wait for it. In a secret shop it stays
  // hidden, and the secret icon and name take its place.
  _icon->SetIconAsync(reward, false).Forget();
  _icon->SetActive(!shop->IsSecret);
  _secretIcon->SetActive(shop->IsSecret);
  _name->SetText(shop->IsSecret ? std::string(shop->SecretName) : reward->NameAndNum());
}

// Reads back what is displayed, so messages built from it use the secret name where there is one.
// It is valid only after `UpdateData`.
std::string ExchangeItemSubView::Name() const { return _name->GetText(); }

void ExchangePopupBase::RenderItem(const Ref<ExchangeItemMaster>& master, int n) {
  // Must be set before the costs are drawn, because `RenderRequiredStocks` reads them from
  // `_master`.
  _master = master;
  _subView->UpdateData(master);
  RenderRequiredStocks(n);
}

void ExchangePopupBase::RenderRequiredStocks(int n) {
  const auto costs = _master->GetRequiredStocks();
  // Rows beyond the costs keep the layout's state.
  for (int index = 0; index < std::min(costs.Count(), _requiredStocks.Count()); ++index) {
    // Shows the total for `n` exchanges: a cost of 30 with `n` = 3 appears as 90.
    _requiredStocks[index]->Render(StockMaster::Get(costs[index].StockId), costs[index].Amount * n);
    _requiredStocks[index]->SetActive(true);
  }
}

Task<bool> ExchangePopupBase::AskAsync(std::string primaryCaption) {
  const auto cancel = co_await AddCancelButtonAsync();
  const auto primary = co_await AddCloseButtonAsync(std::move(primaryCaption), true);
  // Both clicks are listened for before the popup is shown, so a press while it is still opening
  // counts. The answer is the position of the button that came first: 0 for cancel, 1 for the
  // primary one.
  const auto answer = WhenAny(cancel->OnClick().FirstAsync(), primary->OnClick().FirstAsync());
  co_await Base::ShowAsync();
  const bool isDecided = co_await answer == 1;
  co_return isDecided;
}

Task<std::optional<int>> ExchangeCountSelectPopup::ShowAsync(Ref<ExchangeItemMaster> master, int maxExchangableCount) {
  const bool polling = master->Exchange()->IsPollingPlace;
  SetTitle(polling ? GameText::VoteNumberSelect : GameText::ExchangeNumberSelect);
  RenderItem(master, 1);
  _message->SetText(polling ? GameText::HowManyToVote.Format(_subView->Name())
                            : GameText::HowManyToExchange.ToString());
  // Range and value are set before `Wire`, so this setup triggers neither the sound nor a redraw.
  _spinner->SetSteps({1});
  _spinner->SetMin(1);
  _spinner->SetMax(static_cast<float>(maxExchangableCount));
  _spinner->SetValue(1);
  Wire();

  const bool isDecided = co_await AskAsync(polling ? GameText::Vote : GameText::Exchange);
  // The count is read before the popup hides, while its controls are sure to be there.
  const int count = _spinner->IntValue();
  co_await WaitHideAsync();
  if (!isDecided) co_return std::nullopt;
  co_return count;
}

void ExchangeCountSelectPopup::Wire() {
  // The handler below hears only later changes, so the first text is written here.
  _inputField->SetText(ToString(_spinner->IntValue()));
  // Buttons, typed text and the spinner itself all end in a change of the spinner's value, so this
  // one handler keeps text and costs in step.
  AddSE(_spinner->OnValueChanged(), OutgameSE::Select, 1).Subscribe(this, [this](float value) {
    _inputField->SetText(ToString(static_cast<int>(value)));
    RenderRequiredStocks(static_cast<int>(value));
  });
  _inputField->OnEndEdit().Subscribe(this, [this](const std::string& text) { CommitInput(text); });
  // Held, they step ever faster; a plain tap is one step.
  _addButton->OnHoldAccelerate().Subscribe(this, [this] { _spinner->SetValue(_spinner->Value() + 1); });
  _subButton->OnHoldAccelerate().Subscribe(this, [this] { _spinner->SetValue(_spinner->Value() - 1); });
}

void ExchangeCountSelectPopup::CommitInput(const std::string& text) {
  if (text.empty()) {
    // An empty field asks for 0, which lies below the minimum of 1 set in `ShowAsync`. Neither
    // this nor a typed number is checked against the range here; that is left to the spinner.
    _spinner->SetValue(0);
  } else if (const auto typed = TryParseInt(text)) {
    _spinner->SetValue(static_cast<float>(*typed));
  }
  // What did not parse gives way to the count.
  _inputField->SetText(ToString(_spinner->IntValue()));
}

Task<bool> ExchangeCountConfirmPopup::ShowAsync(Ref<ExchangeItemMaster> master, int exchangeCount) {
  const bool polling = master->Exchange()->IsPollingPlace;
  SetTitle(polling ? GameText::VoteNumberConfirm : GameText::ExchangeNumberConfirm);
  // Rendered with the chosen count, so the cost rows show the full price that is being confirmed.
  RenderItem(master, exchangeCount);
  _message->SetText(polling ? GameText::PleaseConfirmVoteNumber.Format(_subView->Name())
                            : GameText::PleaseConfirmExchangeNumber.ToString());
  _exchangeNum->SetText(Format("{0} <size=54>{1}</size>",
                               polling ? GameText::VoteNumber.ToString() : GameText::ExchangeNumber.ToString(),
                               exchangeCount));
  const bool isDecided = co_await AskAsync("OK");
  co_await WaitHideAsync();
  co_return isDecided;
}

Task<std::optional<std::string>> ExchangeWithCommentPopup::ShowAsync(Ref<ExchangeItemMaster> master,
                                                                     std::string message,
                                                                     CommonValueType maxCommentLength,
                                                                     std::string commentMaxLengthText,
                                                                     std::string defaultComment) {
  // This popup sets no title, so the caller has to do that before showing it.
  RenderItem(master, 1);
  _message->SetText(message);
  _commentMaxLengthText->SetText(commentMaxLengthText);
  _inputField->SetCommonMaxLengthType(maxCommentLength);
  _inputField->SetText(defaultComment);
  const bool isDecided = co_await AskAsync(GameText::Confirm);
  const std::string comment = _inputField->GetText();
  co_await WaitHideAsync();
  // Only cancelling gives no value. A comment left empty is still returned as an empty string, and
  // callers must tell the two apart.
  if (!isDecided) co_return std::nullopt;
  co_return comment;
}

Task<std::optional<std::string>> ExchangeWithCommentConfirmPopup::ShowAsync(Ref<ExchangeItemMaster> master,
                                                                            std::string comment) {
  SetTitle(GameText::Exchange.ToString() + GameText::Confirm.ToString());
  RenderItem(master, 1);
  _message->SetText(GameText::ConfirmExchangeWithComment);
  _comment->SetText(comment);
  const bool isDecided = co_await AskAsync(GameText::Exchange);
  co_await WaitHideAsync();
  if (!isDecided) co_return std::nullopt;
  // Hands back the very comment that was shown, so the caller sends what the player confirmed.
  co_return comment;
}

}  // namespace Game
