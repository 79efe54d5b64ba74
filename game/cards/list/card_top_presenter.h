#pragma once

#include "game/scaffold/standard_scene_base.h"

namespace Game {

class CharacterModule;
class CharacterSceneContext;

/// The members' hub, from which decks are edited and cards grown.
class CardTopPresenter : public StandardSceneBase {
  COMPONENT(CardTopPresenter, StandardSceneBase);

 public:
  Task<> InitializeAsync() override;
  Task<> OpenAsync() override;
  Task<> FinishOpenAsync() override;

 private:
  /// In the order in which they come in.
  Array<Ref<Button>> Buttons() const;
  Task<> SlideButtonsInAsync();
  void ShowTutorialNavigator();

  Module<CharacterModule> _characterModule;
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
  Ref<CharacterSceneContext> _characterContext;
};

}  // namespace Game
