/*
 * Runs the slot machine screen: the view turns the bet, the chance count and the wallet into a
 * multiplier and a cost, and the presenter sends spins to the server and stages the answers. A
 * spin by hand and a run of auto play both pass through SpinAsync, which updates the shared slot
 * data and the wallet before the panels are drawn again. IsAuto is the switch of a run: setting it
 * to true starts the loop, and whatever sets it to false ends the loop after the spin in progress.
 * The auto save data keeps the run's tally, so that a run cut short can still show its result when
 * the screen next opens.
 */
#include "game/events/slot/event_slot_machine_presenter.h"

#include "engine/device/device.h"
#include "engine/render/image.h"
#include "engine/serialization/record_definition.h"
#include "engine/ui/toggle.h"
#include "game/app/android_back_key.h"
#include "game/app/api_client.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/toggle_extensions.h"
#include "game/app/modules/zvn_debug_starter.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player_updates.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/app/texture_cache.h"
#include "game/events/slot/event_slot_module.h"
#include "game/events/slot/slot_auto.h"
#include "game/events/slot/slot_auto_save_data.h"
#include "game/events/slot/slot_bonus_time.h"
#include "game/events/slot/slot_reels.h"
#include "game/events/slot/slot_reward_list_popup.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/slot_masters.h"
#include "game/masters/items/stock_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_slot_texts.h"
#include "game/missions/mission_completed_module.h"
#include "game/ui/popup/message.h"
#include "game/ui/reward/reward_list_popup.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/reward.h"
#include "shared/services/event_service.h"
#include "shared/services/user_service.h"

namespace Game {

DEFINE_RECORD_AS(EventSlotMachineSaveData, "EventSlotMachineSaveData");
REGISTER(EventSlotMachineView, _stockAmount, _betToggles, _maxMultiplierText, _maxMultiplierRewardText, _useAmount,
         _playButton, _stockIcon, _playableAmountText, _autoStartButton, _autoStopButton, _shortEffectToggle);
REGISTER(EventSlotMachinePresenter, _backButton, _blocker, _commonView, _view, _reelView, _chanceTimeView, _autoView,
         _rewardInfoButton, _bonusTimeView, _background, _panelBase, _panelReelBack, _panelAuto, _effectSquares,
         _effectSquaresBold);

namespace {

constexpr char PicturePath[] = "ondemand/event/slot/";

/// An answer that no table can show is refused as one that cannot be read.
bool CanShow(const SlotResult& result) {
  // The keys are checked first because the last line looks both rows up. That line also wants the
  // two rows to agree: a reward whose EffectId is 1 with an effect whose EffectId is 2 is refused,
  // since the reels would stage something other than the prize.
  if (!SlotRewardMaster::ContainsKey(result.SlotRewardId) || !SlotEffectMaster::ContainsKey(result.SlotEffectId) ||
      result.ChanceTimeCount < 0) {
    return false;
  }
  for (const auto& [stockId, amount] : result.Stocks) {
    if (amount < 0) return false;
  }
  return SlotEffectMaster::Get(result.SlotEffectId)->EffectId == SlotRewardMaster::Get(result.SlotRewardId)->EffectId;
}

std::string ResultTitle(int effectId) {
  // An effect id other than 1 or 2 takes the third title.
  switch (effectId) {
    case 1: return GameText::SlotResult1;
    case 2: return GameText::SlotResult2;
    default: return GameText::SlotResult3;
  }
}

class EventSlotMachineDebugStarter : public ZVNDebugStarter<EventSlotMachinePresenter> {
  COMPONENT(EventSlotMachineDebugStarter, ZVNDebugStarter<EventSlotMachinePresenter>);

 protected:
  Task<> InitializeAsync(Ref<EventSlotMachinePresenter> scene) override {
    // Prefers a slot event that is in its term and falls back to the first slot event in the
    // table, so the screen can be opened alone outside a term.
    const auto slots =
        EventMaster::GetList().Where([](const Ref<EventMaster>& row) { return row->Type == EventType::Slot; });
    const auto inTerm = slots.FirstOrDefault([](const Ref<EventMaster>& row) { return row->IsValidTerm(); });
    return scene->InitializeAsync(New<EventSlotData>(), inTerm ? inTerm : slots.First());
  }
};

}  // namespace

REGISTER(EventSlotMachineDebugStarter);

// The controls.

int EventSlotMachineView::MaxMultiplierOf(int chanceTimeCount) {
  // A count of 4 gives 4, while 0, 10 and 13 all give the maximum.
  return chanceTimeCount >= 1 && chanceTimeCount <= 9 ? chanceTimeCount : EventSlotData::MaxMultiplier;
}

bool EventSlotMachineView::CanStartAuto(bool isSingleBet, int chanceTimeCount) {
  // At the largest bet, counts of 0 and 20 may start and 13 may not, although MaxMultiplierOf
  // gives the maximum for all three.
  return isSingleBet || chanceTimeCount % 10 == 0;
}

Observable<> EventSlotMachineView::OnPlay() const { return AddSE(_playButton->OnClick()); }

void EventSlotMachineView::Initialize(Ref<EventSlotData> slotData, Ref<EventMaster> master) {
  _slotData = slotData;
  _master = master;
  _saveData = EventSlotMachineSaveData::Load();
  for (const auto& toggle : _betToggles) toggle->SetIsOnWithoutNotify(false);
  // The saved index is clamped because the file may hold one that this layout has no toggle for.
  // The toggles are set without notice, so restoring the bet neither saves it again nor calls
  // Render.
  _betToggles[std::clamp(_saveData->BetIndex, 0, _betToggles.Count() - 1)]->SetIsOnWithoutNotify(true);
  OnSelectChanged(_betToggles).Subscribe(this, [this](int index) {
    _saveData->BetIndex = index;
    _saveData->Save();
    Render();
  });
  // A stock id without a row leaves the icon as the layout has it.
  if (const auto stock = StockMaster::GetOrDefault(master->StockId))
    BindAsync(stock->GetFramelessIconAsync(), _stockIcon).Forget();
  _playableAmountText->SetText(GameText::SlotPlayableAmount.Format(master->StockAmountPerUse));

  AddSE(_autoStartButton->OnClick()).Subscribe(this, [this] {
    // Bet 0 is the single bet. A refused start leaves IsAuto untouched, so no run has to be
    // undone.
    if (CanStartAuto(_betToggles[0]->IsOn(), _slotData->ChanceTimeCount)) {
      IsAuto.SetValue(true);
      return;
    }
    ShowMessageAsync(GameText::SlotAutoCantUseError, GameText::Close).Forget();
  });
  AddSE(_autoStopButton->OnClick()).Subscribe(this, [this] { IsAuto.SetValue(false); });
  IsAuto.Subscribe(this, [this](bool isAuto) { _autoStopButton->SetInteractable(isAuto); });

  AddSE(_shortEffectToggle->OnChange()).Subscribe(this, [this](bool isOn) { IsShortEffects.SetValue(isOn); });
  IsShortEffects.Changes().Subscribe(this, [this](bool isShort) {
    _saveData->IsShortEffects = isShort;
    _saveData->Save();
  });
  _shortEffectToggle->SetIsOnWithoutNotify(_saveData->IsShortEffects);
  IsShortEffects.SetValue(_saveData->IsShortEffects);
}

void EventSlotMachineView::Render() {
  // Reads the wallet and the shared slot data afresh, so both must be up to date before the call.
  // With a chance count of 4, the large bet and 10 medals per use, the multiplier is 4 and the
  // cost 40; an owner of 39 can neither play nor start a run.
  const int owned = Player::Wallet().GetStockNum(_master->StockId);
  _stockAmount->SetText(ToString(owned, "#,0"));
  const int max = MaxMultiplierOf(_slotData->ChanceTimeCount);
  _maxMultiplierText->SetText(GameText::SlotMultiplier.Format(max));
  _maxMultiplierRewardText->SetText(GameText::SlotRewardMultiplier.Format(max));
  Multiplier = _betToggles[0]->IsOn() ? 1 : max;
  const int cost = Multiplier * _master->StockAmountPerUse;
  _useAmount->SetText(ToString(cost, "#,0"));
  const bool canPay = owned >= cost;
  _playButton->SetInteractable(canPay);
  _autoStartButton->SetInteractable(canPay);
  // This is how a run ends when the medals run short: the loop in PlayAutoAsync sees the change
  // after the spin.
  if (!canPay) IsAuto.SetValue(false);
}

// The machine.

Task<> EventSlotMachinePresenter::InitializeAsync(Ref<EventSlotData> slotData, Ref<EventMaster> master) {
  // The check comes before a member is set or a handler subscribed, so a refused answer leaves
  // nothing half set up.
  co_await RefuseUnlessShowable(slotData);
  _slotData = slotData;
  _master = master;
  AddSE(_backButton->OnClick(), OutgameSE::PrevButton).Subscribe(this, [] { SceneManager::BackAsync().Forget(); });
  AddSE(_rewardInfoButton->OnClick()).Subscribe(this, [] { return ShowPopupAsync<SlotRewardListPopup>(); });
  AndroidBackKey::RegisterCallback(this, [this] { return OnBackKey(); });

  _commonView->Initialize(master, slotData);
  _view->Initialize(slotData, master);
  // Follows the view's Initialize, which has restored the saved choice by then, and passes later
  // changes on to the reels.
  _view->IsShortEffects.Subscribe(this, [this](bool isShort) { _reelView->IsShortEffects = isShort; });
  _view->Render();

  const std::string folder = PicturePath;
  // The squares load without being waited for, unlike the reels and the panels below. The bold set
  // may be shorter than the plain one, hence the inner check.
  for (int i = 0; i < _effectSquares.Count(); ++i) {
    BindAsync(folder + "Hisi_E.png", _effectSquares[i]).Forget();
    if (i < _effectSquaresBold.Count()) BindAsync(folder + "Hisi_F.png", _effectSquaresBold[i]).Forget();
  }
  co_await WhenAll(_reelView->InitializeAsync(), BindAsync(folder + "Slot_BG.jpg", _background),
                   BindAsync(folder + "Slot_Base.png", _panelBase),
                   BindAsync(folder + "Slot_Body_Base.png", _panelReelBack),
                   BindAsync(folder + "Slot_AutoFrame.png", _panelAuto));
  _chanceTimeView->Initialize(slotData->ChanceTimeCount);

  _saveData = SlotAutoSaveData::Load();
  // The server's bonus time replaces the saved one; when it sends none, the saved one stays. This
  // has to precede the bonus time view's Initialize, which receives the save data.
  if (slotData->SlotBonusTime) _saveData->SetBonusTime(slotData->SlotBonusTime);
  // A run that the game was closed in the middle of shows what it won now.
  ShowResultAndResetAsync(_saveData, master->Id).Forget();
  _bonusTimeView->Initialize(master, _saveData);
  _bonusTimeView->OnEndBonusTime().Subscribe(this, [this] { return OnBonusTimeEndedAsync(); });
  _isPlaying = false;
  _isStartNoticeDue = false;
  _blocker->SetEnabled(false);
  _autoView->SetActive(false);
  _autoView->Cover(_view);

  TermFilter(_view->OnPlay(), master).Subscribe(this, [this] { return PlayByHandAsync(); });
  // Runs start from the change of IsAuto and not from the button, so the view needs no knowledge
  // of the loop.
  _view->IsAuto.Changes().Where([](bool isAuto) { return isAuto; }).Subscribe(this, [this, master] {
    // A start that the term refuses leaves auto play off.
    if (!AdmitOrExplain(master->IsValidTerm(), [this] { _view->IsAuto.SetValue(false); }, std::nullopt))
      return Task<>();
    return PlayAutoAsync();
  });
}

Task<> EventSlotMachinePresenter::FinishOpenAsync() {
  // The countdown starts when the screen finishes opening, after InitializeAsync has subscribed to
  // its end.
  _bonusTimeView->StartTimer(_saveData->BonusTimeEndDate());
  co_await FadeModuleBase::FinishOpenAsync();
}

bool EventSlotMachinePresenter::OnBackKey() {
  // During a run the key acts as the stop button and the screen stays; the spin in progress is
  // still played out.
  if (_view->IsAuto.Value()) {
    SoundPlayer::Play(OutgameSE::OK);
    _view->IsAuto.SetValue(false);
    return true;
  }
  // A spin by hand cannot be left by this key while the blocker is up.
  if (_blocker->IsEnabled()) return false;
  SoundPlayer::Play(OutgameSE::PrevButton);
  SceneManager::BackAsync().Forget();
  return true;
}

Task<> EventSlotMachinePresenter::PlayByHandAsync() {
  _isPlaying = true;
  // The flag stays up until the coroutine ends, start notice included, and falls even when the
  // spin throws. OnBonusTimeEndedAsync waits on it and would otherwise wait for good.
  const Disposable done([self = Ref(this)] { self->_isPlaying = false; });
  co_await SpinAsync(/*isAuto=*/false);
  co_await ShowStartNoticeIfDueAsync();
}

Task<> EventSlotMachinePresenter::PlayAutoAsync() {
  _isPlaying = true;
  // The event, the multiplier and the starting medals are saved before the first spin, so that a
  // run cut short can be told apart by event when the screen opens again. The starting amount is
  // provisional: the first answer corrects it in SpinAsync.
  _saveData->EventId = _master->Id;
  _saveData->Multiplier = _view->Multiplier;
  _saveData->StartStockAmount = _saveData->StockAmount();
  _saveData->Save();
  _autoView->Show(_saveData);
  // However the run ends, by a stop, a failed spin or the screen closing, auto play is off again and the screen may
  // sleep.
  const Disposable awake = Device::KeepAwake();
  const Disposable done([self = Ref(this)] {
    self->_view->IsAuto.SetValue(false);
    self->_autoView->SetActive(false);
    self->_isPlaying = false;
  });
  while (_view->IsAuto.Value()) {
    co_await SpinAsync(/*isAuto=*/true);
    _autoView->Render(_saveData);
    // The term is checked again after each spin, because it can end in the middle of a run.
    if (!_master->IsValidTerm()) _view->IsAuto.SetValue(false);
  }
  // The panel is hidden before the result opens. The result comes ahead of the start notice, and
  // _isPlaying holds until both are done, which keeps the extension offer from opening over them.
  _autoView->SetActive(false);
  co_await ShowResultAndResetAsync(_saveData, _master->Id);
  co_await ShowStartNoticeIfDueAsync();
}

Task<> EventSlotMachinePresenter::ShowStartNoticeIfDueAsync() {
  if (!_isStartNoticeDue) co_return;
  // Cleared before the wait, so that one start gives one notice.
  _isStartNoticeDue = false;
  co_await SlotBonusStartNoticePopup::ShowIfWantedAsync(_master, _saveData);
}

Task<> EventSlotMachinePresenter::SpinAsync(bool isAuto) {
  _blocker->SetEnabled(true);
  const Disposable unblock([self = Ref(this)] { self->_blocker->SetEnabled(false); });
  // Copied before the request, because Render may change the view's multiplier once the answer is
  // in. If 3 was sent and the new count is 2, the large bet becomes 2, but this prize is still the
  // amount times 3.
  const int multiplier = _view->Multiplier;
  const auto spin = co_await ApiClient::Create<IEventSlotService>().PlaySlotAsync.ReadingBack(
      [this] { return ReadBackAsync(); })(_master->Id, multiplier);
  // A spin whose answer was spoilt on the way may have been made: the machine shows what the server holds, and the
  // prize lies with the player already.
  if (!spin) co_return;
  const Ref<SlotResult> answer = *spin;
  if (!CanShow(*answer)) {
    // Reads the real state back before refusing, since the server may already have taken the
    // medals and given the prize.
    co_await ReadBackAsync();
    co_await ErrorHandlingFilter::RefuseAnswerAsync("a slot spin");
  }

  const auto reward = SlotRewardMaster::Get(answer->SlotRewardId);
  // The run starts from the medals that the server held before its first spin, which the device may not have known.
  if (const int* medals = answer->Stocks.Find(_master->StockId); isAuto && medals && _saveData->RewardIds.IsEmpty()) {
    // Works back to the medals before the spin. With 10 per use, multiplier 3, a prize of 5 of the
    // same medal and 985 held now, 15 was won, and 985 + 30 - 15 gives 1000. A prize of another
    // stock does not touch this balance. The test for an empty tally needs the reward to be added
    // further down.
    const int won = reward->StockPrimaryKey == _master->StockId ? reward->Amount * multiplier : 0;
    _saveData->StartStockAmount = *medals + _master->StockAmountPerUse * multiplier - won;
  }
  // Both old values are taken before the shared data is overwritten; the chance staging and the
  // test for a new bonus time compare against them.
  const int previousCount = _slotData->ChanceTimeCount;
  const DateTime previousEnd = _slotData->SlotBonusTime ? _slotData->SlotBonusTime->EndDate : DateTime();
  _slotData->ChanceTimeCount = answer->ChanceTimeCount;
  Player::UpdateStocks(answer->Stocks);
  // The run's tally takes the spin before the panels show what it paid, so that the auto panel's count and its
  // balance agree.
  if (isAuto) {
    _saveData->RewardIds.Add(reward->Id);
    if (answer->ChanceTimeCount > previousCount) ++_saveData->ChanceCount;
  }
  // The panels show the medals that the server holds, together.
  _view->Render();
  if (isAuto) _autoView->Render(_saveData);
  _chanceTimeView->Render(answer->ChanceTimeCount);
  // An answer without a bonus time leaves the held one in place.
  if (answer->SlotBonusTime) {
    _slotData->SlotBonusTime = answer->SlotBonusTime;
    _saveData->SetBonusTime(answer->SlotBonusTime);
  }
  // Saved before the reels turn, so closing the game during the staging does not lose the spin
  // from the tally.
  if (isAuto) _saveData->Save();
  co_await _reelView->PlayAsync(reward, SlotEffectMaster::Get(answer->SlotEffectId));
  if (!isAuto) {
    co_await RewardListPopup::ShowAsync(
        ResultTitle(reward->EffectId), "",
        {Reward::Create(RewardCategory::Stock, reward->StockPrimaryKey, reward->Amount * multiplier)},
        [](Ref<RewardListPopup> popup) { popup->SetOutSideClose(OutgameSE::Cancel); });
  }
  co_await _chanceTimeView->PlayAsync(previousCount, answer->ChanceTimeCount);
  _bonusTimeView->StartTimer(_saveData->BonusTimeEndDate());
  // A later end means that a bonus time has begun, so the run stops and the caller shows the
  // notice after the prize or the result. An answer that repeats the same end does nothing, and a
  // paid extension is already in the slot data, so it is not taken for a start.
  if (_slotData->SlotBonusTime && _slotData->SlotBonusTime->EndDate > previousEnd) {
    _view->IsAuto.SetValue(false);
    _isStartNoticeDue = true;
  }
  MissionCompletedModule::NotifyRefType(AchievementNotifyType::Slot);
}

Task<bool> EventSlotMachinePresenter::ReadBackAsync() {
  const auto user = co_await ApiClient::Create<IUserService>().GetFullUserInfoAsync();
  Player::UpdateStocks(user->Stocks());
  const auto info = co_await ApiClient::Create<IEventService>().GetInfoAsync(_master->Id);
  // Event data that is missing or cannot be shown leaves the held count and bonus time, while the
  // medals read above are still drawn.
  if (const auto slot = info->EventData.As<EventSlotData>(); slot && CanShow(slot)) {
    _slotData->ChanceTimeCount = slot->ChanceTimeCount;
    if (slot->SlotBonusTime) {
      _slotData->SlotBonusTime = slot->SlotBonusTime;
      _saveData->SetBonusTime(slot->SlotBonusTime);
      _bonusTimeView->StartTimer(_saveData->BonusTimeEndDate());
    }
  }
  _view->Render();
  if (_view->IsAuto.Value()) _autoView->Render(_saveData);
  _chanceTimeView->Render(_slotData->ChanceTimeCount);
  // Whether it was made cannot be told from here, so the failure goes on and the spin ends.
  co_return false;
}

Task<> EventSlotMachinePresenter::OnBonusTimeEndedAsync() {
  // The run is told to stop first; the wait then lasts until the spin in progress and its popups
  // are over, and the offer follows. Without a returned bonus nothing changes.
  _view->IsAuto.SetValue(false);
  co_await WaitWhile([this] { return _isPlaying; });
  if (const auto bonus = co_await ConfirmBonusTimeExtendAndExecuteAsync(_saveData, _master)) {
    _slotData->SlotBonusTime = bonus;
    _bonusTimeView->StartTimer(bonus->EndDate);
  }
}

}  // namespace Game
