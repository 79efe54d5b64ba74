/*
 * Hosts a card list for an opener, which supplies the cards, the title, the context and the
 * handler of a tap; the presenter itself only connects them.
 */
#include "game/cards/list/card_list_presenter.h"

#include "game/app/sound/sound_player.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/cards/list/card_list_view.h"
#include "game/masters/text/cards_texts.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

REGISTER(CardListPresenter, _view);

Task<> CardListPresenter::InitializeAsync(Handler onSelected, Array<Ref<Card>> cards, DefinedGameTextType sceneName,
                                          Ref<CardListContext> context) {
  SetTitle(GameText::Unit, sceneName);
  _view->Initialize(cards, context);
  // The handler returns a task, so a tap can lead to work that takes time, such as loading a
  // scene.
  AddSE(_view->OnSelected()).Subscribe(this, onSelected);
  return {};
}

Task<> CardListPresenter::FinishOpenAsync() {
  if (TutorialManager::IsBeginnerTutorial()) _view->ShowTutorialNavigator();
  return Base::FinishOpenAsync();
}

}  // namespace Game
