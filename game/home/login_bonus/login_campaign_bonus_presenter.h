#pragma once

#include "engine/core/map.h"
#include "game/app/modules/fade_module_base.h"
#include "game/app/skip.h"
#include "game/masters/fwd.h"

namespace Game {

/// A campaign's stamp card. The stamps are its children, placed as on the picture.
class LoginCampaignBonusView : public Component {
  COMPONENT(LoginCampaignBonusView, Component);

 public:
  Task<> ShowBackgroundAsync(Ref<LoginBonusMaster> bonus);
  /// Stamps the days that have been reached; the last one lands now, unless `isSkipAnimation` is set.
  Task<> UpdateAsync(Ref<LoginBonusMaster> bonus, Array<Ref<LoginBonusItemMaster>> reached, Skip skip,
                     bool isSkipAnimation);

 private:
  Ref<RawImage> _background;
  Ref<RawImage> _foreground;
  Ref<Text> _period;
  Ref<Animation> _getStampBase;
};

/// Shows one login campaign after another: on the day's first visit to home, or from the menu just to look.
class LoginCampaignBonusPresenter : public FadeModuleBase {
  COMPONENT(LoginCampaignBonusPresenter, FadeModuleBase);

 public:
  MARKS(NeedsContext{});

  /// The menu's entry.
  static Task<> ShowLoginCampaignAsync();

  using Base::InitializeAsync;
  /// The first campaign's picture is there when the module opens.
  Task<> InitializeAsync(int loginBonusId);
  /// `progress` has the last day stamped, by the bonus's id. Ends when the last card has been tapped away.
  Task<> ShowAsync(Map<int, int> progress, bool isShowOnly);

 private:
  Task<> WaitForTapAsync();

  Ref<LoginCampaignBonusView> _view;
  Ref<Button> _skipButton;
  Ref<CanvasGroup> _tapToNextCanvasGroup;
  Skip _skip;
};

}  // namespace Game
