/*
 * Runs two popups: one sends an edited tag and hands back the song's new tags, the other shows a
 * notice and saves whether to skip it from then on. In the first, the button's handler stores the
 * answer and hides the popup, which ends the wait in ShowAsync.
 */
#include "game/music_select/tags/tag_popups.h"

#include "engine/rpc/rpc_exception.h"
#include "game/app/api_client.h"
#include "game/app/save_data/music_select_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/music_select_texts.h"
#include "game/ui/widgets/input_field.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/elements.h"
#include "shared/services/music_tag_service.h"

namespace Game {

REGISTER(TagEditPopup, _inputField);
REGISTER(TagConfirmationPopup, _viewText, _toggle);

Task<std::optional<Array<NullableString>>> TagEditPopup::ShowAsync(int musicId, NullableString tag) {
  SetTitle("タグ編集");
  _inputField->SetText(tag);
  co_await AddCancelButtonAsync();
  const auto decide = co_await AddBottomButtonAsync(true);
  decide->SetText(GameText::Decide);
  // Stays disabled until an edit ends in a text that is neither empty nor the old tag: "rock" over
  // "rock" cannot be sent.
  decide->GetButton()->SetInteractable(false);
  AddSE(decide->OnClick()).Subscribe(this, [this, musicId, tag] { return EditAsync(musicId, tag); });
  _inputField->OnEndEdit().Subscribe(this, [decide, tag](const std::string& text) {
    decide->GetButton()->SetInteractable(!text.empty() && text != tag);
  });

  co_await Base::ShowAsync();
  co_await WaitHideAsync();
  // Still unset if the popup was closed without a completed edit, which is how the caller tells
  // the two apart.
  co_return _editedTags;
}

Task<> TagEditPopup::EditAsync(int musicId, NullableString oldTag) {
  const auto block = InputBlockController::BlockWhileHeld();
  // A refusal has been explained, and leaves the popup open for another word.
  _editedTags = co_await ApiClient::Create<IMusicTagService>().EditTagAsync(musicId, oldTag, _inputField->GetText());
  HideAsync().Forget();
}

Task<> TagConfirmationPopup::ShowAsync() {
  SetTitle(GameText::Confirm);
  _viewText->SetText(GameText::TagConfirmation);
  _toggle->OnChange().Subscribe(this, [](bool isOn) { MusicTabSaveData::Load()->SaveSkipTagTips(isOn); });
  co_await AddCloseButtonAsync();
  co_await Base::ShowAsync();
}

}  // namespace Game
