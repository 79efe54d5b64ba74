#include "game/app/sound/sound_player.h"

namespace Game {
namespace {

/// Gives a sound to each tap on a control whose own handlers played none. A button's `sound` attribute names an
/// `OutgameSE`, or is "none".
class ControlSounds : public Component {
  COMPONENT(ControlSounds, Component);

  void Awake() override {
    Button::OnAnyClick().Subscribe(this, [](const Ref<Button>& button) {
      if (button->Sound() != "none") PlayUnlessHeard(ParseEnum<OutgameSE>(button->Sound()).value_or(OutgameSE::Select));
    });
    Toggle::OnAnyTap().Subscribe(this, [](const Ref<Toggle>& toggle) {
      PlayUnlessHeard(toggle->IsOn() ? OutgameSE::ToggleOn : OutgameSE::ToggleOff);
    });
  }

  static void PlayUnlessHeard(OutgameSE sound) {
    if (!SoundPlayer::HasPlayedThisFrame()) SoundPlayer::Play(sound);
  }
};
REGISTER(ControlSounds);

}  // namespace
}  // namespace Game
