/*
 * Runs the card menu, whose buttons open the deck editor, a character screen or a list of cards
 * that a certain action applies to. A CardAction joins the list's title, the scene a tap opens,
 * the test for its cards and the list's context. InitializeAsync creates one action per list
 * button, and LoadListAsync turns it into a scene at each tap.
 */
#include "game/cards/list/card_top_presenter.h"

#include "game/app/links/route.h"
#include "game/app/links/routes/cards.h"
#include "game/app/player_cards.h"
#include "game/app/player_profile.h"
#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_navigator.h"
#include "game/cards/deck/deck_edit_presenter.h"
#include "game/cards/detail/card_detail_presenter.h"
#include "game/cards/growth/card_stack_presenter.h"
#include "game/cards/growth/level_upgrade_presenters.h"
#include "game/cards/growth/limit_break_presenter.h"
#include "game/cards/list/card_list_cell.h"
#include "game/cards/list/card_list_presenter.h"
#include "game/cards/single_card_presenter.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/character/character_module.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(CardTopPresenter, _deckEditButton, _cardListButton, _upgradeCardButton, _upgradeSkillButton, _limitBreakButton,
         _stackButton, _parameterUpgradeButton, _clothSelectButton, _startAnimation);
const Route cardTopRoute = Route::ToScene<CardTopPresenter>(Routes::CardTop);

namespace {

/// Something to do with one card, which is first chosen from a list.
struct CardAction {
  DefinedGameTextType ListTitle;
  CardListPresenter::Handler OpenScene;
  CardListContext::Predicate AppliesTo = [](const Ref<Card>&) { return true; };
  /// Shared by every opening of the list, which therefore keeps its place.
  Ref<CardListContext> Context = New<CardListContext>();
};

/// The cards are picked anew each time the list opens, also on the way back to it.
Task<> LoadListAsync(CardAction action) {
  // The action is captured by value, so the callback has its own copy to work from whenever the
  // scene manager runs it. Copies still share one context through its Ref.
  return SceneManager::LoadSceneAsync<CardListPresenter>([action](Ref<CardListPresenter> list) {
    return list->InitializeAsync(action.OpenScene, Player::Cards().All().Values().Where(action.AppliesTo),
                                 action.ListTitle, action.Context);
  });
}

CardAction Inspection() { return {GameText::MemberList, LoadCardSceneAsync<CardDetailPresenter>}; }

CardAction Training() {
  // A pointer to a member of Card serves as the predicate, because std::function calls it through
  // the Ref it is given.
  return {GameText::TrainingMemberSelect, LoadCardSceneAsync<CardUpgradePresenter>, &Card::CanLevelUp};
}

CardAction SkillUpgrade() {
  return {GameText::SkillUpMemberSelect, LoadCardSceneAsync<SkillUpgradePresenter>, &Card::CanSkillLevelUp};
}

CardAction LimitBreak() {
  return {GameText::LimitBreakMemberSelect, LoadCardSceneAsync<LimitBreakPresenter>, &Card::CanLimitBreak};
}

CardAction Stacking() {
  const CardAction action{GameText::CardStackMemberSelect, LoadCardSceneAsync<CardStackPresenter>, &Card::CanStack};
  // Captures a plain pointer: a Ref would let the context own itself through its own filter and
  // never be released. The pointer stays valid as long as the filter lives inside that context.
  action.Context->SpecificFilter = [context = action.Context.Get()](const Ref<Card>& card) {
    // With the toggle off the list shows only the stackable cards that have a duplicate; with it
    // on, the rest of the stackable ones too.
    return context->SpecificToggle || card->HasDuplicateCard();
  };
  return action;
}

// Each opening by this route calls Inspection() and so gets a new context. It doesn't share the
// place kept by the menu's own list button.
const Route listRoute =
    Route::ToScene<CardListPresenter>("scene:CardList", [](Route::Parameters) { return LoadListAsync(Inspection()); });

}  // namespace

Task<> CardTopPresenter::InitializeAsync() {
  SetTitle(GameText::Unit, GameText::Select);
  AddSE(_deckEditButton->OnClick()).Subscribe(this, [] { return DeckEditPresenter::LoadAsync(); });

  // The subscription holds the action, and with it the context, so the scroll position and the
  // toggle last from one opening of the list to the next.
  const auto offer = [this](const Ref<Button>& button, CardAction action) {
    AddSE(button->OnClick()).Subscribe(this, [action] { return LoadListAsync(action); });
  };
  offer(_upgradeCardButton, Training());
  offer(_upgradeSkillButton, SkillUpgrade());
  offer(_limitBreakButton, LimitBreak());
  offer(_stackButton, Stacking());
  offer(_cardListButton, Inspection());
  AddSE(_parameterUpgradeButton->OnClick()).Subscribe(this, [this] {
    // Reads _character at the moment of the tap, since OpenAsync sets it only after the buttons
    // are connected.
    return Routes::ParameterUpgrade.OpenAsync(_character, true);
  });
  AddSE(_clothSelectButton->OnClick()).Subscribe(this, [this] {
    return Routes::CharacterClothSelect.OpenAsync(_character, true);
  });
  return {};
}

Task<> CardTopPresenter::OpenAsync() {
  // The base's opening is started first and its task handed back without waiting here. If the
  // module has no character at that point, _character keeps its former value.
  const Task<> opening = Base::OpenAsync();
  if (const auto& shown = _characterModule->LoadingCharacter()) _character = shown->Character;
  return opening;
}

Task<> CardTopPresenter::FinishOpenAsync() {
  _startAnimation->Play();
  return Base::FinishOpenAsync();
}

void CardTopPresenter::OnRevealed() {
  // Outside the beginner tutorial no button is pointed at, and within it only two phases do so:
  // FinishAssistOption leads to the card upgrade and FinishGacha to the deck editor.
  if (!TutorialManager::IsBeginnerTutorial()) return;
  const TutorialPhase phase = Player::Profile().TutorialPhase();
  if (phase == TutorialPhase::FinishAssistOption) TutorialNavigator::Show(_upgradeCardButton);
  if (phase == TutorialPhase::FinishGacha) TutorialNavigator::Show(_deckEditButton);
}

}  // namespace Game
