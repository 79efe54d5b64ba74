#pragma once

#include "game/ui/popup/zvn_popup_content_base.h"

namespace Game {

/// Writes one tag of a song.
class TagEditPopup : public ZVNPopupContentBase {
  COMPONENT(TagEditPopup, ZVNPopupContentBase);

 public:
  /// The song's tags after the edit, or none when the player gives up. `tag` is absent for an empty slot.
  Task<std::optional<Array<NullableString>>> ShowAsync(int musicId, NullableString tag);

 private:
  Task<> EditAsync(int musicId, NullableString oldTag);

  Ref<InputField> _inputField;
  std::optional<Array<NullableString>> _editedTags;
};

/// Tells the player that everybody sees the tags.
class TagConfirmationPopup : public ZVNPopupContentBase {
  COMPONENT(TagConfirmationPopup, ZVNPopupContentBase);

 public:
  Task<> ShowAsync() override;

 private:
  Ref<Text> _viewText;
  Ref<Toggle> _toggle;
};

}  // namespace Game
