#pragma once

#include <functional>

#include "engine/ui/grid_layout.h"
#include "game/characters/character_scene_context.h"
#include "game/ui/popup/full_screen_popup.h"

namespace Game {

class HoldButton;

/// One character of the select: her face, her small figure in the costume she wears, her name.
class CharacterPopupIconCell : public Component {
  COMPONENT(CharacterPopupIconCell, Component);

 public:
  using Selection = std::function<Task<>(Ref<CharacterMaster>)>;
  /// Drawn smaller, since her figure is taller than the others'.
  static constexpr int ExceptionCharacterId = 13;

  void SetCharacterIconData(const Ref<CharacterMaster>& character, Selection onSelect, int currentCharacterId);

 private:
  Ref<RawImage> _characterIcon;
  Ref<RawImage> _sdCharacter;
  Ref<Text> _characterNameText;
  Ref<HoldButton> _onClickIconButton;
  Ref<RectTransform> _sdImageRectTransform;
  Ref<GameObject> _selectedFrame;
};

/// The characters of one unit, under its name.
class PopupUnitCharactersCell : public Component {
  COMPONENT(PopupUnitCharactersCell, Component);

 public:
  void Initialize(const Array<Ref<CharacterMaster>>& characters, CharacterPopupIconCell::Selection onSelect,
                  int currentCharacterId);

 private:
  Ref<UnitLogo> _unitNameBaseImage;
  Ref<Image> _unitNamePanel;
  Ref<Text> _unitNameText;
  Ref<CharacterPopupIconCell> _characterIconCellBase;
  Ref<RectTransform> _characterIconsField;
};

/// Every character, unit by unit, to choose whom the character screens show.
class CharacterUnitsPopup : public FullScreenPopupContentBase {
  COMPONENT(CharacterUnitsPopup, FullScreenPopupContentBase);

 public:
  /// Every character with a card. Choosing one asks the confirmer, if any, then shows her in the context's screen.
  Task<> ShowAsync(Ref<CharacterSceneContext> context, CharacterSceneContext::Confirmer loadSceneConfirmer);
  /// The given characters; ends once the popup is shown, which then stays until it is closed or one is picked.
  Task<> ShowAsync(Array<Ref<CharacterMaster>> characters, int currentCharacterId);
  Observable<Ref<CharacterMaster>> OnPick() const { return _picked; }
  Observable<> OnClose() const { return _popup->OnClose(); }

 private:
  Task<> ShowAsync(Array<Ref<CharacterMaster>> characters, CharacterPopupIconCell::Selection onSelect,
                   int currentCharacterId);

  Subject<Ref<CharacterMaster>> _picked;
  Ref<PopupUnitCharactersCell> _unitCell;
  Ref<Grid> _content;
  Ref<RectTransform> _scrollView;
};

}  // namespace Game
