/*
 * Declares a cell that its owner redraws through Render and listens to through OnClick.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// `<MusicTagCell>`: one tag, or an empty slot for one.
class MusicSelectTagCell : public Component {
  COMPONENT(MusicSelectTagCell, Component);

 public:
  void Render(const std::string& tag, bool isEditMode, const std::string& selectedTag);
  Observable<> OnClick() const;
  // Reads the label as shown, so an empty slot gives the placeholder text, not an empty string.
  std::string GetText() const;

 private:
  Ref<Button> _button;
  Ref<Text> _text;
  Ref<GameObject> _editIcon;
  Color _defaultColor;
  Color _selectedColor;
};

}  // namespace Game
