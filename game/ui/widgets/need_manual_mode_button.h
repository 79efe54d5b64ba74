#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// `<NeedManualModeButton>`: covers its parent, a setting of the manual mode, with a lock.
class NeedManualModeButton : public Component {
  COMPONENT(NeedManualModeButton, Component);

 public:
  /// With `setPopup`, a tap in simple mode explains the lock, by `message` if there is one.
  void Initialize(bool setPopup, std::string message = {});
  void ChangeValue(bool isLocked);
  /// A tap on the lock outside simple mode.
  Observable<> OnClickManualButton() const { return _onClickManualButton; }

 private:
  Task<> AnswerAsync(std::string message);

  Ref<Button> _button;
  Ref<GameObject> _lockObject;
  Subject<> _onClickManualButton;
};

}  // namespace Game
