/*
 * Runs the event top from its routes to its closing. InitializeAsync asks the server for the
 * event's state, fills the information view of the event's type, the reward and episode panels and
 * the buttons, and loads the type's own module while the event is open. OpenAsync fades screen and
 * module in together, FinishOpenAsync shows tips and reward popups one after another, and
 * CloseAsync unloads the module. What differs between event types is asked of EventKind, and the
 * server's answer is kept in a field that most of these steps read.
 */
#include "game/events/event_top_presenter.h"

#include <stdexcept>

#include "engine/render/image.h"
#include "game/app/api_client.h"
#include "game/app/event_kind.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/home.h"
#include "game/app/player_updates.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/events/event_panels.h"
#include "game/events/event_tips_save_data.h"
#include "game/live_result/event/event_progress_panels.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_aggregation_master.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/events_texts.h"
#include "game/ui/popup/message.h"
#include "game/ui/tips/tips_pop_up.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(EventTopPresenter, _decorationContainerBack, _decorationContainerFront, _infoViewParent, _nextRewardView,
         _growthRewardView, _nextEpisodeView, _buttons, _eventFinishedMessage);

namespace {

/// A link or a button that names no event opens the current one.
Task<> OpenCurrentAsync(Route::Parameters) {
  const auto event = EventMaster::GetCurrentOrDefault();
  if (!event) co_return co_await ShowMessageAsync(GameText::NoEventAvailableNow);
  co_await event->LoadTopSceneAsync();
}

// The first route carries no event and looks up the current one; the second is handed its event.
const Route route(Routes::EventTop.Target, &OpenCurrentAsync);
const Route eventRoute = Route::ToScene<EventTopPresenter>(
    Routes::EventTopOf, [](Ref<EventMaster> event) { return SceneManager::LoadSceneAsync<EventTopPresenter>(event); });

}  // namespace

Task<> EventTopPresenter::InitializeAsync(Ref<EventMaster> event) {
  SetTitle(GameText::Event, event->GetOverwriteEventTitle(DateTimeHelper::Now()));
  // Set before the calls below, since the decorations' path and the later steps are read from it.
  _master = event;
  BuildInfoViews();
  // The decorations come when they come; one that fails to load leaves the screen as it is.
  LoadDecorationsAsync().Forget();
  // Ranks and TopParts read this answer without a null test, so nothing that uses them may run
  // earlier.
  _data = co_await UnlessEventEndedAsync(ApiClient::Create<IEventService>().GetInfoAsync.Handling(TermEnded)(event->Id),
                                         event);
  co_await SetDataAsync();
  Player::UpdateStocks(_data->AffectedStocks);
  if (IsEventOpen()) co_await LoadUniqueEventModuleAsync();
}

void EventTopPresenter::BuildInfoViews() {
  for (const EventType type : EnumValues<EventType>()) {
    // The views are later picked by the type's number, so view 3 must belong to type 3. If the
    // numbers jumped from 2 to 4, the fourth view would stand for the wrong type; this check
    // throws instead.
    if (ToInt(type) != _infoViews.Count()) throw std::logic_error("the event types are numbered from 0 without a gap");
    _infoViews.Add(Resources::Instantiate<EventInfoView>(EventKind::Of(type).TopInfoPanel(), _infoViewParent));
  }
}

Task<> EventTopPresenter::LoadDecorationsAsync() {
  if (_master->TopPrefabPath.IsAbsent() || _master->TopPrefabPath.empty()) co_return;
  // Settled lets a failed load come back as a state to test, where a plain await would throw.
  const auto loaded =
      co_await AssetBundleAssetLoader::Instance->LoadAsync<GameObject>(std::string(_master->TopPrefabPath)).Settled();
  // Nobody waits for this load, so the screen may already be gone when it ends; then nothing may
  // be added to it.
  if (IsDestroyed() || loaded.IsFaulted() || loaded.IsCanceled() || !loaded.Result()) co_return;
  // A child whose name says "front" anywhere goes in front of the content; every other behind it.
  for (const auto& child : loaded.Result()->Children()) {
    const bool isFront = ToLower(child->Name()).find("front") != std::string::npos;
    Instantiate(child, isFront ? _decorationContainerFront : _decorationContainerBack);
  }
}

bool EventTopPresenter::IsEventOpen() const {
  // Some kinds keep their module for the whole valid term, others only while the event is opening.
  // The answer decides both whether the module is loaded and whether the finished message shows.
  return EventKind::Of(_master).KeepsTopModuleAllTerm() ? _master->IsValidTerm() : _master->IsOpeningTerm();
}

// Without an event record the ranks are empty, so callers can search and loop over them without a
// test of their own.
EventRanks EventTopPresenter::Ranks() const { return _data->EventData ? _data->EventData->Ranks : EventRanks(); }

Task<> EventTopPresenter::SetDataAsync() {
  const int typeIndex = ToInt(_master->Type);
  for (int i = 0; i < _infoViews.Count(); ++i) _infoViews[i]->SetActive(i == typeIndex);
  const Ref<EventInfoView> view = _infoViews[typeIndex];
  // The panel of this type may have no such button, in which case there is nothing to subscribe
  // to.
  if (const auto information = view->OnClickInformationButton()) {
    // The notice is copied into the handler; if the answer has none, the tap opens the list of
    // notices.
    AddSE(*information).Subscribe(this, [notice = _data->Information] {
      (notice ? Routes::Information.OpenAsync(notice) : Routes::InformationList.OpenAsync()).Forget();
    });
  }
  if (const auto explain = view->OnClickExplainButton()) {
    AddSE(*explain).Subscribe(this, [this] { return ShowTipsAsync(/*forceRead=*/false); });
  }

  const EventKind& kind = EventKind::Of(_master);
  const bool byHighScore = kind.RanksByHighScore();
  const auto aggregation = _master->GetAggregationOrDefault(byHighScore ? EventAggregationType::Highscore
                                                                        : EventAggregationType::MainAddPoint);
  const auto ranks = Ranks();
  // The player's entry is found by the aggregation's id together with the main number. A player
  // who hasn't scored has none and gets 0 points and an empty rank.
  const auto mine = aggregation ? ranks.GetValueOrDefault({aggregation->Id, EventRank::MainNumber}) : nullptr;
  const int points = mine ? mine->Point : 0;
  // Awaited before ShowLimitedRank below, whose text depends on the ranking button's state that
  // this call sets.
  co_await view->SetDataAsync(_master, points, mine ? std::optional(mine->Rank) : std::nullopt);
  SubscribeRewardRanking(view, ranks);
  co_await kind.SetTopInfoAsync(_master, view);

  const DateTime now = DateTimeHelper::Now();
  // Takes the last daily or common ranking in the table's order that has started: of three daily
  // rows with two started, the second. The end isn't tested, so a closed ranking stays shown until
  // the next one starts.
  const auto limited = EventAggregationBaseMaster::Where([&](const auto& row) {
                         return row->EventPrimaryKey == _master->Id &&
                                (row->AggregationType == EventAggregationType::DailyAddPoint ||
                                 row->AggregationType == EventAggregationType::CommonAddPoint) &&
                                row->StartDate() <= now;
                       }).LastOrDefault();
  if (limited && !byHighScore) {
    std::optional<int> rank;
    // Only the aggregation's id is compared and the first match is enough. Without a match the
    // rank stays empty.
    for (const auto& [key, entry] : ranks) {
      if (key.first != limited->Id) continue;
      rank = entry->Rank;
      break;
    }
    view->ShowLimitedRank(rank, limited->GetName());
  }

  // An event of best scores has a panel of its own that says so; where each panel stands is the layout's choice.
  (byHighScore ? _growthRewardView : _nextRewardView)->SetData(aggregation, points);
  _nextEpisodeView->SetData(_master, points, /*isMapAllowed=*/true);
  _buttons->Initialize(_master, _data->MissionRewardCount);
}

// Each type's kind says where its standings open: a rave reads them afresh on screens of its own.
void EventTopPresenter::SubscribeRewardRanking(const Ref<EventInfoView>& view, const EventRanks& ranks) {
  const Ref<EventMaster> event = _master;
  // The handlers keep the kind by pointer, so the kinds must live longer than this screen.
  const EventKind* kind = &EventKind::Of(event);
  if (const auto rewards = view->OnClickRewardsButton()) {
    AddSE(*rewards).Subscribe(this, [kind, event, ranks] { kind->OpenRewardsAsync(event, ranks).Forget(); });
  }
  if (const auto ranking = view->OnClickRankingButton()) {
    AddSE(*ranking).Subscribe(this, [kind, event] {
      // The view disables the button only when it is filled. This test at the tap also covers a
      // term that turned to counting while the screen stood open.
      if (event->IsCountingTerm()) return ShowMessageAsync(EventEndedMessage(event)).Forget();
      kind->OpenRankingAsync(event).Forget();
    });
  }
}

Task<> EventTopPresenter::OpenAsync() {
  // Asked again here, since the event may have closed while the data was loading.
  const bool isOpen = IsEventOpen();
  SetActiveFromParent(_eventFinishedMessage, !isOpen);
  if (!isOpen) {
    // While points are counted the second line asks the player to wait for the result; later it
    // speaks of the next time.
    const std::string wait =
        _master->IsCountingTerm() ? GameText::PleaseWaitForResult : GameText::PleaseWaitForTheNextTime;
    _eventFinishedMessage->SetText(std::string(GameText::EventEnded) + "\n" + wait);
  }
  // Both fades run side by side. The module is null when the event was closed at loading or has no
  // record.
  co_await WhenAll(Base::OpenAsync(), _module ? _module->ShowAsync() : Task<>::Completed());
}

Task<> EventTopPresenter::FinishOpenAsync() {
  const auto tips = EventTipsSaveData::Load();
  // The tips come up by themselves only in the opening term and once for an event; afterwards the
  // explain button still shows them.
  if (!tips->IsDisplayed(_master->Id) && _master->IsOpeningTerm()) {
    // Read to the end and closed, they are remembered at once, not once they have faded away.
    co_await ShowTipsAsync(/*forceRead=*/true, [tips, id = _master->Id] { tips->SetDisplayed(id); });
    tips->SetDisplayed(_master->Id);
  }
  const EventKind& kind = EventKind::Of(_master);
  for (const auto& [key, rank] : Ranks()) {
    // The key's first part is the aggregation's id. If 300 points were recorded at the last reward
    // and the player now has 500, the popup gets 300 and 500; an id without a record counts as 0.
    const int previous = _data->LastRewardRequiredPoints.GetValueOrDefault(key.first);
    co_await EventPointRewardMaster::ShowRewardPopupAsync(
        key.first, previous, rank->Point,
        kind.RanksByHighScore() ? GameText::HighScoreRewards : GameText::PointRewards);
  }
  // The kind's own step waits until the tips and the reward popups are done, so that they don't
  // lie over each other.
  co_await kind.FinishTopOpenAsync(TopParts());
  co_await Base::FinishOpenAsync();
}

Task<> EventTopPresenter::CloseAsync() {
  // The module is unloaded here and nowhere else, so that it closes once.
  co_await WhenAll(Base::CloseAsync(), _module ? SceneManager::UnloadModuleAsync(_module) : Task<>::Completed());
}

Task<> EventTopPresenter::ShowTipsAsync(bool forceRead, std::function<void()> onClose) {
  return TipsPopUp::ShowAsync(GameText::HowToPlay, _master->GetTipsPath(), forceRead, {}, {}, std::move(onClose));
}

Task<> EventTopPresenter::LoadUniqueEventModuleAsync() {
  // Without a record there is nothing for a module to show; the field stays null, which opening
  // and closing both test for.
  if (!_data->EventData) co_return;
  _module = co_await EventKind::Of(_master).LoadTopModuleAsync(TopParts());
}

EventTopParts EventTopPresenter::TopParts() const {
  // A type number outside the array gives a null view here instead of a failed access.
  return {_data, _master, _buttons, _infoViews.ElementAtOrDefault(ToInt(_master->Type))};
}

}  // namespace Game
