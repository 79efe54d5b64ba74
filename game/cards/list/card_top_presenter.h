#pragma once

#include "game/scaffold/hub_scene_base.h"

namespace Game {

struct CharacterMaster;

/// The members' hub, from which decks are edited and cards grown.
class CardTopPresenter : public HubSceneBase {
  COMPONENT(CardTopPresenter, HubSceneBase);

 public:
  Task<> InitializeAsync() override;
  Task<> OpenAsync() override;
  Task<> FinishOpenAsync() override;

 private:
  void OnRevealed() override;

  Ref<Button> _deckEditButton;
  Ref<Button> _cardListButton;
  Ref<Button> _upgradeCardButton;
  Ref<Button> _upgradeSkillButton;
  Ref<Button> _limitBreakButton;
  Ref<Button> _stackButton;
  Ref<Button> _parameterUpgradeButton;
  Ref<Button> _clothSelectButton;
  Ref<Animation> _startAnimation;

  /// For the scenes about the character who stands here.
  Ref<CharacterMaster> _character;
};

}  // namespace Game
