#pragma once

#include "game/masters/text/defined_game_text_type.h"
#include "game/scaffold/standard_scene_base.h"
#include "shared/objects/card.h"

namespace Game {

class CardListView;
struct CardListContext;

/// A screen that is nothing but a card list. Its opener says what a tap leads to.
class CardListPresenter : public StandardSceneBase {
  COMPONENT(CardListPresenter, StandardSceneBase);

 public:
  using Handler = std::function<Task<>(Ref<Card>)>;

  using Base::InitializeAsync;
  Task<> InitializeAsync(Handler onSelected, Array<Ref<Card>> cards, DefinedGameTextType sceneName,
                         Ref<CardListContext> context);
  Task<> FinishOpenAsync() override;

 private:
  Ref<CardListView> _view;
};

}  // namespace Game
