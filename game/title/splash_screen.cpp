/*
 * Shows the logos one after another with their voices, fades the whole screen out and hands the
 * voice player to the caller. A single image serves all the logos, so each must finish before the
 * next begins.
 */
#include "game/title/splash_screen.h"

#include "engine/scene/scene.h"
#include "game/app/android_back_key.h"
#include "game/app/startup/application_manager.h"
#include "pumice/sound/single_acb_player.h"

namespace Game {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float HoldSeconds = 1;

}  // namespace

REGISTER(SplashScreen, _canvasGroup, _logos, _image, _skipButton);

Task<Ref<VoicePlayer>> SplashScreen::PlayAsync(std::string cueSheetName) {
  Scene::FindComponent<ApplicationManager>()->InitializeCri();
  const auto voices = New<VoicePlayer>(cueSheetName);
  AndroidBackKey::RegisterClickCallback(_skipButton);
  for (const CompanyLogo& logo : _logos) co_await ShowLogoAsync(logo, voices);
  co_await Tween::Fade(_canvasGroup, 0, FadeSeconds);
  co_return voices;
}

Task<> SplashScreen::ShowLogoAsync(CompanyLogo logo, Ref<VoicePlayer> voices) {
  _image->SetSprite(logo.Logo);
  _image->SetNativeSize();
  // Left alone, a logo takes 0.5 seconds to appear, 1 to hold and 0.5 to fade, 2 in all. Its voice
  // starts once it is fully visible.
  const Tween showing = Tween::Sequence(this)
                            .Append(Tween::Fade(_image, 1, FadeSeconds))
                            .AppendCallback([voices, logo] { voices->Play(logo.CallCueName); })
                            .AppendInterval(HoldSeconds)
                            .Append(Tween::Fade(_image, 0, FadeSeconds));
  const Subscription skip = _skipButton->OnClick().Subscribe([showing] { showing.Kill(); });
  co_await showing;
  // A skip can stop the sequence at any opacity, so the image is cleared before the next logo
  // fades in.
  _image->SetColor(Color::White.WithAlpha(0));
}

}  // namespace Game
