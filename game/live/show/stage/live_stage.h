#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/card.h"

namespace Game {

class AudienceManager;
class ClubBackgroundModule;
class LiveCharacterManager;
class LiveClubItemManager;
class LiveMainPresenter;
class LiveSkillModel;
struct StageCues;

/// The club stage's part in a live: dresses it, and hands the chart's cues and the skills on to those who move it.
class LiveStage : public Component {
  COMPONENT(LiveStage, Component);

 public:
  /// Without `clothIds` the figures wear what the player has chosen for `cards`.
  Task<> InitializeAsync(Array<int> clothIds, Array<Ref<Card>> cards);
  /// The club's record for a disc's spot.
  Ref<Sprite> DiscSprite(int spotId) const;
  void Reset();
  const Ref<LiveCharacterManager>& CharacterManager() const { return _characterManager; }
  /// Calms the items down and moves in on the members, who take their places within `seconds`.
  void PlayFinish(Card::SDPose pose, float seconds);

 private:
  void Update() override;

  void TakeFormation(const Array<Ref<Card>>& cards);
  void Cue(const StageCues& cues);
  Task<> CheerAsync(Ref<LiveSkillModel> skill);

  Ref<Transform> _stageCamera;
  Ref<LiveCharacterManager> _characterManager;
  Ref<AudienceManager> _audienceManager;

  Weak<LiveMainPresenter> _presenter;
  Ref<ClubBackgroundModule> _stage;
  Ref<LiveClubItemManager> _clubItemManager;
};

}  // namespace Game
