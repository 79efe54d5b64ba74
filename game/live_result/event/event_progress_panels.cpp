/*
 * Fills the two event progress panels from a point count: one for the next point reward, the other
 * for the next locked story chapter. Each SetData picks the first entry that the points do not
 * reach yet and switches between a progress and a complete display. The episode panel also handles
 * an event with no story, and reads the active state of its own objects to decide which texts and
 * buttons still need filling.
 */
#include "game/live_result/event/event_progress_panels.h"

#include "engine/render/image.h"
#include "game/app/extensions/text_extensions.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/links/routes/home.h"
#include "game/app/links/routes/story.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/common/condition_master.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_master.h"
#include "game/masters/events/event_reward_masters.h"
#include "game/masters/map/map_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/story/episode_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_result_texts.h"
#include "game/ui/reward/reward_icon.h"

namespace Game {

REGISTER(EventNextRewardView, _progress, _complete, _nextRewardParent, _nextRewardStillNeededPoints, _nextRewardName,
         _nextRewardIcon, _eventFinishedObject);
REGISTER(EventNextEpisodeView, _progress, _complete, _nextEpisodeStillNeededPoints, _episodeUnlockProgress,
         _episodeUnlockDateTime, _episodeButton, _newBadge, _nextEpisodeFrame, _nextEpisodePreview, _nextEpisodeLockObj,
         _nextEpisodeLockColor, _nextEpisodeTillText, _nextEpisodeName, _completeText, _mapButton,
         _eventFinishedObject);

namespace {

template <class T>
void SetActiveIfPresent(const OptionalRef<T>& object, bool isActive) {
  // An optional object may be left out of a layout, and is then skipped.
  if (object) object->SetActive(isActive);
}

/// "{0}話はM月d日解放!": M and d stand for the date's month and day, every other letter as it is.
std::string UnlockDateText(int chapterNumber, DateTime date) {
  std::string text;
  // The number is put in before the letters are replaced, so the loop runs over the finished text.
  // Chapter 3 on July 5 gives "3話は7月5日解放!", without leading zeros.
  for (const char letter : std::string(GameText::EpisodeUnlockDateTime.Format(chapterNumber))) {
    if (letter == 'M') {
      text += std::to_string(date.Month());
    } else if (letter == 'd') {
      text += std::to_string(date.Day());
    } else {
      text += letter;
    }
  }
  return text;
}

/// The points that an episode's first condition on event points asks for.
std::optional<int> RequiredPoints(const EpisodeMaster& episode) {
  // The count check guards the read of Value[1] below; a condition with fewer values is passed
  // over.
  const auto condition = episode.Conditions().FirstOrDefault(
      [](const auto& row) { return row->Category == ConditionCategory::EventPoint && row->Value.Count() > 1; });
  if (!condition) return std::nullopt;
  return condition->Value[1];
}

/// Whether the town has an event scene on that the player may see at these points.
bool HasSpecialMapEvent(int points) {
  return MapEventMaster::Any([&](const auto& row) {
    return row->EventType == MapEventType::Special && row->Map()->IsValidTerm() && row->Map()->IsAvailable(points);
  });
}

}  // namespace

void EventNextRewardView::SetData(Ref<EventAggregationBaseMaster> aggregation, int points) {
  // The first row above the points wins, so the rows must come in ascending order for it to be the
  // nearest. The comparison is strict: at 500 points a reward for 500 counts as reached. A null
  // aggregation ends up like a tally with no rewards left.
  const auto next = aggregation ? aggregation->GetEventPointRewardMasters().FirstOrDefault(
                                      [&](const auto& row) { return row->RequiredPoint > points; })
                                : nullptr;
  _nextRewardParent->SetActive(next != nullptr);
  if (!next) {
    _progress->SetActive(false);
    _complete->SetActive(true);
    return;
  }
  // Always above zero here, as the row was chosen for needing more: 500 required with 480 points
  // shows 20.
  SetInt(_nextRewardStillNeededPoints, next->RequiredPoint - points);
  const auto reward = next->ToReward();
  _nextRewardIcon->SetIconAsync(reward).Forget();
  _nextRewardName->SetText(reward->NameAndNum());
  SetActiveIfPresent(_eventFinishedObject, !aggregation->Event()->IsOpeningTerm());
}

void EventNextEpisodeView::Awake() {
  // Subscribed once here and not in SetData, so filling the panel again adds no second handler.
  AddSE(_mapButton->OnClick()).Subscribe(this, [] { Routes::TownMap.OpenAsync().Forget(); });
}

void EventNextEpisodeView::SetData(Ref<EventMaster> event, int points, bool isMapAllowed) {
  // Hidden for every event with a story; the branch without chapters is the one place that can
  // show it again.
  _mapButton->SetActive(false);
  const auto chapters = event->GetEpisodes().Select(
      [](const Ref<EventEpisodeMaster>& chapter) -> Ref<IChapterSelectableEpisodeMaster> { return chapter; });
  if (chapters.IsEmpty()) {
    _episodeButton->SetInteractable(false);
    _progress->SetActive(true);
    _complete->SetActive(false);
    _episodeUnlockProgress->SetActive(false);
    _episodeUnlockDateTime->SetActive(false);
    SetActiveIfPresent(_nextEpisodeName, false);
    // With no story there is no picture to frame.
    SetActiveIfPresent(_nextEpisodeFrame, false);
    _nextEpisodeTillText->SetText(GameText::HasNoEventEpisode);
    _nextEpisodeStillNeededPoints->SetText("-");
    _mapButton->SetActive(isMapAllowed && HasSpecialMapEvent(points));
    return;
  }

  SetActiveIfPresent(_nextEpisodeFrame, true);
  // Sorted by chapter number so that First() is the earliest locked chapter, whatever order the
  // master rows come in.
  const auto locked = chapters.Where([&](const auto& chapter) { return !chapter->IsAvailable(points); })
                          .OrderBy([](const auto& chapter) { return chapter->GetChapterNumber(); });
  if (locked.Any()) {
    const auto& next = locked.First();
    const auto episode = next->GetEpisode();
    // A chapter without a condition on points leaves the text as it was. The floor of 0 is for a
    // chapter whose points are met but which is locked for another reason: 300 required with 480
    // points shows 0, not -180.
    if (const auto required = RequiredPoints(*episode)) {
      SetInt(_nextEpisodeStillNeededPoints, std::max(0, *required - points));
    }
    SetActiveIfPresent(_eventFinishedObject, !event->IsOpeningTerm());
    // Within its term the chapter shows its picture and title. Before or after it, the date text
    // and the lock appear, the preview is tinted and its image is not loaded.
    const bool isInTerm = episode->IsValidTerm();
    _episodeUnlockDateTime->SetActive(!isInTerm);
    if (!isInTerm) _episodeUnlockDateTime->SetText(UnlockDateText(next->GetChapterNumber(), episode->StartDate));
    if (_nextEpisodePreview) {
      _nextEpisodeLockObj->SetActive(!isInTerm);
      _nextEpisodePreview->SetColor(isInTerm ? Color::White : _nextEpisodeLockColor);
      if (isInTerm) BindAsync(episode->GetPreviewImageAsync(), _nextEpisodePreview).Forget();
    }
    if (_nextEpisodeName) {
      _nextEpisodeName->SetActive(isInTerm);
      _nextEpisodeName->SetText(episode->Title);
    }
  } else {
    _progress->SetActive(false);
    _complete->SetActive(true);
    // Nothing is locked in this branch, so both numbers are the chapter count, as in "5/5
    // COMPLETE!".
    if (_completeText) _completeText->SetText(Format("{0}/{1} COMPLETE!", chapters.Count(), chapters.Count()));
  }
  // This reads the state left by the branches above, so it must come after them. With 5 chapters
  // and 2 locked, the text gets 3 and 5.
  if (_episodeUnlockProgress->IsActiveInHierarchy()) {
    _episodeUnlockProgress->SetText(
        GameText::EpisodeUnlockProgress.Format(chapters.Count() - locked.Count(), chapters.Count()));
  }
  if (!_episodeButton->IsActiveInHierarchy()) return;
  _episodeButton->SetInteractable(chapters.Any([&](const auto& chapter) { return chapter->IsAvailable(points); }));
  // The handler copies the event and points, so a click opens the chapters with the values of this
  // call.
  _episodeClick = AddSE(_episodeButton->OnClick()).Subscribe([event, points] {
    Routes::EventChapterSelect.OpenAsync(event, points).Forget();
  });
  _newBadge->SetActive(HasNewEpisode(chapters, points));
}

}  // namespace Game
