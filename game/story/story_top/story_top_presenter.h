#pragma once

#include "game/masters/fwd.h"
#include "game/masters/master.h"
#include "game/scaffold/standard_scene_base.h"
#include "shared/enums/episode_enums.h"

namespace Game {

/// Events whose story is open to all and has a chapter that can be read and has not been.
Array<Ref<EventMaster>> EventsWithNewStories();
/// Whether some of those events are of this kind.
bool HasNewStory(const Array<Ref<EventMaster>>& events, EventEpisodeType type);

/// The main stories: a button for each unit story season and each festival story, marked where something is new.
class StoryTopPresenter : public StandardSceneBase {
  COMPONENT(StoryTopPresenter, StandardSceneBase);

 public:
  Task<> InitializeAsync() override;

 private:
  /// The festival stories by kind, from the first festival's: the third's stands for its four parts.
  Array<Ref<Button>> _eventStoryButtons;
  Array<Ref<GameObject>> _eventStoryNewBadges;
  /// The first opens season 1.
  Array<Ref<Button>> _unitStoryButton;
  Array<Ref<GameObject>> _unitStoryNewBadge;
};

/// The four parts of the third festival story, each a panel.
class StoryChapter3TopPresenter : public StandardSceneBase {
  COMPONENT(StoryChapter3TopPresenter, StandardSceneBase);

 public:
  /// The panel of a part: "chapter_panel_{index}_{sub-index}_{locked}".
  static TextureTask LoadChapterImageAsync(int index, int subIndex, int locked);

  Task<> InitializeAsync() override;

 private:
  /// The parts in order, from the prologue.
  Array<Ref<Button>> _chapterButtons;
  Array<Ref<GameObject>> _newBadges;
  Array<Ref<RawImage>> _chapterImages;
};

}  // namespace Game
