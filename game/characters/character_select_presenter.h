#pragma once

#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class CharacterBackgroundView;
class CharacterInfoStoryButtonsView;
class Live2DCharacter;
class UnitListView;

/// The plate under a standing member: her names in her colour, her rank, and marks for new stories and missions.
class CharacterNameView : public Component {
  COMPONENT(CharacterNameView, Component);

 public:
  /// Fades in over `fadeSeconds`.
  Task<> SetDataAsync(Ref<CharacterMaster> character, float fadeSeconds);
  Task<> HideAsync(float fadeSeconds);
  void SetCharacterMissionBadge(int count);
  Observable<> OnClick() const;

 private:
  Ref<Text> _name, _englishName, _characterRank;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Image> _background;
  Ref<Button> _button;
  OptionalRef<GameObject> _newBadge;
  OptionalRef<NumberBadge> _missionBadge;
  /// On the episode select: her two stories.
  OptionalRef<CharacterInfoStoryButtonsView> _storyButtonsView;
};

/// Every member of a unit stands side by side as an animated character: a tap makes her speak and brings her to
/// the front, and a long press or her plate opens her top.
class CharacterSelectPresenter : public StandardSceneBase {
  COMPONENT(CharacterSelectPresenter, StandardSceneBase);
  MARKS(BGM{"bgm_0001"});

 public:
  /// What the scene shows first.
  struct Context : RefCounted {
    int ImageIndex = 1;
  };

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<Context> context);
  static Task<> LoadAsync(Ref<Context> context = New<Context>());

 protected:
  /// The header's category: the characters, or the stories.
  virtual std::string Category() const;

 private:
  Task<> ShowUnitAsync(int imageIndex);
  Task<> StandAsync(int slot, Ref<CharacterMaster> member);
  Task<> LoadCharacterTopSceneAsync(Ref<CharacterMaster> character);

  Ref<CharacterBackgroundView> _backgroundView;
  Array<Ref<Live2DCharacter>> _characters;
  Ref<UnitListView> _unitListView;
  Array<Ref<CharacterNameView>> _infoViews;
  Ref<RectTransform> _slots;

  Ref<Context> _context;
  Map<int, int> _missionBadges;
  Array<Ref<CharacterMaster>> _members;
  bool _isFirstUnit = true;
};

/// The same, for reading: each plate shows her rank and her two stories.
class EpisodeCharacterSelectPresenter : public CharacterSelectPresenter {
  COMPONENT(EpisodeCharacterSelectPresenter, CharacterSelectPresenter);
  MARKS(BGM{"bgm_0001"});

 public:
  static Task<> LoadAsync(Ref<Context> context = New<Context>());

 protected:
  std::string Category() const override;
};

}  // namespace Game
