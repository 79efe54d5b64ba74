#pragma once

#include "game/club/club_scene/club_context.h"
#include "game/scaffold/transition_fade_module_base.h"

namespace Game {

class BackButtonModule;
class CampaignButton;
class MenuButtonModule;
class MyClubView;
class OtherClubView;
class StatusHeaderModule;
class TitleHeaderModule;

/// One player's club: the stage with the items on their spots and the owner's members, and over it the booth panel,
/// the player's own or a visited one's.
class ClubPresenter : public TransitionFadeModuleBase {
  COMPONENT(ClubPresenter, TransitionFadeModuleBase);
  MARKS(BGM{"bgm_0001"});

 public:
  using Context = ClubContext;

  Task<> InitializeAsync(Ref<Context> context);
  Task<> FinishOpenAsync() override;

 private:
  Task<> BackFromVisitAsync();
  Task<> AskReturnToTitleAsync();

  Module<BackButtonModule> _backButtonModule;
  Module<TitleHeaderModule> _titleHeaderModule;
  Module<StatusHeaderModule> _statusHeaderModule;
  Module<MenuButtonModule> _menuButtonModule;
  Ref<MyClubView> _myClubView;
  Ref<OtherClubView> _otherClubView;
  Ref<Button> _hideUIButton;
  Ref<Button> _liveViewButton;
  Ref<Button> _infoButton;
  Ref<GameObject> _clubCamera;
  Ref<CampaignButton> _campaignButtonBase;
};

}  // namespace Game
