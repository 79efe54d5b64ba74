#pragma once

#include "game/cards/single_card_presenter.h"
#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class CardStackSteps;
class CardStackView;
class RequiredStockList;

/// Merges a duplicate into a card, or its rarity's common item where there is none, one step at a time.
class CardStackPresenter : public StandardSceneBase, public ISingleCardPresenter {
  COMPONENT(CardStackPresenter, StandardSceneBase);
  MARKS(NeedsContext{});

 public:
  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<Card> card) override;

 private:
  std::string BackgroundTexturePath() const override { return "ondemand/background/bg_ex_training.jpg"; }

  void Render();
  Task<> StackAsync();
  Task<> AnimateAsync();

  Ref<CardStackView> _view;
  Ref<CardStackSteps> _stepsView;
  Ref<RequiredStockList> _requiredStockList;
  Ref<Button> _executeButton;
  Ref<Animation> _stackAnimation;
  Array<Ref<RawImage>> _cardImages;
  Ref<Image> _characterColorImage;

  Ref<Card> _card;
  Ref<StockMaster> _commonStock;
  std::optional<Task<Ref<Texture>>> _illust;
};

}  // namespace Game
