/*
 * Shows the slot event's panel on the event top and the parts it shares with other slot screens,
 * and guards them against damaged data. The event top loads the module through SlotEventKind, the
 * module checks its data, sets up the common view and the countdown, and the common view's button
 * opens the machine. The same slot data object is handed along that path, so what the machine
 * writes to it is written to the module's data as well.
 */
#include "game/events/slot/event_slot_module.h"

#include "engine/render/image.h"
#include "game/app/extensions/native_size_binding.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/routes/live.h"
#include "game/app/modules/zvn_debug_starter.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/player_wallet.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/events/event_top_presenter.h"
#include "game/events/slot/event_slot_machine_presenter.h"
#include "game/events/slot/slot_auto_save_data.h"
#include "game/events/slot/slot_bonus_time.h"
#include "game/events/slot/slot_kind.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/slot_masters.h"
#include "game/masters/items/stock_master.h"
#include "game/ui/in_scene_loading.h"
#include "pumice/scene/scene_manager.h"
#include "shared/objects/card.h"

namespace Game {

REGISTER(SlotCommonView, _requiredStockText, _sdCharaImages, _requiredStockIcon, _slotStartButton);
REGISTER(EventSlotModule, _liveButton, _slotCommonView, _aggregateImage, _resultAnnouncementImage, _bonusTimeView);

namespace {

/// Opens the module alone, with empty data for the event of now.
class EventSlotDebugStarter : public ZVNDebugStarter<EventSlotModule> {
  COMPONENT(EventSlotDebugStarter, ZVNDebugStarter<EventSlotModule>);

 protected:
  Task<> InitializeAsync(Ref<EventSlotModule> module) override {
    co_await module->InitializeAsync(New<EventSlotData>(), EventMaster::GetCurrentOrDefault());
    // The event top shows its module; alone, the module shows itself.
    ShowOnceOpenAsync(module, [module] { return module->ShowAsync(); }).Forget();
  }
};

}  // namespace

REGISTER(EventSlotDebugStarter);

bool CanShow(const Ref<EventSlotData>& data) {
  // Null fails too, which covers an answer that carries some other event's record.
  return data && data->ChanceTimeCount >= 0 && data->ResultGetMedalBaseAmount >= 0;
}

Task<> RefuseUnlessShowable(Ref<EventSlotData> data) {
  if (!CanShow(data)) co_await ErrorHandlingFilter::RefuseAnswerAsync("the slot event's data");
}

// The common view.

Array<int> SlotCommonView::FigureCardIds() {
  Array<int> ids;
  for (const auto& row : SlotRewardMaster::GetList()) {
    // A CardId of 0 or less shows no card. Rows with 0, 5, 7 and 5 give 5 and 7.
    if (row->CardId > 0 && !ids.Contains(row->CardId)) ids.Add(row->CardId);
  }
  return ids;
}

Task<> SlotCommonView::OpenMachineAsync(Ref<EventMaster> master, Ref<EventSlotData> data) {
  // Held in a local so that the loading display lasts until the scene has loaded, or the load has
  // failed.
  const auto loading = InSceneLoading::ShowWithUsing(100);
  co_await SceneManager::LoadSceneAsync<EventSlotMachinePresenter>(
      [data, master](Ref<EventSlotMachinePresenter> machine) { return machine->InitializeAsync(data, master); });
}

void SlotCommonView::Initialize(Ref<EventMaster> master, Ref<EventSlotData> data) {
  if (_slotStartButton) {
    // The handler holds its own references to the event and the data, which it needs at the time
    // of the click.
    AddSE(_slotStartButton->OnClick()).Subscribe(this, [master, data] { return OpenMachineAsync(master, data); });
  }
  if (_requiredStockText) {
    _requiredStockText->SetText(ToString(Player::Wallet().GetStockNum(master->StockId), "#,0"));
  }
  if (_requiredStockIcon) {
    if (const auto stock = StockMaster::GetOrDefault(master->StockId))
      BindAsync(stock->GetFramelessIconAsync(), Ref<RawImage>(_requiredStockIcon)).Forget();
  }
  const auto cards = FigureCardIds();
  // The shorter list decides: with 5 cards and 3 pictures, the last 2 cards are not shown, and
  // with fewer cards the spare pictures are left as the layout has them.
  for (int i = 0; i < std::min(cards.Count(), _sdCharaImages.Count()); ++i) {
    const auto card = Card::CreatePerfectCard(cards[i], CardIllustType::Normal);
    _sdCharaImages[i]->SetActive(true);
    BindAtNativeSizeAsync(card->LoadSDImageAsync(Card::SDPose::Good, /*isDj=*/true), _sdCharaImages[i]).Forget();
  }
}

// The module.

Task<> EventSlotModule::InitializeAsync(Ref<EventSlotData> data, Ref<EventMaster> master) {
  // Has to come first, because the next lines read through the data.
  co_await RefuseUnlessShowable(data);
  _data = data;
  _saveData = SlotAutoSaveData::Load();
  // A bonus time sent by the server replaces the saved one before the countdown receives the save
  // data; without one the saved value stays.
  if (data->SlotBonusTime) _saveData->SetBonusTime(data->SlotBonusTime);
  PointAggregateTermFilter(AddSE(_liveButton->OnClick()), master).Subscribe(this, [] {
    Routes::LiveModeSelect.BackToAsync().Forget();
  });
  _slotCommonView->Initialize(master, data);
  // The three terms choose between the button to the lives and the two notices. They are read once
  // here, so a term that changes while the panel is open does not switch them.
  _liveButton->SetActive(master->IsOpeningTerm());
  _aggregateImage->SetActive(master->IsCountingTerm());
  _resultAnnouncementImage->SetActive(master->IsResultTerm());
  _bonusTimeView->Initialize(master, _saveData);
  _bonusTimeView->OnEndBonusTime().Subscribe(this, [this, master] { return OfferExtensionAsync(master); });
  co_return;
}

Task<> EventSlotModule::OfferExtensionAsync(Ref<EventMaster> master) {
  // When no bonus comes back, the data and the countdown stay as they are. Otherwise the new one
  // is kept in the slot data, so that a machine opened afterwards starts from it.
  if (const auto bonus = co_await ConfirmBonusTimeExtendAndExecuteAsync(_saveData, master)) {
    _data->SlotBonusTime = bonus;
    _bonusTimeView->StartTimer(bonus->EndDate);
  }
}

Task<> EventSlotModule::FinishOpenAsync() {
  // The countdown waits for the opening to finish, by which time its end has a subscriber.
  _bonusTimeView->StartTimer(_saveData->BonusTimeEndDate());
  co_await EventModuleBase::FinishOpenAsync();
}

Task<Ref<EventModuleBase>> SlotEventKind::LoadTopModuleAsync(const EventTopParts& parts) const {
  // The parts are captured by value, because the load may outlive the caller's reference.
  return EventTopPresenter::LoadModuleAsync<EventSlotModule>([parts](Ref<EventSlotModule> module) {
    return module->InitializeAsync(parts.Info->EventData.As<EventSlotData>(), parts.Master);
  });
}

}  // namespace Game
