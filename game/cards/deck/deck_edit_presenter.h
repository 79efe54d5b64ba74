#pragma once

#include "game/cards/deck/deck_helper.h"
#include "game/scaffold/standard_scene_base.h"

namespace Game {

class DeckSelector;
class Swapper;
struct DeckSlotTap;

/// Where the player looks through their decks, edits them and chooses the main one.
class DeckEditPresenter : public StandardSceneBase {
  COMPONENT(DeckEditPresenter, StandardSceneBase);

 public:
  /// The deck on show, at first the main one. It outlasts a trip to the card pick.
  struct Context : RefCounted {
    Context();
    Ref<Deck> CurrentDeck() const;

    int CurrentDeckId;
  };

  /// Changes to this scene, on the main deck.
  static Task<> LoadAsync();

  using Base::InitializeAsync;
  Task<> InitializeAsync(Ref<Context> context);
  Task<> FinishOpenAsync() override;

 private:
  Task<> AdvanceTutorialAsync();
  void ConnectControls();
  void Redraw();

  Task<> SaveAsync(DeckHelper::Converter convert);
  Task<> RenameAsync(std::string name);
  Task<> EditSlotAsync(DeckSlotTap slot);
  Task<> SwapAsync(int first, int second);
  Task<> RecommendAsync();
  Task<> ResetAsync();
  Task<> MakeMainAsync();

  Ref<Button> _recommendButton;
  Ref<Button> _resetButton;
  Ref<Button> _setMainButton;
  Ref<DeckSelector> _deckSelector;
  Ref<InputField> _deckNameInput;
  Ref<Swapper> _swapper;

  Ref<Context> _context;
  /// The tutorial's change of the deck is done: the beginners' missions take it from here.
  bool _leadsToBeginnersMission = false;
};

}  // namespace Game
