#pragma once

#include "game/characters/character_scene_base.h"
#include "game/ui/navigation/swipe_detector.h"

namespace Game {

class CharacterModule;
class CharacterAbstractView;
class CharacterBackgroundView;
class CharacterInfoStoryButtonsView;

/// Her names, rank and colour, and the buttons to her screens.
class CharacterTopView : public Component {
  COMPONENT(CharacterTopView, Component);

 public:
  void SetData(const Ref<CharacterMaster>& character);

  Observable<> OnProfileClick() const;
  Observable<> OnAlbumClick() const;
  Observable<> OnCharacterRankClick() const;
  Observable<> OnCostumeClick() const;
  Observable<> OnRankRewardClick() const;
  Observable<> OnMemoryClick() const;
  Observable<> OnCharacterMissionClick() const;
  /// Left and right only.
  Observable<SwipeDetector::Direction> OnSwipeHorizon() const;

 private:
  Ref<CharacterAbstractView> _characterAbstractView;
  Ref<Text> _characterRank;
  Ref<Button> _profileButton, _albumButton, _costumeButton, _characterRankButton, _characterRankRewardButton,
      _memoryButton, _characterMissionButton;
  Ref<SwipeDetector> _swipeDetecter;
  Array<Ref<Image>> _characterColorImages;
};

/// The hub of one character: she stands in the middle, and a swipe steps to the next member of her unit.
class CharacterTopPresenter : public CharacterSceneBase {
  COMPONENT(CharacterTopPresenter, CharacterSceneBase);
  MARKS(NeedsContext{});

 public:
  Task<> OpenAsync() override;

  /// Her top, from anywhere: no choice of characters offered on arrival.
  static Task<> LoadAsync(Ref<CharacterMaster> character);

 protected:
  Task<> InitializeInternalAsync() override;

 private:
  void ShiftCharacter(SwipeDetector::Direction direction);
  Task<> BackAsync();
  Task<> ShowMissionsAsync();

  Module<CharacterModule> _characterModule;
  Ref<CharacterBackgroundView> _backgroundView;
  Ref<CharacterTopView> _view;
  Ref<CharacterInfoStoryButtonsView> _storyButtonsView;
  Ref<Button> _characterSelectButton;
  Ref<NumberBadge> _missionNumberBadge;
};

}  // namespace Game
