#pragma once

#include "engine/core/map.h"
#include "game/app/modules/fade_module_base.h"
#include "game/app/skip.h"
#include "shared/objects/login_bonus.h"

namespace Game {

class CharacterModule;
class LoginBonusCell;
class LoginBonusRewardGetIcon;
class MileageRankIcon;

/// The two stamp cards, daily and mileage, and the list of what today has brought.
class LoginBonusView : public Component {
  COMPONENT(LoginBonusView, Component);

 public:
  Task<> InitializeAsync(Map<int, Ref<LoginBonus>> bonuses);
  /// Stamps today while a character greets the player.
  Task<> UpdateAsync(Ref<CharacterModule> character, Skip skip);
  Task<> UpdateGetRewardAsync(Skip skip);
  /// Ends when the player taps next.
  Task<> WaitForNextTapAsync();
  void HideGetReward();

 private:
  Task<> StampAsync(Task<> greeting, CancellationToken skip);

  Ref<RawImage> _background;
  Ref<LoginBonusCell> _loginBonusCell;
  Ref<LoginBonusCell> _mileageBonusCell;
  Ref<MileageRankIcon> _mileageRankIcon;
  Ref<RawImage> _mileageCharacterImage;
  Ref<GameObject> _mileageOtherUI;
  Ref<GameObject> _noMileageOtherUI;
  Ref<GameObject> _rewardGetBackpanel;
  Ref<GameObject> _rewardGetIconParent;
  Ref<LoginBonusRewardGetIcon> _rewardGetIconBase;
  Ref<Button> _nextButton;
  Array<Ref<LoginBonusRewardGetIcon>> _rewardGetIcons;
};

/// The daily login bonus, which plays while home is loading.
class LoginBonusPresenter : public FadeModuleBase {
  COMPONENT(LoginBonusPresenter, FadeModuleBase);

 public:
  MARKS(NeedsContext{});

  using Base::InitializeAsync;
  /// By the bonus's id.
  Task<> InitializeAsync(Map<int, Ref<LoginBonus>> bonuses);
  /// Ends when the player goes on.
  Task<> ShowAsync();

 private:
  Ref<LoginBonusView> _view;
  Ref<Button> _skipButton;
  Ref<CharacterModule> _characterModule;
};

}  // namespace Game
