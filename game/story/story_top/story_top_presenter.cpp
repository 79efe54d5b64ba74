/*
 * Fills two story menu scenes, tying each button to the screen it opens and marking what is new.
 * Both scenes take the list from EventsWithNewStories once, then test it by kind for each festival
 * button. The top scene sends kinds below FirstChapter3Part straight to the event story selection
 * and the rest to the chapter 3 scene, whose buttons count on from that same constant. Buttons,
 * badges and images are parallel arrays matched by index, so their order in the layout decides
 * what each one stands for.
 */
#include "game/story/story_top/story_top_presenter.h"

#include "engine/core/format.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/extensions/ui_extensions.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/story.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/events/event_master.h"
#include "game/masters/story/chapter_masters.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/story_texts.h"
#include "game/story/chapter_select/chapter_select_presenter.h"
#include "game/story/event_story/event_story_select_presenter.h"
#include "game/story/story_select/story_select_presenter.h"

namespace Game {

REGISTER(StoryTopPresenter, _eventStoryButtons, _eventStoryNewBadges, _unitStoryButton, _unitStoryNewBadge);
REGISTER(StoryChapter3TopPresenter, _chapterButtons, _newBadges, _chapterImages);

namespace {

const Route route = Route::ToScene<StoryTopPresenter>(Routes::StoryTop);
const Route chapter3Route = Route::ToScene<StoryChapter3TopPresenter>("scene:StoryChapter3Top");

// Kinds are compared and counted as integers: the parts of the third festival must have
// consecutive values from here, and every kind at or above this value is treated as one of them.
constexpr int FirstChapter3Part = ToInt(EventEpisodeType::QuorFes3);


}  // namespace

Array<Ref<EventMaster>> EventsWithNewStories() {
  return EventMaster::GetStoryUnlocks().Where([](const auto& event) {
    return HasNewEpisode(event->GetEpisodes(), ChapterSelectPresenter::AnyEventPoints);
  });
}

bool HasNewStory(const Array<Ref<EventMaster>>& events, EventEpisodeType type) {
  return events.Any([&](const auto& event) { return event->EpisodeType == type; });
}

Task<> StoryTopPresenter::InitializeAsync() {
  SetTitle(GameText::Story, GameText::StorySelect);
  const auto news = EventsWithNewStories();
  for (int index = 0; index < _eventStoryButtons.Count(); ++index) {
    // Index 0 is QuorFes1 and index 1 the next value, so the buttons must follow the order of the
    // enum.
    const auto type = EventEpisodeType(ToInt(EventEpisodeType::QuorFes1) + index);
    const auto& button = _eventStoryButtons[index];
    if (ToInt(type) < FirstChapter3Part) {
      // The kind is captured by value, because the click comes long after this turn of the loop
      // has ended.
      AddSE(button->OnClick()).Subscribe(this, [type] { return EventStorySelectPresenter::LoadAsync(type); });
    } else {
      SetLoadScene<StoryChapter3TopPresenter>(AddSE(button->OnClick()));
    }
    // The third festival's badge stands for all four of its parts.
    const bool isNew = ToInt(type) < FirstChapter3Part
                           ? HasNewStory(news, type)
                           : news.Any([](const auto& event) { return ToInt(event->EpisodeType) >= FirstChapter3Part; });
    // Each event button needs a badge at its own index, unlike the unit buttons below, which may
    // outnumber theirs.
    _eventStoryNewBadges[index]->SetActive(isNew);
  }
  for (int index = 0; index < _unitStoryButton.Count(); ++index) {
    // Seasons count from 1: the button at index 0 opens season 1, the one at index 2 season 3.
    const int season = index + 1;
    AddSE(_unitStoryButton[index]->OnClick()).Subscribe(this, [season] {
      return StorySelectPresenter::LoadAsync(season);
    });
    // A season beyond the last badge still opens from its button, but carries no mark.
    if (index < _unitStoryNewBadge.Count()) {
      _unitStoryNewBadge[index]->SetActive(HasNewEpisode(
          UnitEpisodeMaster::Where([&](const auto& chapter) { return chapter->Season == season; }),
          ChapterSelectPresenter::AnyEventPoints));
    }
  }
  return {};
}

// Each number is padded to two digits, so 7, 0 and 1 name the file chapter_panel_07_00_01.png.
TextureTask StoryChapter3TopPresenter::LoadChapterImageAsync(int index, int subIndex, int locked) {
  return LoadMasterTexture(
      Format("ondemand/story/chapter_panel/chapter_panel_{0:D2}_{1:D2}_{2:D2}.png", index, subIndex, locked));
}

Task<> StoryChapter3TopPresenter::InitializeAsync() {
  SetTitle(GameText::Story, GameText::Chapter3StorySelect);
  const auto news = EventsWithNewStories();
  Array<Task<>> panels;
  for (int index = 0; index < _chapterButtons.Count(); ++index) {
    const int type = FirstChapter3Part + index;
    const auto& button = _chapterButtons[index];
    AddSE(button->OnClick()).Subscribe(this, [type] {
      return EventStorySelectPresenter::LoadAsync(EventEpisodeType(type));
    });
    _newBadges[index]->SetActive(HasNewStory(news, EventEpisodeType(type)));
    // A part is open as soon as one event of its kind has an episode. Otherwise its button stays
    // visible but cannot be pressed.
    const bool isOpen = EventMaster::Where([&](const auto& event) {
                          return event->EpisodeType == EventEpisodeType(type) && event->HasEpisode();
                        }).Any();
    button->SetInteractable(isOpen);
    // The picture is numbered by the value of the kind, not by the index of the button, and ends
    // in 00 when open or 01 when locked. The tasks are collected here and awaited together after
    // the loop.
    panels.Add(BindAsync(LoadChapterImageAsync(type, 0, isOpen ? 0 : 1), _chapterImages[index]));
  }
  co_await WhenAll(panels);
}

}  // namespace Game
