/*
 * Fills the draw buttons of the gacha top and the rows that list each draw's extra stocks.
 * GachaButton writes its caption, then has its stock view work out the price; the view publishes
 * the stock it found in Master, and the button reads that to choose between a card count and a
 * picture. Icons and pictures load in the background, so SetData returns before they appear.
 */
#include "game/gacha/top/gacha_button.h"

#include "engine/core/format.h"
#include "engine/ui/scroll_rect.h"
#include "game/app/extensions/native_size_binding.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/player_wallet.h"
#include "game/gacha/draw/gacha_draw_helper.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/gacha_texts.h"
#include "game/ui/card/design_scaler.h"
#include "game/ui/reward/reward_icon.h"
#include "game/ui/widgets/loop_text.h"

namespace Game {

REGISTER(GachaButtonStockView, _stockIcon, _stockIconFrame, _stockAmount, _objPaid, _shortageColor, _shortageMessage);
REGISTER(GachaButton, _special, _base, _drawLimit, _drawAmount, _drawImage, _buttonStockView);
REGISTER(GachaDrawBonusStockCheckListView, _header, _scrollRect, _constraintCount, _rewardIcon, _noBonus);

void GachaButtonStockView::SetData(const Ref<GachaDrawMaster>& master, bool isSelectAudition) {
  const auto [stock, amount] = GachaDrawHelper::GetStockConsumeData(master, isSelectAudition);
  Master = stock;
  ShowStockIconAsync(stock->GetFramelessIconPath()).Forget();
  _objPaid->SetActive(false);
  _stockAmount->SetText(amount < 1 ? GameText::Free.ToString() : std::to_string(amount));
  bool isShort = false;
  if (StockMaster::DiamondIds.Contains(stock->Id)) {
    // Paid diamonds are checked against the paid balance alone, other diamonds against
    // GetDiamondNum. A price of 300 with 200 paid diamonds is therefore short, whatever else the
    // wallet holds.
    const bool isPaid = StockMaster::PaidDiamondIds.Contains(stock->Id);
    _objPaid->SetActive(isPaid);
    isShort = (isPaid ? Player::Wallet().GetPaidDiamondNum() : Player::Wallet().GetDiamondNum()) < amount;
  } else {
    isShort = stock->GetStockNumOnConsume() < master->StockAmount;
    if (_shortageMessage) _shortageMessage->SetActive(isShort);
  }
  // The normal colour was read from the text in Awake, so a view that was short turns back once
  // the player has enough.
  _stockAmount->SetColor(isShort ? _shortageColor : _normalColor);
}

Task<> GachaButtonStockView::ShowStockIconAsync(std::string path) {
  co_await BindAtNativeSizeAsync(LoadMasterTexture(std::move(path)), _stockIcon);
  // The view may be destroyed while the texture loads, hence the check. Fitting comes last because
  // it works from the icon's native size.
  if (!_stockIconFrame->IsDestroyed()) _stockIconFrame->Fit();
}

// The type is qualified because the member of the same name hides it inside the class.
void GachaButton::Awake() { Button = GetComponent<Game::Button>(); }

void GachaButton::SetData(const Ref<GachaDrawMaster>& master, int drewLimitCount, int stepCount) {
  const auto gacha = master->Gacha();
  const bool hasCaption = master->DrawLimit >= 1 || gacha->Type == GachaType::FesRoulette;
  SetActiveFromParent(_drawLimit, hasCaption);
  _special->SetActive(false);
  if (hasCaption) {
    if (gacha->Type == GachaType::FesRoulette) {
      _drawLimit->SetText(GameText::GachaFesRouleteButtonDescription);
    } else {
      // After the audition wording, a step count of 1 or more wins over the limit. Without one, a
      // limit of 3 with 1 draw made shows 2 left, but a limit that resets every day shows the full
      // 3.
      _special->SetActive(true);
      if (gacha->Type == GachaType::Audition)
        _drawLimit->SetText(GameText::AuditionGachaNextDraw);
      else if (stepCount < 1 && master->IsResetLimitEveryday)
        _drawLimit->SetText(GameText::GachaDrawLimitEveryday.Format(master->DrawLimit));
      else if (stepCount < 1)
        _drawLimit->SetText(GameText::GachaDrawLimit.Format(master->DrawLimit - drewLimitCount));
      else
        _drawLimit->SetText(GameText::Step.Format(stepCount));
    }
  }
  // Must come before Master is read, and before the range text further down, which replaces the
  // price written here.
  _buttonStockView->SetData(master, false);
  const auto stock = _buttonStockView->Master;
  const bool isDiamond = StockMaster::DiamondIds.Contains(stock->Id);
  SetActiveFromParent(_drawAmount, isDiamond);
  _drawImage->SetActive(!isDiamond);
  if (isDiamond) {
    // The amounts are added up: a draw of 9 cards and 1 card shows 10.
    _drawAmount->SetText(std::to_string(master->DrawAmounts.Sum()));
    return;
  }
  if (stock->ConsumeAmount > 0)
    _buttonStockView->SetTextStockAmount(GameText::CommonRange.Format(master->StockAmount, stock->ConsumeAmount));
  // The id is padded to five digits, so stock 42 loads 00042.png.
  BindAtNativeSizeAsync(LoadMasterTexture(Format("ondemand/gacha/top/button/{0:00000}.png", stock->Id)), _drawImage)
      .Forget();
}

void GachaDrawBonusStockCheckListView::SetData(const Ref<GachaDrawMaster>& drawMaster) {
  _rewardIcon->SetActive(false);
  _header->SetText(GameText::GachaBonusStockGetDetail.Format(drawMaster->Stock()->Name, drawMaster->DrawAmounts.Sum()));
  _header->Play();
  Array<Ref<Reward>> rewards;
  // Ids and amounts are parallel lists, and the shorter one decides: 3 ids with 2 amounts give 2
  // rewards.
  const int count = std::min(drawMaster->BonusStockIds.Count(), drawMaster->BonusStockAmounts.Count());
  for (int i = 0; i < count; ++i)
    rewards.Add(Reward::Create(RewardCategory::Stock, drawMaster->BonusStockIds[i], drawMaster->BonusStockAmounts[i]));
  // With the default of 5, five icons stay still and a sixth turns scrolling on.
  _scrollRect->SetEnabled(rewards.Count() > _constraintCount);
  _scrollRect->SetActive(!rewards.IsEmpty());
  _noBonus->SetActive(rewards.IsEmpty());
  for (const auto& reward : rewards) {
    const auto icon = _icons.Add(InstantiateBeside(_rewardIcon));
    icon->SetIconAsync(reward).Forget();
    // Needed because the template was hidden above.
    icon->SetActive(true);
  }
}

}  // namespace Game
