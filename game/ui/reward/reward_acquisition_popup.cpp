/*
 * Works out where a reward can be got now and offers ways to go there. ShowAsync stores the areas
 * and the confirmer, writes one line per place and adds one button per kind of place. A tap on
 * such a button hides the popup and, past the confirmer, runs the Open method bound to it.
 */
#include "game/ui/reward/reward_acquisition_popup.h"

#include "engine/core/set.h"
#include "engine/core/strings.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/shop.h"
#include "game/app/save_data/gacha_save_data.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/challenges/quest_masters.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/items/exchange_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/popup_root.h"
#include "pumice/popup/elements.h"

namespace Game {


REGISTER(RewardAcquisitionPopup, _title, _currentlyAvailable, _notAvailable, _acquisitionInfo);

// Finds the master rows that give this category and id, then follows them to their event, shop or
// map, dropping what is closed at this moment.
AcquisitionAreas RewardAcquisitionPopup::GetAcquisitionAreas(const Ref<Reward>& reward) {
  const auto gives = [&](const auto& row) { return row->Category == reward->Category && row->RewardId == reward->Id; };
  const auto isOpen = [](const auto& row) { return row->IsValidTerm(); };
  const auto eventOf = [](const auto& row) { return row->Aggregation()->Event(); };

  // An event may give the reward both by points and by ranking; the union lists it once.
  const auto events = EventPointRewardMaster::Where(gives).Select(eventOf).Union(
      EventRankingRewardMaster::Where(gives).Select(eventOf));
  const auto goods = ExchangeItemMaster::Where([&](const auto& item) {
    // The term checked is the item's own, so a shop is left out once its offer of this reward has
    // ended.
    return item->RewardCategory == reward->Category && item->RewardId == reward->Id && isOpen(item);
  });
  const auto blocks = QuestBlockMaster::Where(
      [&](const auto& block) { return block->FirstRewards().Any(gives) || block->LoopRewards().Any(gives); });

  AcquisitionAreas areas;
  areas.Events = events.Where(isOpen);
  areas.Exchanges = goods.Select([](const auto& item) { return item->Exchange(); }).Distinct();
  // Several blocks can lie on one map, which is kept once; the term is the map's, not the block's.
  areas.QuestMaps = blocks.Select([](const auto& block) { return block->Map(); }).Distinct().Where(isOpen);
  if (reward->Category == RewardCategory::Card) {
    const auto card = CardMaster::Get(reward->Id);
    areas.Gachas = GachaMaster::Where([&](const auto& gacha) {
      return gacha->Category != GachaCategory::Tutorial && isOpen(gacha) && gacha->IsCardAvailable(card);
    });
  }
  return areas;
}

Task<> RewardAcquisitionPopup::ShowAsync(Ref<Reward> reward, Confirmer loadSceneConfirmer) {
  SetTitle(GameText::HowToGet);
  // Breaks the line after a bracketed prefix: [A]B becomes [A] with B below it.
  _title->SetText(Replace(reward->Name(), "]", "]\n"));
  _areas = GetAcquisitionAreas(reward);
  _confirmer = loadSceneConfirmer;

  const auto lines = DescribeAreas();
  _acquisitionInfo->SetText(Join("\n", lines));
  _currentlyAvailable->SetActive(lines.Any());
  _notAvailable->SetActive(lines.IsEmpty());

  // Comes before the destinations so that the back key, which takes the first bottom button,
  // closes the popup instead of leaving the screen. Each area adds one line, so no lines means no
  // destination buttons either, and OK stands alone.
  co_await (lines.Any() ? AddCancelButtonAsync() : AddOKButtonAsync());
  if (_areas.Events.Any()) co_await AddDestinationAsync(GameText::ToEvent, &Self::OpenEventAsync);
  if (_areas.Gachas.Any()) co_await AddDestinationAsync(GameText::ToGacha, &Self::OpenGachaAsync);
  if (_areas.Exchanges.Any()) co_await AddDestinationAsync(GameText::ToExchangeShop, &Self::OpenExchangeAsync);
  if (_areas.QuestMaps.Any()) co_await AddDestinationAsync(GameText::ToQuest, &Self::OpenQuestAsync);
  co_await Base::ShowAsync();
}

Array<std::string> RewardAcquisitionPopup::DescribeAreas() const {
  Array<std::string> lines;
  const auto add = [&](std::string kind, const std::string& name) {
    lines.Add(GameText::AvailableFromListItem.Format(kind, name));
  };
  for (const auto& event : _areas.Events) add(GameText::Event, event->GetOverwriteEventTitle(DateTimeHelper::Now()));
  for (const auto& gacha : _areas.Gachas) add(GameText::Gacha, gacha->Name);
  for (const auto& exchange : _areas.Exchanges) add(GameText::ExchangeShop, exchange->Name);
  for (const auto& map : _areas.QuestMaps) add(GameText::Quest, map->Name);
  return lines;
}

Task<> RewardAcquisitionPopup::AddDestinationAsync(std::string caption, Destination destination) {
  // The close button brings its own handler that hides the popup, and ClosePopupsAsync relies on
  // it.
  const auto button = co_await AddCloseButtonAsync(caption, true);
  button->OnClick().Subscribe(this, [this, destination] { return GoAsync(destination); });
}

Task<> RewardAcquisitionPopup::GoAsync(Destination destination) {
  // No confirmer counts as consent. A refusal stops the move, while the popup still closes from
  // the same tap.
  if (_confirmer && !co_await _confirmer()) co_return;
  co_await (this->*destination)();
}

Task<> RewardAcquisitionPopup::ClosePopupsAsync() {
  // Waits for the hiding that the tap began and does not start it; called without a tap, it would
  // wait until something else closed the popup.
  co_await WaitHideAsync();
  PopupRoot::DestroyAllPopups();
}

// The index is valid because the button is added only when there are events; with several, the
// first is opened.
Task<> RewardAcquisitionPopup::OpenEventAsync() { return _areas.Events[0]->LoadTopSceneAsync(); }

Task<> RewardAcquisitionPopup::OpenGachaAsync() {
  // With several gachas the saved id is left as it was.
  if (_areas.Gachas.Count() == 1) GachaSaveData::Load()->UpdateFirstGachaId(_areas.Gachas[0]->Id);
  co_await ClosePopupsAsync();
  co_await Routes::GachaTop.OpenAsync();
}

Task<> RewardAcquisitionPopup::OpenExchangeAsync() {
  co_await ClosePopupsAsync();
  // The one shop that offers it, or else the list of them.
  co_await (_areas.Exchanges.Count() == 1 ? Routes::ExchangeShopTop.OpenAsync(_areas.Exchanges[0])
                                          : Routes::ExchangeShopList.OpenAsync());
}

Task<> RewardAcquisitionPopup::OpenQuestAsync() {
  co_await ClosePopupsAsync();
  co_await Routes::QuestMapOf.OpenAsync(_areas.QuestMaps.First());
}

}  // namespace Game
