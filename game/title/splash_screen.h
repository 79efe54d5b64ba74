#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Pumice {
class VoicePlayer;
}

namespace Game {

struct CompanyLogo {
  Ref<Sprite> Logo;
  std::string CallCueName;
  GROUP_FIELDS(CompanyLogo, Logo, CallCueName);
};

/// The makers' logos, each with its spoken call. A tap, Space, Return or the back key skips one.
class SplashScreen : public Component {
  COMPONENT(SplashScreen, Component);

 public:
  /// Ends, faded out, with the player of that sheet's voices, which is then the caller's.
  Task<Ref<VoicePlayer>> PlayAsync(std::string cueSheetName);

 private:
  Task<> ShowLogoAsync(CompanyLogo logo, Ref<VoicePlayer> voices);

  Ref<CanvasGroup> _canvasGroup;
  Array<CompanyLogo> _logos;
  Ref<Image> _image;
  Ref<Button> _skipButton;
};

}  // namespace Game
