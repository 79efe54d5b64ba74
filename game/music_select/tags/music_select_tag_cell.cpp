/*
 * Draws one tag cell from the values handed to Render and passes on its clicks; besides the
 * controls it keeps no state, so a changed tag or mode shows only after another Render.
 */
#include "game/music_select/tags/music_select_tag_cell.h"

#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"

namespace Game {

REGISTER(MusicSelectTagCell, _button, _text, _editIcon, _defaultColor, _selectedColor);

void MusicSelectTagCell::Render(const std::string& tag, bool isEditMode, const std::string& selectedTag) {
  _button->SetInteractable(!tag.empty() || isEditMode);
  _editIcon->SetActive(isEditMode);
  _text->SetText(tag.empty() ? std::string(GameText::Unregistered) : tag);
  // An empty slot never counts as selected, even while the selected tag is empty too.
  _text->SetColor(!tag.empty() && tag == selectedTag ? _selectedColor : _defaultColor);
}

Observable<> MusicSelectTagCell::OnClick() const { return _button->OnClick(); }

std::string MusicSelectTagCell::GetText() const { return _text->GetText(); }

}  // namespace Game
