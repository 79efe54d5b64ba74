#include "pumice/adv/adv_background.h"

#include "engine/animation/tween.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "pumice/adv/adv_asset_loader.h"
#include "pumice/adv/adv_table.h"
#include "pumice/adv/adv_utility.h"

namespace Pumice::ADV {
namespace {

/// The tint of a sepia filter before its darkness.
constexpr Color Sepia{0.86f, 0.74f, 0.56f, 1};

}  // namespace

void ADVViewBackground::Awake() {
  ADVViewObjectBase::Awake();
  _backgroundSize = _background->GetRectTransform()->SizeDelta();
}

void ADVViewBackground::UpdateSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
  image->SetSprite(sprite);
  if (!sprite) image->GetRectTransform()->SetSizeDelta(_backgroundSize);
}

CancellationToken ADVViewBackground::FreshToken() {
  if (_fadeCanceller) _fadeCanceller->Cancel();
  _fadeCanceller.emplace();
  return _fadeCanceller->Token();
}

void ADVViewBackground::Refresh() {
  _background->SetColor(Color::White);
  _subBackground->SetColor(Color::White);
  _subBackground->SetSprite(nullptr);
}

Task<> ADVViewBackground::ShowImageAsync(std::string path, float duration, std::optional<std::string> transition) {
  const auto sprite = co_await ADVAssetLoader::LoadAsync<Sprite>(path);
  if (!sprite) {
    ADVDebugLog::LogError("指定された背景を取得できませんでした => " + path);
    co_return;
  }
  Refresh();
  if (!transition) {
    UpdateSprite(_background, sprite);
    co_return;
  }
  switch (static_cast<TransitionType>(ADVTable::BackgroundTransition.GetValueOrDefault(*transition, 0))) {
    case TransitionType::None: UpdateSprite(_background, sprite); break;
    case TransitionType::CrossFade: co_await CrossFadeAsync(sprite, Color::White, duration); break;
    case TransitionType::BlackOut: co_await ColorTransitionAsync(sprite, duration, Color::Black); break;
    case TransitionType::WhiteOut: co_await ColorTransitionAsync(sprite, duration, Color::White); break;
  }
}

Task<> ADVViewBackground::ShowBackgroundColorAsync(Color color, float duration) {
  return CrossFadeAsync(nullptr, color, duration);
}

Task<> ADVViewBackground::ColorTransitionAsync(Ref<Sprite> sprite, float duration, Color color) {
  _subBackground->SetActive(true);
  UpdateSprite(_subBackground, nullptr);
  _subBackground->SetColor(color.WithAlpha(0));
  const auto token = FreshToken();
  co_await Tween::Sequence(this)
      .Append(Tween::Fade(_subBackground, 1, duration))
      .AppendCallback([this, sprite] { UpdateSprite(_background, sprite); })
      .Append(Tween::Fade(_subBackground, 0, duration))
      .KillOn(token);
  _subBackground->SetActive(false);
  Refresh();
}

Task<> ADVViewBackground::CrossFadeAsync(Ref<Sprite> sprite, Color color, float duration) {
  _subBackground->SetActive(true);
  UpdateSprite(_subBackground, sprite);
  _subBackground->SetColor(color.WithAlpha(0));
  co_await Tween::Fade(_subBackground, 1, duration).KillOn(FreshToken());
  _subBackground->SetActive(false);
  Refresh();
  UpdateSprite(_background, sprite);
  _background->SetColor(color);
}

void ADVViewBackground::ApplyFilter(const std::string& filterName, const std::string& colorText, float duration,
                                    float darkness) {
  if (filterName == "セピア") {
    const Color sepia = Lerp(Sepia, Color::Black, darkness).WithAlpha(1);
    Tween::Tint(_background, sepia, duration);
    Tween::Tint(_subBackground, sepia, duration);
    return;
  }
  const auto color = ParseHtmlColor(colorText);
  if (!color) {
    ADVDebugLog::LogError("無効のHex値：" + colorText);
    return;
  }
  Tween::Tint(_background, *color, duration);
  Tween::Tint(_subBackground, *color, duration);
}

float ADVBackgroundImageManager::GetWidth() const { return GetRectTransform()->Width(); }

Task<> ADVViewSheet::FadeAsync(float from, float to, float duration) {
  if (_fadeCanceller) _fadeCanceller->Cancel();
  _fadeCanceller.emplace();
  SetActive(true);
  _canvasGroup->SetAlpha(from);
  co_await Tween::Fade(_canvasGroup, to, duration).KillOn(_fadeCanceller->Token());
}

void ADVViewSheet::SetSprite(const Ref<Sprite>& sprite) {
  if (_image) _image->SetSprite(sprite);
}

REGISTER(ADVViewBackground, _background, _subBackground);
REGISTER(ADVBackgroundImageManager, _backgroundView);
REGISTER(ADVViewSheet, _canvasGroup, _image);
REGISTER(ADVForegroundImageManager, _foreground);
REGISTER(ADVMiddlegroundImageManager, _middleground);

}  // namespace Pumice::ADV
