/*
 * Keeps level, experience, voltage and coins on show beside the diamonds of the base class. Wallet
 * changes and the base's timer both lead to `UpdateInterval`, which redraws the amounts, whereas
 * the experience gauge and the free badge change only when their own methods are called. The
 * recovery popup can be started without a header, and reports back to whichever one is loaded when
 * the recovery is done.
 */
#include "game/scaffold/status_header_module.h"

#include "engine/scene/scene.h"
#include "game/app/display/color_preset.h"
#include "game/app/exp_models.h"
#include "game/app/extensions/number_extensions.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/player.h"
#include "game/app/player_profile.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/items/stock_master.h"
#include "pumice/scene/scene_manager.h"
#include "shared/logic/stamina_manager.h"

namespace Game {
namespace {

constexpr float GainSeconds = 1;
constexpr float GainFadeSeconds = 0.1f;
constexpr float GainEndY = -120;

}  // namespace

REGISTER(VoltageGauge, _gaugeBits);
REGISTER(StatusHeaderModule, _rankText, _expText, _expGauge, _expDiffText, _voltageText, _voltageMaxText,
         _voltageTimeText, _voltageGauge, _voltagePurchaseButton, _voltageFreeBadge, _coinText);

std::string TimeToFullText(StaminaCategory category) {
  const int minutesToFull = CeilToInt(StaminaManager::GetMaxRecoveryTime(category).TotalMinutes());
  return Format("{0}:{1:00}", minutesToFull / 60, minutesToFull % 60);
}

void VoltageGauge::SetValue(int staminaValue) {
  // Lamps whose index lies below the value are lit: 3 lights indices 0 to 2. Zero lights none, and
  // a value beyond the number of lamps lights them all.
  for (int index = 0; const auto& bit : _gaugeBits) bit->SetActive(index++ < staminaValue);
}

Task<StaminaRecoveryChoices> StatusHeaderModule::ShowVoltageRecoveryPopupAsync(bool showRehearsalButton,
                                                                               bool isMultiLiveNow) {
  // Captures no header, because the one on show may have gone or changed while the popups were
  // open. It is looked up after the recovery, and without one there is nothing to refresh.
  const auto onRecovery = [] {
    const auto header = SceneManager::GetModule<StatusHeaderModule>();
    if (!header) return;
    header->UpdateVoltageFreeBadge();
    header->_onRecoverVoltageByDiamond.OnNext();
  };
  return StaminaRecoveryUseCase::ShowStaminaRecoveryPopupAsync(showRehearsalButton, isMultiLiveNow, onRecovery,
                                                               StaminaCategory::Voltage);
}

Task<> StatusHeaderModule::InitializeAsync() {
  // Has to precede the gauge update, which measures the gain from this level. The first call then
  // goes from the current level to itself and merely draws the gauge.
  _currentUserLevel = Player::Profile().Level();
  UpdateExpGaugeAsync().Forget();
  UpdateInterval();
  UpdateVoltageFreeBadge();
  AddSE(_voltagePurchaseButton->OnClick()).Subscribe(this, [] { return ShowVoltageRecoveryPopupAsync(); });
  return Base::InitializeAsync();
}

Task<> StatusHeaderModule::OnChangeSceneAsync() {
  SetPurchasable(*_voltagePurchaseButton, !TutorialManager::IsTutorial());
  return Base::OnChangeSceneAsync();
}

Task<Ref<ExpDiffModel>> StatusHeaderModule::UpdateExpGaugeAsync(CancellationToken token) {
  const auto level = Player::Profile().Level();
  // The exchange hands over the old level and stores the new one at once, so a further call starts
  // from here even if this animation is still running.
  const auto gain = New<ExpDiffModel>(std::exchange(_currentUserLevel, level), level, &UserExpMaster::LevelToExp);
  SetInt(_rankText, level->Value);

  const auto sequence = Tween::Sequence(this);
  sequence.Append(Tween::Value(this, 0, 1, GainSeconds, [this, gain](float t) { ShowExp(*gain, t); }));
  if (gain->GetExp() > 0) {
    _expDiffText->SetText(Format("+{0}", gain->GetExp()));
    // The gain text moves from -60 to -120 over one second, fading in during the first 0.1 s and
    // out from 0.9 s on.
    sequence.Join(Tween::AnchoredMoveY(_expDiffText, GainEndY, GainSeconds).From(GainEndY / 2))
        .Join(Tween::Fade(_expDiffText, 1, GainFadeSeconds))
        .Insert(GainSeconds - GainFadeSeconds, Tween::Fade(_expDiffText, 0, GainFadeSeconds));
  }
  co_await sequence.CompleteOn(token);
  co_return gain;
}

void StatusHeaderModule::ShowExp(const ExpDiffModel& gain, float t) {
  // A player who was already at the top level sees a full gauge throughout. One who reaches it
  // during this gain sees the gauge run normally until the last frame, where `t` is 1.
  const bool isAtMax = gain.Before().IsMaxLevel || (t == 1 && gain.After().IsMaxLevel);
  // Only the fraction counts, so the gauge starts again from empty at each whole number: going
  // from 4.8 to 5.25, it fills up, wraps and ends at 0.25.
  const float progress = isAtMax ? 1 : std::fmod(gain.Lerp(&ExpGaugeModel::LevelAndProgress, t), 1.0f);
  // Truncating keeps an unfinished level from reading 100%: 0.999 shows "99%".
  _expText->SetText(isAtMax ? "--" : Format("{0}%", TruncateToInt(progress * 100)));
  _expGauge->SetFillAmount(progress);
}

// Replaces the base's refresh rather than extending it, so the diamonds have to be updated here
// too.
void StatusHeaderModule::UpdateInterval() {
  UpdateDiamondText();
  UpdateCoinText();

  const int voltage = StaminaManager::GetCurrentValue(StaminaCategory::Voltage);
  SetInt(_voltageText, voltage);
  SetInt(_voltageMaxText, StaminaManager::MaxCount(StaminaCategory::Voltage));
  _voltageTimeText->SetText(TimeToFullText(StaminaCategory::Voltage));
  _voltageGauge->SetValue(voltage);
}

void StatusHeaderModule::UpdateCoinText() {
  const int coins = Player::Wallet().GetCoinNum();
  _coinText->SetText(ToCommaString(coins));
  // The colour changes once the coins reach the stock's maximum, the exact maximum included.
  _coinText->SetColor(coins < StockMaster::Get(StockMaster::CoinId)->MaxAmount ? ColorPreset::Coin
                                                                               : ColorPreset::MaxAmount);
}

void StatusHeaderModule::UpdateVoltageFreeBadge() {
  _voltageFreeBadge->SetActive(Player::Notifications().HasNotification(NotificationType::FreeVoltage));
}

void StatusHeaderModule::DisableButtons() {
  SetPurchasable(*_voltagePurchaseButton, false);
  // The base's version is not called, so its diamond button is switched off here as well.
  SetPurchasable(*_diamondPurchaseButton, false);
}

}  // namespace Game
