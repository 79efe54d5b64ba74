/*
 * Changes the story's background picture or colour with two images: the main one holds what is
 * settled, the second fades in with new content or a covering colour. ShowImageAsync loads the
 * sprite first and then picks a transition. Both kinds of fade share one canceller and leave the
 * second image hidden at their end. ApplyFilter works beside them on cached materials and on the
 * images' colour, leaving alpha to the fades. Sheets have a simpler opacity fade with their own
 * canceller.
 */
#include "pumice/adv/adv_background.h"

#include "engine/animation/tween.h"
#include "engine/core/map.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "pumice/adv/adv_asset_loader.h"
#include "pumice/adv/adv_table.h"
#include "pumice/adv/adv_utility.h"
#include "pumice/helpers/task_helper.h"

namespace Pumice::ADV {
namespace {

constexpr char WeightProperty[] = "_Weight";
// Scales the sepia by 1 - 2 * value: 0 leaves it at full brightness, 0.25 halves it and 0.5 makes
// it black.
constexpr char DarknessProperty[] = "_SepiaDarkness";

/// "_Weight" blends the picture with its filtered form. Without the sepia keyword the filtered form is the picture
/// itself, so that a tint (the images' own colour) shows through unchanged.
const Shader BackgroundFilter(ADVViewBackground::SHADER_FILTER, R"(
  uniform float _Weight;
  uniform float _SepiaDarkness;
  vec4 Shade() {
    vec4 color = Standard();
  #ifdef _USE_SEPIA
    float luma = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    vec3 sepia = min(luma * vec3(1.08, 0.86, 0.62) * (1.0 - 2.0 * _SepiaDarkness), vec3(color.a));
    color.rgb = mix(color.rgb, sepia, clamp(_Weight, 0.0, 1.0));
  #endif
    return color;
  }
)");

/// Shared by every background for the life of the process.
Map<std::string, Ref<Material>>& CachedMaterials() {
  static Map<std::string, Ref<Material>> materials;
  return materials;
}

// Index 0 serves the main image and 1 the second. With separate weights, ColorTransitionAsync can
// take the second image's filter to 0 while the main picture stays filtered.
Ref<Material> FilterMaterial(int index) {
  const std::string key = std::string(ADVViewBackground::SHADER_FILTER) + "_" + std::to_string(index);
  auto& cache = CachedMaterials();
  if (const auto* found = cache.Find(key)) return *found;
  const auto material = New<Material>(ADVViewBackground::SHADER_FILTER);
  cache.Set(key, material);
  return material;
}

/// Sets a property on whatever filter material each image carries now.
void SetOnImages(const std::array<Ref<Image>, 2>& images, const char* property, float value) {
  for (const auto& image : images) {
    // Timed callbacks hold these references and may run after an image was destroyed.
    if (!IsAlive(image)) continue;
    const auto& material = image->GetMaterial();
    if (material && material->GetShader()) material->SetFloat(property, value);
  }
}

/// A filter colours the pictures and leaves their opacity to the transitions, which may be fading them just then.
void TintKeepingAlpha(const Ref<Image>& image, Color to, float seconds) {
  const Color from = image->GetColor();
  Tween::Value(image, 0, 1, seconds, [image, from, to](float share) {
    image->SetRgb(Lerp(from, to, share));
  });
}

}  // namespace

void ADVViewBackground::Awake() {
  ADVViewObjectBase::Awake();
  _backgroundSize = _background->GetRectTransform()->SizeDelta();
}

void ADVViewBackground::UpdateSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
  image->SetSprite(sprite);
  if (!sprite) image->GetRectTransform()->SetSizeDelta(_backgroundSize);
}

// Cancel comes before emplace, which destroys the old source: a running fade has to be told first.
// Otherwise two fades could drive the second image's opacity together.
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
  // Nothing is touched until the load ends, so the old picture stays up meanwhile.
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
  // A name that the table lacks gives 0, which is None: the picture changes at once.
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

// Covers the old picture with the colour, swaps the main sprite at full cover, then uncovers it.
// Each half takes the whole duration, so 0.5 gives a transition of 1 second.
Task<> ADVViewBackground::ColorTransitionAsync(Ref<Sprite> sprite, float duration, Color color) {
  _subBackground->SetActive(true);
  UpdateSprite(_subBackground, nullptr);
  // The plain colour covers the picture as it is, unfiltered.
  const auto material = _subBackground->GetMaterial();
  const bool filtered = material && material->GetShader();
  // Remembered because the material is shared and has to get its filter strength back after the
  // fade.
  const float weight = filtered ? material->GetFloat(WeightProperty) : 0;
  if (filtered) material->SetFloat(WeightProperty, 0);
  _subBackground->SetColor(color.WithAlpha(0));
  const auto token = FreshToken();
  co_await Tween::Sequence(this)
      .Append(Tween::Fade(_subBackground, 1, duration))
      .AppendCallback([this, sprite] { UpdateSprite(_background, sprite); })
      .Append(Tween::Fade(_subBackground, 0, duration))
      .KillOn(token);
  _subBackground->SetActive(false);
  if (filtered) material->SetFloat(WeightProperty, weight);
  Refresh();
}

// The second image fades in over the old picture, then the main one takes over its sprite and
// colour. Refresh has to run before the main colour is set, since it resets that colour to white
// and would wipe out a plain background colour.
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

// Starts timed changes and returns without waiting for them. The images get the filter materials
// at the end whichever branch ran, even after an invalid colour.
void ADVViewBackground::ApplyFilter(const std::string& filterName, const std::string& colorText, float duration,
                                    float darkness) {
  const std::array<Ref<Material>, 2> materials{FilterMaterial(0), FilterMaterial(1)};
  const std::array<Ref<Image>, 2> images{_background, _subBackground};
  if (filterName == "セピア") {
    for (const auto& material : materials) {
      material->EnableKeyword(SHADER_SEPIA_KEYWORD);
      // The start values are captured here so that x blends from them: darkness going from 0.1 to
      // 0.3 is 0.2 at x = 0.5.
      const float oldWeight = material->GetFloat(WeightProperty);
      const float oldDarkness = material->GetFloat(DarknessProperty);
      SetIntervalAsync(duration, [=](float x) {
        material->SetFloat(DarknessProperty, oldDarkness + std::clamp(x, 0.0f, 1.0f) * (darkness - oldDarkness));
        // A picture already fully sepia keeps its weight; starting again from 0 would flash its
        // plain colours.
        if (oldWeight < 1) SetOnImages(images, WeightProperty, x);
      }).Forget();
    }
    for (const auto& image : images) image->SetRgb(Color::White);
  } else if (const auto color = ParseHtmlColor(colorText)) {
    for (const auto& material : materials) {
      const float oldWeight = material->GetFloat(WeightProperty);
      SetIntervalAsync(duration, [=](float x) {
        // Without sepia there is nothing to take back. Otherwise the weight runs from 1 to 0,
        // being 0.75 at x = 0.25, and the keyword goes last, since the shader needs it to draw the
        // sepia that is still fading.
        if (oldWeight <= 0) return;
        SetOnImages(images, WeightProperty, 1 - x);
        if (1 - x <= 0) material->DisableKeyword(SHADER_SEPIA_KEYWORD);
      }).Forget();
    }
    for (const auto& image : images) TintKeepingAlpha(image, *color, duration);
  } else {
    ADVDebugLog::LogError("無効のHex値：" + colorText);
  }
  _background->SetMaterial(materials[0]);
  _subBackground->SetMaterial(materials[1]);
}

float ADVBackgroundImageManager::GetWidth() const { return GetRectTransform()->Width(); }

// An earlier fade is cancelled first, or both would write the group's alpha. The sheet is still
// active after a fade to 0.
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
REGISTER(ADVViewForeground);
REGISTER(ADVViewMiddleground);
REGISTER(ADVForegroundImageManager, _foreground);
REGISTER(ADVMiddlegroundImageManager, _middleground);

}  // namespace Pumice::ADV
