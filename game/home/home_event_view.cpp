#include "game/home/home_event_view.h"

#include "engine/input/input.h"
#include "engine/ui/scroller.h"
#include "game/app/extensions/published_files.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/custom_href_command.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/home_texts.h"

namespace Game {

namespace {

constexpr float AutoScrollSeconds = 5;

/// A banner is its event's logo: an event whose logo the server does not publish (an id it no longer or never had)
/// has none.
bool HasLogo(int eventId) { return IsPublished(EventMaster::GetTitleLogoPath(eventId)); }

std::string StatusText(const Ref<EventMaster>& event) {
  if (!event) return GameText::EventComingSoon;
  const DateTime now = DateTimeHelper::Now();
  if (now < event->StartDate) return GameText::EventBannerStart.Format(event->StartDate.ToString("MM/dd HH:mm"));
  if (now < event->ReceptionCloseDate) return event->GetEndDateInfo(event->IsOpenFinalDay());
  return now < event->ResultAnnouncementDate ? GameText::UnderTallying : GameText::ResultAnnouncement;
}

}  // namespace

REGISTER(HomeEventCell, _logo, _status, _text);

void HomeEventCell::UpdateContent(const int& eventId) {
  if (std::exchange(_shownEventId, eventId) != eventId) {
    BindAsync(EventMaster::GetTitleLogoAsync(eventId), _logo, {}, /*isTransparentLoading=*/true).Forget();
  }
  _text->SetText(StatusText(EventMaster::GetOrDefault(eventId)));
  // The beginner lesson's pointer comes down across the banners onto the tiles under them, where the status would
  // lie beneath its arrow; the banner can't be touched until the lesson ends anyway.
  _status->SetActive(!TutorialManager::IsBeginnerTutorial());
}

REGISTER(HomeEventView);

void HomeEventView::Start() {
  const Ref<Scroller> scroller = Control().GetScroller();
  // A finger that is down may be about to tap the banner that it is on, or to drag: the banners wait for it to lift,
  // and then turn a whole turn later.
  EveryValueChanged([scroller] {
    return scroller->IsDragging() || Input::TouchCount() > 0;
  }).Subscribe(this, [this](bool isHeld) { isHeld ? _autoScrollDisposable.Dispose() : PlayAutoScroll(); });
}

void HomeEventView::Render(Array<std::pair<int, NullableString>> banners) {
  banners.RemoveAll([](const auto& banner) { return !HasLogo(banner.first); });
  SetData(banners.Select([](const auto& banner) { return banner.first; }));
  Control().GetScroller()->SetEnabled(banners.Count() > 1);
  _click =
      OnClickedSelectedCell().Subscribe([banners](int index) { CustomHrefCommand::Execute(banners[index].second); });
  PlayAutoScroll();
}

void HomeEventView::PlayAutoScroll() {
  _autoScrollDisposable = Interval(AutoScrollSeconds).Subscribe([this] {
    if (Items().Count() > 1 && !IsDestroyed() && Input::TouchCount() == 0)
      Select((SelectedIndex() + 1) % Items().Count(), /*disableSE=*/true);
  });
}

}  // namespace Game
