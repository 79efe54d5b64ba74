#pragma once

#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class CharacterBackgroundView;
class CharacterInfoStoryButtonsView;
class Live2DCharacter;
class NumberBadge;
class UnitListView;

/// The plate under a standing member: her name, faded in with her and out before the next unit.
class UnitCharacterInformationViewBase : public Component {
  COMPONENT(UnitCharacterInformationViewBase, Component);

 public:
  /// Ends once it has faded in, over `fadeSeconds`.
  virtual Task<> SetDataAsync(Ref<CharacterMaster> character, float fadeSeconds);
  /// From whatever it shows now down to nothing.
  Task<> HideAsync(float fadeSeconds);

 protected:
  Ref<Text> _name;
  Ref<CanvasGroup> _canvasGroup;
};

/// The character select's plate: her names in her colour, her rank, and marks for new stories and missions. A tap on
/// it opens her top.
class CharacterNameView : public UnitCharacterInformationViewBase {
  COMPONENT(CharacterNameView, UnitCharacterInformationViewBase);

 public:
  Task<> SetDataAsync(Ref<CharacterMaster> character, float fadeSeconds) override;
  void SetCharacterMissionBadge(int count);
  Observable<> OnClick() const;

 private:
  Ref<Image> _background;
  Ref<Text> _englishName;
  Ref<Button> _button;
  Ref<Text> _characterRank;
  Ref<GameObject> _newBadge;
  Ref<NumberBadge> _missionBadge;
};

/// The episode select's plate: her names and rank over her two stories, which open her chapter select.
class EpisodeCharacterSelectCell : public UnitCharacterInformationViewBase {
  COMPONENT(EpisodeCharacterSelectCell, UnitCharacterInformationViewBase);

 public:
  Task<> SetDataAsync(Ref<CharacterMaster> character, float fadeSeconds) override;

 private:
  Ref<Image> _background;
  Ref<Text> _englishName;
  Ref<Text> _characterRank;
  Ref<CharacterInfoStoryButtonsView> _storyButtonsView;
};

/// Every member of the chosen unit stands side by side as an animated character over her plate: a tap makes her
/// speak and brings her to the front, and a long press opens her top. The plate is the scene's own.
class UnitLive2DSelectScene : public StandardSceneBase {
  COMPONENT(UnitLive2DSelectScene, StandardSceneBase);

 public:
  /// What the scene shows first; it remembers the last unit chosen, for a reload or a way back.
  struct Context : RefCounted {
    int ImageIndex = 1;
  };

  using Base::InitializeAsync;
  virtual Task<> InitializeAsync(Ref<Context> context);

 protected:
  virtual UnitCharacterInformationViewBase& Plate(int slot) const = 0;
  virtual int PlateCount() const = 0;
  /// Fills slot's plate for the member who stands there.
  virtual Task<> SetCharacterInformationViewAsync(int slot, Ref<CharacterMaster> character) = 0;
  Task<> LoadCharacterTopSceneAsync(Ref<CharacterMaster> character);

  /// Who stands in each slot now.
  Array<Ref<CharacterMaster>> _members;

 private:
  Task<> ShowUnitAsync(int imageIndex);
  Task<> StandAsync(int slot, Ref<CharacterMaster> member);

  OptionalRef<CharacterBackgroundView> _backgroundView;
  Array<Ref<Live2DCharacter>> _characters;
  Ref<UnitListView> _unitListView;
  /// The parent of the slots, whose order is their drawing order.
  Ref<RectTransform> _slots;

  Ref<Context> _context;
  bool _isFirstUnit = true;
};

/// The unit select over plates of one kind.
template <class TPlate>
class UnitLive2DSelectSceneBase : public UnitLive2DSelectScene {
  GENERIC_COMPONENT(UnitLive2DSelectSceneBase, (UnitLive2DSelectScene), _infoViews);

 protected:
  UnitCharacterInformationViewBase& Plate(int slot) const final { return *_infoViews[slot]; }
  int PlateCount() const final { return _infoViews.Count(); }

  /// Slot i's plate, in a parent that is shown with the slot.
  Array<Ref<TPlate>> _infoViews;
};

/// Her names, rank and marks under each member; opened from the town map's buttons, the missions and links.
class CharacterSelectPresenter : public UnitLive2DSelectSceneBase<CharacterNameView> {
  COMPONENT(CharacterSelectPresenter, UnitLive2DSelectSceneBase);
  MARKS(BGM{"bgm_0001"});

 public:
  static Task<> LoadAsync(Ref<Context> context = New<Context>());
  Task<> InitializeAsync(Ref<Context> context) override;

 protected:
  Task<> SetCharacterInformationViewAsync(int slot, Ref<CharacterMaster> character) override;

 private:
  Map<int, int> _missionBadges;
};

/// For reading: each plate shows her rank and her two stories.
class EpisodeCharacterSelectPresenter : public UnitLive2DSelectSceneBase<EpisodeCharacterSelectCell> {
  COMPONENT(EpisodeCharacterSelectPresenter, UnitLive2DSelectSceneBase);
  MARKS(BGM{"bgm_0001"});

 public:
  static Task<> LoadAsync(Ref<Context> context = New<Context>());
  Task<> InitializeAsync(Ref<Context> context) override;

 protected:
  Task<> SetCharacterInformationViewAsync(int slot, Ref<CharacterMaster> character) override;
};

}  // namespace Game
