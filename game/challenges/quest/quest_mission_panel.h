#pragma once

#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

class DifficultyLabel;
class LoopText;

/// A block's song: on a map that resets, the player's own choice, and otherwise the chart that it fixes; its length and
/// the assists it plays with.
class QuestMusicView : public Component {
  COMPONENT(QuestMusicView, Component);

 public:
  void SetData(const Ref<QuestBlockMaster>& block);

 private:
  Ref<RawImage> _jacketImage;
  /// What the jacket shows while the song is the player's to choose.
  Ref<Sprite> _emptyJacketSprite;
  Ref<LoopText> _musicName;
  Ref<DifficultyLabel> _difficultyLabel;
  Ref<Text> _level;
  Ref<Text> _lengthText;
  Ref<RawImage> _assistImage;
};

/// The chosen block under the road: its song, its clear condition, and on a map without resets the way to all that
/// the block fixes.
class QuestMapMissionPanel : public Component {
  COMPONENT(QuestMapMissionPanel, Component);

 public:
  void SetData(const Ref<QuestBlockMaster>& block);

 private:
  void Start() override;

  Ref<QuestMusicView> _musicView;
  Ref<Text> _missionText;
  Ref<Button> _infoButton;
  Ref<QuestBlockMaster> _master;
};

}  // namespace Game
