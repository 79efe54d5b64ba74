/*
 * Draws a figure with a camera of its own into a square texture and shows that texture as a flat
 * picture, so that fades, tints and filters work on the finished image. CreateRenderTexture must
 * run before the other instance methods, as it sets the display and the camera. Figures stand at
 * different heights in the scene to stay out of each other's cameras, and that height also selects
 * the filter material.
 */
#include "pumice/live2d/live2d_character_cross_fader.h"

#include "engine/animation/tween.h"
#include "engine/core/map.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "pumice/helpers/task_helper.h"

namespace Pumice::Addons::Live2D {
namespace {

// Limits the texture's side: a screen 1440 high would ask for 2880 with a graphics card and gets
// 2048.
constexpr int MaxTextureSide = 2048;
constexpr float CameraDistance = 10;
/// Room around a model of height 1, for raised hands and hops.
constexpr float CameraMargin = 0.08f;
constexpr char DarkenKeyword[] = "_USE_DARKEN";
constexpr char SepiaKeyword[] = "_USE_SEPIA";

// The keywords decide which colour effect is compiled in, and the mask applies in either case. A
// range of 0.6 gives hidden = 0.4, so the upper 40% turns black; a range of 1 hides nothing. The
// minimum blur of 0.001 keeps the two edges of smoothstep apart, since equal edges are undefined.
const Shader FilterShader("ZVN/Live2DCharacterFilter", R"(
  uniform vec4 _DarkenColor;
  uniform float _DarkenWeight;
  uniform float _SepiaWeight;
  uniform float _MaskRange;
  uniform float _BorderBlur;
  vec4 Shade() {
    vec4 color = Standard();
  #ifdef _USE_DARKEN
    color.rgb = mix(color.rgb, color.rgb * _DarkenColor.rgb, _DarkenWeight);
  #endif
  #ifdef _USE_SEPIA
    vec3 sepia = dot(color.rgb, vec3(0.299, 0.587, 0.114)) * vec3(1.0, 0.82, 0.6);
    color.rgb = mix(color.rgb, sepia, _SepiaWeight);
  #endif
    // The range is the share of the figure, from its feet, that stays in view; above it she is a shadow.
    float hidden = 1.0 - clamp(_MaskRange, 0.0, 1.0);
    color.rgb *= smoothstep(hidden - max(_BorderBlur, 0.001), hidden, 1.0 - vUv.y);
    return color;
  }
)");

int createdCount = 0;

/// The side of the square that a figure is drawn into on a screen of that height. Drawing at twice the screen's
/// fineness would take most of a frame without a graphics card.
int PictureSide(int screenHeight) { return std::min((Rendering::IsSoftware() ? 1 : 2) * screenHeight, MaxTextureSide); }

/// Swaps one keyword for the other, and raises the new effect's weight from 0 to 1.
void BlendIn(const Ref<Material>& material, const char* keyword, const char* other, const char* weight, float seconds) {
  material->EnableKeyword(keyword);
  material->DisableKeyword(other);
  // Runs on without being awaited. The weight name is captured as a bare pointer, so it must
  // outlive the blend, as a string literal does.
  Pumice::SetIntervalAsync(seconds, [=](float share) { material->SetFloat(weight, share); }).Forget();
}

}  // namespace

REGISTER(Live2DCharacterCrossFader, _yOffset);

void Live2DCharacterCrossFader::CreateRenderTexture(const Ref<RawImage>& display, const ObjectRef& parent) {
  const std::string& name = GetGameObject()->Name();
  const int side = PictureSide(Screen::Height());
  // The last figure's, once she has gone: a figure is drawn anew at each change of costume or turn of the screen.
  const Ref<RenderTexture> texture = Rendering::TemporaryTexture(side, side);
  texture->Name = name + "_RT";
  _charaDisplay = display;
  display->GetGameObject()->SetName(name + "_Display");
  display->SetTexture(texture);

  // _yOffset turns from the spacing between figures into this figure's own offset, so this may run
  // only once for each instance. With a spacing of 10 and a maximum of 5, the seventh figure gets
  // 7 % 5 = 2 and an offset of 20. Slots repeat once the count passes the maximum.
  _yOffset *= static_cast<float>(++createdCount % Live2DMaxCharacterCount);
  const float height = _yOffset + GetTransform()->Position().y;
  GetTransform()->SetPosition({0, height, 0});

  const Vector3 scale = GetTransform()->LocalScale();
  _camera = GameObject::Create(name + "_Camera", parent)->AddComponent<Camera>();
  _camera->GetTransform()->SetPosition({0, height, -CameraDistance});
  // The orthographic size is half the height of the view: a scale of 1 gives 0.58, a view 1.16
  // high.
  _camera->SetOrthographicSize(std::max(scale.x, scale.y) * 0.5f + CameraMargin);
  _camera->SetTargetTexture(texture);
  _camera->SetCullingMask(1 << Live2DCharacterLayer);
}

void Live2DCharacterCrossFader::ReadyForTheTurn() {
  // After a turn the present width is the height that CreateRenderTexture will read, so the
  // texture size is worked out from the width.
  const int side = PictureSide(Screen::Width());
  GraphicsDevice::Get().ReadyForTheTurn({side, side}, 1);
}

float Live2DCharacterCrossFader::Opacity() const { return _charaDisplay->Alpha(); }

void Live2DCharacterCrossFader::SetOpacity(float opacity) { _charaDisplay->SetAlpha(opacity); }

Task<> Live2DCharacterCrossFader::FadeAsync(float to, float fadeTime) {
  const CancellationToken token = _fadeCanceller.Token();
  if (!_charaDisplay || _charaDisplay->IsDestroyed()) co_return;
  const float from = Opacity();
  // The time shrinks with the distance left, which keeps the rate steady: from 0.5 to 1 with a
  // fadeTime of 0.2 takes 0.1 seconds.
  const float total = fadeTime * std::abs(to - from);
  if (total == 0) co_return;
  co_await Pumice::SetIntervalAsync(total, [this, from, to](float share) { SetOpacity(Lerp(from, to, share)); }, token);
}

Ref<Material> Live2DCharacterCrossFader::FilterMaterial() const {
  // Shared by all figures and keyed by the whole part of the offset, so a later figure in the same
  // slot gets the same material with the settings it was left with.
  static Map<int, Ref<Material>> bySlot;
  Ref<Material>& material = bySlot.GetOrAdd(static_cast<int>(_yOffset));
  if (!material) material = New<Material>(FilterShader.Name());
  return material;
}

// "セピア" and "暗所" are shader effects, and any other name with a readable colour is a plain tint. If
// the colour cannot be read, a name other than "セピア" changes only the mask.
void Live2DCharacterCrossFader::ApplyFilter(const std::string& name, const std::string& colorText, float duration,
                                            float maskRange, float borderBlur) {
  const Ref<Material> material = FilterMaterial();
  const std::optional<Color> color = ParseHtmlColor(colorText);
  if (name == "セピア") {
    BlendIn(material, SepiaKeyword, DarkenKeyword, "_SepiaWeight", duration);
    // White removes an earlier plain tint, which would otherwise colour the effect as well.
    _charaDisplay->SetColor(Color::White);
  } else if (color && name == "暗所") {
    material->SetColor("_DarkenColor", *color);
    BlendIn(material, DarkenKeyword, SepiaKeyword, "_DarkenWeight", duration);
    _charaDisplay->SetColor(Color::White);
  } else if (color) {
    // A plain tint uses the picture's own colour, so both shader effects are switched off first.
    material->DisableKeyword(DarkenKeyword);
    material->DisableKeyword(SepiaKeyword);
    Tween::Tint(_charaDisplay, *color, duration);
  }
  material->SetFloat("_MaskRange", maskRange);
  material->SetFloat("_BorderBlur", borderBlur);
  _charaDisplay->SetMaterial(material);
}

void Live2DCharacterCrossFader::OnDestroy() {
  // Cancelled first, so that no running fade sets the opacity of a destroyed display. Camera and
  // display are objects of their own and have to be destroyed here; they are null if
  // CreateRenderTexture never ran.
  _fadeCanceller.Cancel();
  if (_camera) _camera->DestroyObject();
  if (_charaDisplay) _charaDisplay->DestroyObject();
}

}  // namespace Pumice::Addons::Live2D
