/*
 * Answers a tap on the lock either with a message or with an event for the owner, depending on the
 * mode.
 */
#include "game/ui/widgets/need_manual_mode_button.h"

#include "game/app/settings/assist_option.h"
#include "game/app/sound/sound_player.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/ui/popup/message.h"

namespace Game {

REGISTER(NeedManualModeButton, _button, _lockObject);

void NeedManualModeButton::Initialize(bool setPopup, std::string message) {
  // Without the popup nothing subscribes to the button, so OnClickManualButton stays silent too.
  if (!setPopup) return;
  if (message.empty()) message = GameText::ManualModeOptionRequiredText.ToString();
  AddSE(_button->OnClick()).Subscribe(this, [this, message] { return AnswerAsync(message); });
}

void NeedManualModeButton::ChangeValue(bool isLocked) {
  _button->SetEnabled(isLocked);
  _lockObject->SetActive(isLocked);
}

Task<> NeedManualModeButton::AnswerAsync(std::string message) {
  // Read at each tap, so a mode changed after Initialize counts.
  if (AssistOption::Current()->IsSimpleMode) {
    co_await ShowMessageAsync(message);
  } else {
    _onClickManualButton.OnNext();
  }
}

}  // namespace Game
