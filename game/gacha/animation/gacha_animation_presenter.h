#pragma once

#include "engine/core/random.h"
#include "game/app/modules/fade_module_base.h"
#include "game/app/skip.h"
#include "game/gacha/animation/gacha_animation_model.h"
#include "pumice/scene/module_base.h"

namespace Game {

class CardGetAnimator;
class GachaAnimationCommonAnimation;
class GachaAnimationCountDownAnimation;
class GachaAnimationNextMemberAnimation;
class GachaAnimationPostEffectApplier;
class GachaFixedEffectRoulettePanel;
class GachaAnimationUnitFlavorAnimation;
class GachaAnimationWhoAreYouAnimation;
class GachaAnimationAnniversarySilhouette;
class GachaAnimationNavigationClockAnimation;
class GachaDrawData;
class IGachaCommonAnimation;
class IHasPostEffect;
struct UnitMaster;

/// Between a draw and its result: a start, a count down with a flare for every card, and each card in turn, climbing
/// through its fake rarities to its own, revealed by its rarity's performance. The skip button passes over every card
/// that is neither new nor at least a 3, until it comes to one that is.
class GachaAnimationPresenter : public FadeModuleBase {
  COMPONENT(GachaAnimationPresenter, FadeModuleBase);
  MARKS(BGM{"bgm_gacha"}, IgnoreBackScene{}, NeedsContext{}, Uninterruptible{});

 public:
  enum class StartType { Normal, Special };
  enum class CountDownType { Normal, Special, NormalShutdown, SpecialShutdown };

  static constexpr float ProbStageSpecial = 0.6f;
  static constexpr float ProbCountDownSpecial = 0.6f;
  static constexpr float ProbShutDown = 1.0f;

  /// The chances, for one rarity, of each number of fake rank-up steps before the card's true rarity shows.
  struct RankUpConfig {
    struct Config {
      int RankUpCount = 0;
      float Probability = 0;
    };
    Array<Config> Configs;

    /// 0 when no row is drawn; without rows nothing is drawn at all.
    int DecideRankUpCount(RandomSource& random) const;
    /// The row that a draw of `value`, from 0 to 1, falls in.
    int RankUpCountAt(float value) const;
  };

  /// The chance of each number of fake steps, by rarity id.
  static const Array<RankUpConfig>& RankUpConfigs();
  /// One model for each drawn card, in draw order, each with its rank-up steps drawn in turn.
  static Array<Ref<GachaAnimationModel>> MakeModels(const GachaDrawData& data, RandomSource& random);
  /// A shut-down shows the lowest high card first, the earliest of equals, in place of the first card.
  static void MoveShutdownCardFirst(Array<Ref<GachaAnimationModel>>& models);
  /// What a skip passes over: a card that is not new, or is below a 3.
  static bool IsPassedOver(const GachaAnimationModel& model, bool isSkipRequested);

  Task<> InitializeAsync(Ref<GachaDrawData> gachaDrawData);
  Task<> FinishOpenAsync() override;

 private:
  void Prepare();
  bool DrawLots(float probability) { return _random.Value() < probability; }
  bool IsSkipRequested() const { return _allSkipSource.IsPressed(); }
  Task<> PlayCardAsync(Ref<GachaAnimationModel> model, bool isShutdownCard);
  Task<> ShowResultsAsync();
  Task<bool> PlayNextMemberAnimation(Ref<GachaAnimationModel> model);
  Task<> PlayCardAnimation(Ref<GachaAnimationModel> model);
  Task<> PlayFlavorAnimation(Ref<GachaAnimationModel> model);
  Task<> PlayUnitLogoAsNavigation(Ref<GachaAnimationModel> model);
  /// Plays a piece with its post effect applied meanwhile.
  template <class Piece>
  Task<> PlayWithPostEffect(Ref<Piece> piece);
  Ref<GachaAnimationUnitFlavorAnimation> FlavorOf(const Ref<UnitMaster>& unit) const;

  Array<Ref<GachaAnimationCommonAnimation>> _startAnimations;
  Array<Ref<GachaAnimationCountDownAnimation>> _countDownAnimations;
  Ref<GachaAnimationNextMemberAnimation> _nextMemberAnimation;
  Ref<GachaAnimationWhoAreYouAnimation> _whoAreYouAnimation;
  Ref<GachaAnimationAnniversarySilhouette> _anniversarySilhouette;
  Ref<GachaAnimationNavigationClockAnimation> _navigationClockAnimation;
  Array<Ref<GachaAnimationUnitFlavorAnimation>> _flavorAnimations;
  Ref<CardGetAnimator> _cardAnimator;
  Ref<GachaAnimationPostEffectApplier> _effectApplier;
  Ref<Button> _allSkipButton;

  Ref<GachaFixedEffectRoulettePanel> _fesGachaRoulettePanel;
  Ref<GachaDrawData> _gachaDrawData;
  Array<Ref<GachaAnimationModel>> _models;
  bool _skipSpecialIntro = false;
  /// Pressed by the skip button alone: the back key does not skip the draw. The start, the count down and the next
  /// member's stage are handed it, and each of their steps stops at the press.
  Skip _allSkipSource;
  /// The performance's own chance, so that nothing else that draws lots changes it.
  RandomSource _random{0};
};

}  // namespace Game
