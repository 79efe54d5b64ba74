/*
 * Fills the event top's rave information. SetRaveDataAsync stores the current and next shifts,
 * fetches the server's data for the current one, and then has the story selector opened with the
 * summed audience of all clubs. Without a current shift it stops early, leaving the shift data
 * null and the selector hidden. RenderEventStorySelectorAsync reads _master, so SetRaveDataAsync
 * must have run before it.
 */
#include "game/events/rave/lounge/event_rave_info_view.h"

#include "game/app/api_client.h"
#include "game/events/rave/rave_state.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/rave_masters.h"
#include "game/story/event_story/event_story_selector.h"
#include "shared/logic/event_rave.h"

namespace Game {

REGISTER(EventRaveInfoView, _eventStorySelector);

Task<> EventRaveInfoView::SetRaveDataAsync(Ref<EventMaster> master) {
  _master = master;
  _nowShiftMaster = EventRaveClubHelper::NowShiftMaster();
  _nextShiftMaster = EventRaveClubHelper::NextShiftMaster();
  _eventRaveShiftData = nullptr;
  // Between shifts there is nothing to count the story by; the selector shows once it has its points.
  _eventStorySelector->SetActive(false);
  if (!_nowShiftMaster) co_return;
  _eventRaveShiftData =
      co_await ApiClient::Create<IEventRaveService>().GetShiftInfoAsync(master->Id, _nowShiftMaster->Id);
  co_await RenderEventStorySelectorAsync();
}

Task<> EventRaveInfoView::RenderEventStorySelectorAsync() {
  const auto audiences = co_await ApiClient::Create<IEventRaveService>().GetAllAudienceCountsAsync(_master->Id);
  _eventStorySelector->Initialize(_master, EventRave::AudienceTotal(audiences));
  _eventStorySelector->SetActive(true);
}

}  // namespace Game
