/*
 * Declares a scene for a single card, whose title, illustration, tab, detail, affection and stack
 * views are held as references beside the buttons for the picture, the profile card and the
 * episode. InitializeAsync takes the card, and the private steps split the work into illustration,
 * episode and profile card.
 */
#pragma once

#include "game/cards/single_card_presenter.h"
#include "game/masters/fwd.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class CardDetailAffectionView;
class CardDetailStackView;
class CardDetailView;
class CardIllustExpandView;
class CardIllustView;
class CardTitleView;
class EpisodeButton;

/// One of the player's cards at length, from which every kind of growth starts.
class CardDetailPresenter : public StandardSceneBase, public ISingleCardPresenter {
  COMPONENT(CardDetailPresenter, StandardSceneBase);
  MARKS(NeedsContext{});

 public:
  using Base::InitializeAsync;
  // The using declaration above keeps the base's overloads of this name visible, since declaring
  // one here would otherwise hide them.
  Task<> InitializeAsync(Ref<Card> card) override;

 private:
  std::string BackgroundTexturePath() const override { return "ondemand/background/bg_member_detail.jpg"; }

  void SetUpIllust();
  void SetUpEpisode();
  Task<> ReadEpisodeAsync();
  void ShowProfileCardButton();
  Task<> ChangeIllustAsync();
  /// None clears the profile's card.
  Task<> SetProfileCardAsync(Ref<Card> card);

  Ref<CardTitleView> _titleView;
  Ref<CardIllustView> _illustView;
  Ref<CardIllustExpandView> _illustExpandView;
  Ref<Tab> _tab;
  Ref<CardDetailView> _detailView;
  Ref<CardDetailAffectionView> _affectionView;
  Ref<CardDetailStackView> _stackView;
  Ref<Button> _illustChangeButton;
  Ref<Button> _illustExpandButton;
  Ref<Button> _setProfileCardButton;
  Ref<Button> _unsetProfileCardButton;
  Ref<Button> _characterTopButton;
  Ref<EpisodeButton> _episodeButton;

  Ref<Card> _card;
};

}  // namespace Game
