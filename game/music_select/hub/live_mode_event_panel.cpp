/*
 * Fills the hub's panel for one event, then either offers its lives while the event is open or
 * says that results are being tallied or announced. `RenderAsync` goes from top to bottom and
 * waits for the logo before it shows the dates and the live buttons. It should run once per panel,
 * because each run adds its click handlers to those already there.
 */
#include "game/music_select/hub/live_mode_event_panel.h"

#include "game/app/event_kind.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/player.h"
#include "game/app/sound/sound_player.h"
#include "game/app/term_filter.h"
#include "game/masters/events/event_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/widgets/event_live_buttons.h"

namespace Game {

REGISTER(LiveModeEventPanel, _eventTopButton, _eventLogo, _eventOpeningPeriodText, _eventAggregationOrResultText,
         _eventPlayButtons, _eventMedleyButtons, _eventRaveButtons, _eventNewBadge, _eventExpUpBalloon,
         _eventRaidSoloTextImage, _eventRaidMultiTextImage);

namespace {

/// The one event that raises the experience of its lives.
constexpr int ExpUpEventId = 40;

}  // namespace

Task<> LiveModeEventPanel::RenderAsync(Ref<EventMaster> event) {
  _eventNewBadge->SetActive(Player::Notifications().HasNotification(NotificationType::Event));
  co_await ConnectTopButtonAsync(event);
  co_await BindAsync(event->GetTitleLogoAsync(), _eventLogo);
  _eventOpeningPeriodText->SetText(event->GetEndDateInfo(/*isFinalDay=*/false));
  // An open event leaves here, so the text about results below is not touched.
  if (event->IsOpeningTerm()) co_return co_await OfferLivesAsync(event);

  _eventAggregationOrResultText->SetText(event->IsResultTerm() ? GameText::ResultAnnouncement
                                                               : GameText::UnderTallying);
  SetActiveFromParent(_eventAggregationOrResultText, true);
}

Task<> LiveModeEventPanel::ConnectTopButtonAsync(Ref<EventMaster> event) {
  // A rave's top leads a player still in its tutorial to the club map, which says what to do first.
  AddSE(_eventTopButton->OnClick()).Subscribe(this, [event] { event->LoadTopSceneAsync().Forget(); });
  co_return;
}

Task<> LiveModeEventPanel::OfferLivesAsync(Ref<EventMaster> event) {
  // The click handlers keep this reference, so the `EventKind` has to outlive them.
  const EventKind& kind = EventKind::Of(event);
  co_await kind.OfferOnHubAsync(
      event, {_eventMedleyButtons, _eventRaveButtons, _eventRaidSoloTextImage, _eventRaidMultiTextImage});
  _eventExpUpBalloon->SetActive(event->Id == ExpUpEventId);

  // The groups of buttons are ordered by the event type's number. A type past the end yields an
  // empty group, and the loop then does nothing.
  const auto buttons = _eventPlayButtons.ElementAtOrDefault(ToInt(event->Type)).Buttons;
  for (int index = 0; index < buttons.Count(); ++index) {
    buttons[index]->SetActive(true);
    PointAggregateTermFilter(AddSE(buttons[index]->OnClick()), event).Subscribe(this, [&kind, event, index] {
      // The button's position in its group goes along, which lets the event kind tell its buttons
      // apart.
      kind.PlayFromHub(event, index);
    });
  }
}

}  // namespace Game
