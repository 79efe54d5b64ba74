#pragma once

#include "game/app/modules/fade_module_base.h"
#include "game/gacha/animation/gacha_animation_model.h"

namespace Game {

class CardGetAnimator;
class GachaAnimationAnniversarySilhouette;
class GachaAnimationNavigationClockAnimation;
class GachaAnimationNextMemberAnimation;
class GachaAnimationPostEffect;
class GachaAnimationPostEffectApplier;
class GachaAnimationUnitFlavorAnimation;
class GachaAnimationWhoAreYouAnimation;

/// What both previews share: the card's model, loaded as a draw's would be, and their cycle played without end.
class PreviewGachaAnimationModule : public Component {
  COMPONENT(PreviewGachaAnimationModule, Component);

 public:
  /// Loads the card's files, then starts the cycle; ends once it has started.
  Task<> InitializeAsync();

 protected:
  virtual Task<> PlayCycleAsync() = 0;
  /// The steps through rarities a card climbs, with the post effect on each.
  Task<> PlayRankUpsAsync(int firstRarity, bool isAnniversary);

  Ref<GachaAnimationPostEffectApplier> _effectApplier;
  bool _playNextMember = true;
  int _rankUpCount = 0;
  Ref<GachaAnimationNextMemberAnimation> _nextMember;
  float _repeatInterval = 1;
  int _cardId = 0;
  Ref<GachaAnimationModel> _model;

 private:
  Task<> LoopAsync();
};

/// An anniversary card's road: climbs with the anniversary step, the who-are-you, and her silhouette.
class PreviewAnniversaryGachaAnimation : public PreviewGachaAnimationModule {
  COMPONENT(PreviewAnniversaryGachaAnimation, PreviewGachaAnimationModule);

 public:
  /// Six colours that stand in for the card's own.
  struct ColorData {
    Color mainColor = Color::White;
    Color charaColor = Color::White;
    Color charaBlackColor = Color::White;
    Color charaWhiteColor = Color::White;
    Color flareColor = Color::White;
    Color particleColor = Color::White;
    GROUP_FIELDS(ColorData, mainColor, charaColor, charaBlackColor, charaWhiteColor, flareColor, particleColor);
  };

  /// A colour as a colour file writes it: "#RRGGBBAA".
  static std::string ColorCode(Color color);
  /// The stand-in colours as the card's colour file would give them.
  Ref<GachaAnimationCharacterColorData> AnniversaryColorData() const;

 private:
  Task<> PlayCycleAsync() override;

  bool _playWhoAreYou = true;
  Ref<GachaAnimationWhoAreYouAnimation> _whoAreYou;
  bool _playSilhouette = true;
  Ref<GachaAnimationAnniversarySilhouette> _anniversarySilhouette;
  OptionalRef<Texture> _charaSilhouette0;
  OptionalRef<Texture> _charaSilhouette1;
  bool _useColorData = false;
  ColorData _colorData;
};

/// A navigation card's road: climbs, the unit's logo, the clock, and the reveal.
class PreviewNavigationGachaAnimation : public PreviewGachaAnimationModule {
  COMPONENT(PreviewNavigationGachaAnimation, PreviewGachaAnimationModule);

 private:
  Task<> PlayCycleAsync() override;

  bool _playUnitLogo = true;
  Array<Ref<GachaAnimationUnitFlavorAnimation>> _unitFlavorAnimations;
  bool _playNavigationClock = true;
  Ref<GachaAnimationNavigationClockAnimation> _navigationClock;
  Ref<CardGetAnimator> _cardGetAnimator;
};

/// For the team: one card's intros played again and again, without a draw.
class PreviewGachaAnimation : public FadeModuleBase {
  COMPONENT(PreviewGachaAnimation, FadeModuleBase);
  MARKS(BGM{"bgm_gacha"}, IgnoreBackScene{});

 public:
  NESTED_ENUM(AnimationType, int, Anniversary, Navigation);

  Task<> InitializeAsync() override;
  Task<> FinishOpenAsync() override;

 private:
  Ref<PreviewAnniversaryGachaAnimation> _anniversaryAnimation;
  Ref<PreviewNavigationGachaAnimation> _navigationAnimation;
  AnimationType _previewAnimation = AnimationType::Anniversary;
};

}  // namespace Game
