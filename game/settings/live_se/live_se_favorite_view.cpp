/*
 * Shows the preset being edited as a name field and a grid of slots. Each cell draws its sound,
 * pack image and slot name. When a sound is waiting to be placed, the list passes it to the cells,
 * and each decides whether it can take it.
 */
#include "game/settings/live_se/live_se_favorite_view.h"

#include "game/app/extensions/texture_extensions.h"
#include "game/app/settings/assist_option.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/settings_texts.h"
#include "game/settings/live_se/live_se_button.h"
#include "game/ui/widgets/input_field.h"
#include "game/ui/widgets/need_manual_mode_button.h"

namespace Game {

REGISTER(LiveSEFavoriteCell, _seButton, _packImage, _categoryName, _lock);
REGISTER(LiveSEFavoriteListView);
REGISTER(LiveSEFavoriteView, _listView, _nameInputField, _recommendButton, _saveButton);

void LiveSEFavoriteCell::Start() { _lock->Initialize(true, GameText::ManualModeRequiredText); }

void LiveSEFavoriteCell::SetData(LiveSEModel model) {
  using enum LiveSECategory;
  Base::SetData(model);
  BindAsync(model.Master->LiveSEPackMaster()->GetTextureAsync(), _packImage).Forget();
  _seButton->SetData(model.Master);
  _categoryName->SetText(DisplayName(model.Slot));
  // In simple mode the lock covers these three categories, so a LongLoop sound stays unlocked. The
  // mode is read when data is set, so a later change shows after the next SetData.
  _lock->ChangeValue(AssistOption::Current()->IsSimpleMode &&
                     Array{Tap1, Scratch, ScratchEmpty}.Contains(model.Master->Category));
}

// With nothing waiting, the cell is interactable but not selected. With a sound waiting, it is
// both if the sound fits and neither if it does not.
void LiveSEFavoriteCell::SetButtonInteractable(const Ref<LiveSEMaster>& waiting) {
  const bool fits = waiting && Model().Master->CanSet(waiting->Category);
  Base::SetButtonInteractable(fits || !waiting);
  Select(fits);
}

void LiveSEFavoriteListView::RenderSettable(const Ref<LiveSEMaster>& waiting) {
  for (const auto& cell : _favoriteCellIcon) cell->SetButtonInteractable(waiting);
}

void LiveSEFavoriteView::Initialize(const Ref<LiveSE>& preset) {
  _preset = preset;
  ResetName();
}

// Replaces whatever was typed with the name held by the preset.
void LiveSEFavoriteView::ResetName() { _nameInputField->SetText(_preset->Name); }

const std::string& LiveSEFavoriteView::PresetName() const { return _nameInputField->GetText(); }

Observable<> LiveSEFavoriteView::OnRecommend() const { return AddSE(_recommendButton->OnClick()); }

Observable<> LiveSEFavoriteView::OnSave() const { return AddSE(_saveButton->OnClick()); }

}  // namespace Game
