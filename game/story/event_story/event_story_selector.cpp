/*
 * Shows a running event's points and the next chapter they have yet to open, and leads to the
 * chapter select at those points. The text and the button test the same chapters against the one
 * point value given at set-up.
 */
#include "game/story/event_story/event_story_selector.h"

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/events/event_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/story_texts.h"
#include "game/story/chapter_select/chapter_select_presenter.h"

namespace Game {

REGISTER(EventStorySelector, _button, _nextEpisodeText, _currentAudienceValue);

namespace {

Array<Ref<EventEpisodeMaster>> ChaptersInOrder(const EventMaster& master) {
  // The number order matters to NextEpisodeText, which takes the first locked chapter it meets as
  // the next one.
  return master.GetEpisodes().OrderBy([](const auto& chapter) { return chapter->GetChapterNumber(); });
}

}  // namespace

std::string EventStorySelector::NextEpisodeText(const EventMaster& master, int point) {
  // If the points open chapters 1 and 2 of 4, this finds 3; with all four open it finds none.
  const auto locked = ChaptersInOrder(master).FirstOrDefault([point](const auto& chapter) {
    return !chapter->IsAvailable(point);
  });
  if (!locked) return GameText::UnlockAllEventStoryMessage;
  return GameText::EventStoryProgressMessage.Format(locked->GetChapterNumber());
}

void EventStorySelector::Initialize(Ref<EventMaster> master, int point) {
  // Both members are set before the render calls, which read them and take no arguments.
  _master = std::move(master);
  _point = point;
  RenderNextEpisodeText();
  RenderCurrentPoint();
  _button->SetInteractable(
      ChaptersInOrder(*_master).Any([point](const auto& chapter) { return chapter->IsAvailable(point); }));
  // Each call adds a handler, so a second Initialize would make one tap open the chapter select
  // twice.
  AddSE(_button->OnClick()).Subscribe(this, [this] {
    return ChapterSelectPresenter::LoadEventEpisodesAsync(_master, _point);
  });
}

void EventStorySelector::RenderNextEpisodeText() { _nextEpisodeText->SetText(NextEpisodeText(*_master, _point)); }

void EventStorySelector::RenderCurrentPoint() { _currentAudienceValue->SetText(ToString(_point)); }

}  // namespace Game
