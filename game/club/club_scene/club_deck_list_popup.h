#pragma once

#include "engine/reactive/subject.h"
#include "game/ui/popup/zvn_popup_content_base.h"
#include "shared/objects/club.h"

namespace Game {

class InputField;

/// One club deck in the list: its picture, its name to edit, and its buttons.
class ClubDeckView : public Component {
  COMPONENT(ClubDeckView, Component);

 public:
  void SetData(Ref<ClubDeck> deck);

  Observable<std::string> OnEditName() const;
  Observable<> OnShowEffect() const;
  Observable<> OnSetVisualDeck() const;
  Observable<> OnReset() const;

 private:
  Task<> ShowThumbnailAsync(Ref<ClubDeck> deck);

  Ref<RawImage> _thumbnail;
  Ref<GameObject> _defaultThumbnail;
  Ref<InputField> _name;
  Ref<Button> _showEffectButton;
  Ref<Button> _setVisualDeckButton;
  Ref<Text> _setVisualDeckButtonText;
  Ref<Button> _resetButton;
};

/// The player's club decks with their pictures: each can be renamed, looked through, put on show or emptied. Every
/// change goes to the server first, and then into the very deck records that the screens hold.
class ClubDeckListPopUp : public ZVNPopupContentBase {
  COMPONENT(ClubDeckListPopUp, ZVNPopupContentBase);

 public:
  /// Ends once the popup is open.
  Task<> ShowAsync() override;
  /// After a change that concerns the deck on show: another put on show, or the one on show renamed or emptied.
  Observable<> OnSetVisualDeck() const { return _onSetVisualDeck; }

 private:
  Task<> RenameAsync(Ref<ClubDeck> deck, Ref<ClubDeckView> view, std::string name);
  Task<> ShowItemsAsync(Ref<ClubDeck> deck);
  Task<> SetVisualDeckAsync(Ref<ClubDeck> deck);
  Task<> ResetAsync(Ref<ClubDeck> deck, Ref<ClubDeckView> view);
  void RefreshAll();

  Ref<ClubDeckView> _viewBase;

  Array<std::pair<Ref<ClubDeck>, Ref<ClubDeckView>>> _pairs;
  Subject<> _onSetVisualDeck;
};

}  // namespace Game
