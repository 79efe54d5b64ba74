#pragma once

#include "game/masters/common/condition_master.h"
#include "game/masters/common/reward_master.h"
#include "game/masters/master.h"
#include "game/masters/story/chapter.h"
#include "shared/enums/episode_enums.h"

namespace Game {

/// One episode of any kind of story.
struct EpisodeMaster : MasterBase<std::tuple<EpisodeCategory, int>, EpisodeMaster>,
                       ITermMaster<EpisodeMaster>,
                       IConditionalMaster<EpisodeMaster> {
  EpisodeCategory Category{};
  int Id = 0;
  MASTER_REFERENCES(ConditionMaster, Conditions);
  NullableString Title;
  NullableString Summary;
  MASTER_REFERENCES(RewardMaster, Rewards);
  DateTime StartDate;
  DateTime EndDate;
  bool HasVoice = false;
  int ADVLiveID = 0;  ///< The live that it hands over to; 0 for none.
  Array<int> EpisodeCharacters;
  MASTER(EpisodeMaster, (Category, Id), Category, Id, ConditionsPrimaryKey, Title, Summary, RewardsPrimaryKey,
         StartDate, EndDate, HasVoice, ADVLiveID, EpisodeCharacters);

  /// The list that a chapter screen shows: what the player has reached, then the next chapter as a locked entry.
  static ChapterList GetEventEpisodes(const Array<Ref<IChapterSelectableEpisodeMaster>>& chapters, int eventPoints);

  static std::string GetChapterBackgroundImagePath(int id);
  static TextureTask GetChapterBackgroundImageAsync(int id) {
    return LoadMasterTexture(GetChapterBackgroundImagePath(id));
  }
  std::string GetPreviewImagePath() const;
  TextureTask GetPreviewImageAsync() const { return LoadMasterTexture(GetPreviewImagePath()); }
};

}  // namespace Game
