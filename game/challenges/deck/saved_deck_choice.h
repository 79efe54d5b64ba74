#pragma once

#include "game/prelude.h"

namespace Game {

class ChampionshipDeckSelector;
class LiveDeckSelectSaveData;

/// The deck of a challenge's unit screen: the one chosen last on any live's unit screen, kept as it changes, with the
/// start allowed only while its main members are all there. A slot's tap opens its cards under the screen's title.
class SavedDeckChoice {
 public:
  void Initialize(const Ref<Object>& owner, Ref<ChampionshipDeckSelector> selector, Ref<Button> startButton, std::string title);
  int DeckId() const;

 private:
  void Choose(int deckId);

  Ref<ChampionshipDeckSelector> _selector;
  Ref<Button> _startButton;
  Ref<LiveDeckSelectSaveData> _saveData;
  std::string _title;
};

}  // namespace Game
