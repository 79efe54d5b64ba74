#pragma once

#include "game/gacha/animation/block_distortion_post_effect.h"
#include "game/masters/fwd.h"
#include "game/masters/master.h"
#include "game/scaffold/standard_scene_base.h"
#include "game/ui/popup/full_screen_popup.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/enums/episode_enums.h"
#include "shared/objects/level.h"

namespace Engine {
class Animation;
}  // namespace Engine

namespace Game {

class Gauge;

/// A unit's toggle with its rank, the experience to the next one and a new badge.
class StorySelectUnitButtonView : public Component {
  COMPONENT(StorySelectUnitButtonView, Component);

 public:
  /// No level leaves the rank parts as they are.
  void SetData(const Ref<Level>& level, bool isNew);
  Observable<> OnSelect() const { return _selectSubject; }
  void Select() { _toggle->SetIsOn(true); }

 private:
  void Start() override;

  Ref<Toggle> _toggle;
  Ref<GameObject> _active;
  Ref<GameObject> _inactive;
  OptionalRef<Text> _unitRank;
  OptionalRef<Text> _expToNextLevel;
  OptionalRef<Gauge> _unitRankGauge;
  OptionalRef<GameObject> _rankMax;
  Ref<GameObject> _newBadge;
  Subject<> _selectSubject;
};

/// The pictures of a unit, brought in and out by clips.
class StorySelectUnitInfoAnimation : public Component {
  COMPONENT(StorySelectUnitInfoAnimation, Component);

 public:
  void PlayIn(const Array<Ref<Texture>>& textures);
  Task<> PlayOutAsync();

 private:
  Array<Ref<RawImage>> _images;
  Ref<Animation> _animation;
  std::string _inAnimation = "In";
  std::string _outAnimation = "Out";
};

/// The tear through a unit's pictures as they come and go, as far as its clips take it: its pass draws the panel
/// below it again through the effect's material, and only while there is a tear to draw.
class BlockDistortionEffect : public BlockDistortionPostEffect {
  COMPONENT(BlockDistortionEffect, BlockDistortionPostEffect);

 private:
  void LateUpdate() override;
  void OnDisable() override { _pass->SetActive(false); }

  Ref<Drawable> _pass;
};

/// The members of a unit, in the order they stand.
struct UnitCharacter {
  Array<int> CharacterIds;
  GROUP_FIELDS(UnitCharacter, CharacterIds);
};

/// The chosen unit: the members one by one in the first season, the whole unit after; its name and summary.
class StorySelectUnitInfoView : public Component {
  COMPONENT(StorySelectUnitInfoView, Component);

 public:
  Task<> UpdateViewAsync(int season, int unitId, CancellationToken token);

 private:
  Array<TextureTask> LoadCharacterTexturesAsync(int unitId) const;
  Array<TextureTask> LoadUnitTexturesAsync(int unitId) const;

  Array<UnitCharacter> _unitCharacterIds;
  Ref<Text> _unitName;
  Ref<Text> _unitSummary;
  Ref<Image> _unitSummaryBackground;
  Array<Color> _unitSummaryBackgroundColors;
  Ref<StorySelectUnitInfoAnimation> _dividedAnimation;
  Ref<StorySelectUnitInfoAnimation> _unifiedAnimation;
  bool _isInitialized = false;
};

/// The units' introduction movies.
class UnitMovieSelectPopup : public FullScreenPopupContentBase {
  COMPONENT(UnitMovieSelectPopup, FullScreenPopupContentBase);

 public:
  static std::string MoviePath(int unitId);

  Task<> ShowAsync();

 private:
  /// The first is unit 1's.
  Array<Ref<Button>> _buttons;
  Ref<Button> _closeButton;
};

/// The units of one season: a toggle each, the chosen unit's pictures, and the way to its chapters.
class StorySelectPresenter : public StandardSceneBase {
  COMPONENT(StorySelectPresenter, StandardSceneBase);
  MARKS(NeedsContext{});

 public:
  static Task<> LoadAsync(int season);

  void Initialize(int season);
  Task<> ShowMovieSelectPopup();

 private:
  Ref<StorySelectUnitInfoView> _unitInfoView;
  /// The first is unit 1.
  Array<Ref<StorySelectUnitButtonView>> _unitButtonViews;
  Ref<Button> _confirmButton;
  Ref<Button> _movieSelectButton;

  int _currentSelectUnitId = 1;
  Pumice::AutoCancellationTokenSource _updateUnitInfoViewCanceller;
};

}  // namespace Game
