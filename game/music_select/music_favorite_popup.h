#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

/// One favourite list: whether the song is in it, and its name.
class MusicFavoriteCheck : public Component {
  COMPONENT(MusicFavoriteCheck, Component);

 public:
  void Show(bool isFavorite, std::string deckName);
  void SetName(std::string deckName);
  bool IsOn() const;
  Observable<std::string> OnEndEdit() const;

 private:
  Ref<Toggle> _toggle;
  Ref<InputField> _text;
};

/// Chooses the favourite lists that hold a song. A new name is saved at once, the choice only by OK.
class MusicFavoritePopup : public ZVNPopupContentBase {
  COMPONENT(MusicFavoritePopup, ZVNPopupContentBase);

 public:
  /// Ends when the popup has closed: true once the choice has been saved.
  Task<bool> ShowAsync(int musicId);

 private:
  Task<> RenameAsync(int deckId, std::string name);
  Task<> SaveAsync(int musicId);

  /// By the list's number.
  Array<Ref<MusicFavoriteCheck>> _checks;
};

}  // namespace Game
