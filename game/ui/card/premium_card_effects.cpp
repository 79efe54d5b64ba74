// The components that the scenes of premium cards use. Only their templates name them.

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/ui/card/premium_card.h"

namespace Game {

namespace {

// Both shaders take widths in texels.
const Shader SpriteOutline("ZVN/SpriteOutline", R"(
  uniform float _OutlineWidth;
  uniform vec4 _OutlineColor;
  vec4 Shade() {
    float near = 0.0;
    for (int spoke = 0; spoke < 8; ++spoke) {
      float angle = float(spoke) * 0.7854;
      near = max(near, MainTexture(vUv + vec2(cos(angle), sin(angle)) * _OutlineWidth * uTexelSize).a);
    }
    vec4 color = Standard();
    return color + vec4(_OutlineColor.rgb, 1.0) * _OutlineColor.a * near * (1.0 - color.a);
  }
)");

const Shader Signature("ZVN/Autograph", R"(
  uniform sampler2D _DissolveTex;
  uniform float _Threshold;
  uniform float _OutlineWidth;
  uniform float _OutlineType;
  uniform vec4 _OutlineColor;
  vec4 Shade() {
    float most = 0.0;
    float least = 1.0;
    for (int spoke = 0; spoke < 8; ++spoke) {
      float angle = float(spoke) * 0.7854;
      float alpha = MainTexture(vUv + vec2(cos(angle), sin(angle)) * _OutlineWidth * uTexelSize).a;
      most = max(most, alpha);
      least = min(least, alpha);
    }
    vec4 color = Standard();
    vec4 line = vec4(_OutlineColor.rgb, 1.0) * _OutlineColor.a;
    color = _OutlineType > 0.5 ? color + line * most * (1.0 - color.a) : mix(line * color.a, color, least);
    return color * clamp((_Threshold * 1.05 - texture(_DissolveTex, vUv).r) * 20.0, 0.0, 1.0);
  }
)");

}  // namespace

/// On the camera that films a scene's character: outlines her, and hands the picture to the renderer that shows her.
class PremiumCardCharacterOutline : public PostEffect {
  COMPONENT(PremiumCardCharacterOutline, PostEffect);

  void Awake() override {
    const Vector2Int size = PremiumCard::RenderSize();
    const auto picture = New<RenderTexture>(size.x, size.y);
    _widthScale = static_cast<float>(size.x) / static_cast<float>(PremiumCard::RenderTextureWidth);
    GetComponent<Camera>()->SetTargetTexture(picture);
    _renderer->SetSprite(New<Sprite>(picture));
    SetMaterial(New<Material>(SpriteOutline.Name()));
  }

  std::optional<int> Reach() const override { return CeilToInt(_outlineWidth * _widthScale) + 1; }

  void LateUpdate() override {
    // The same line in a coarser render is fewer of its texels wide.
    GetMaterial()->SetFloat("_OutlineWidth", _outlineWidth * _widthScale);
    GetMaterial()->SetColor("_OutlineColor", _outlineColor);
  }

  Ref<SpriteRenderer> _renderer;
  float _outlineWidth = 0;
  Color _outlineColor = Color::White;
  float _widthScale = 1;
};
REGISTER(PremiumCardCharacterOutline, _renderer, _outlineWidth, _outlineColor);

/// Writes the signature that is its renderer's sprite: as `threshold` goes from 0 to 1, it appears from the darkest
/// part of the dissolve pattern to the brightest.
class Autograph : public Component {
  COMPONENT(Autograph, Component);

  NESTED_ENUM(OutlineType, int, Inner, Outer);

  void Awake() override {
    _dissolveMat = New<Material>(Signature.Name());
    _dissolveMat->SetTexture("_DissolveTex", _dissolveTex);
    _dissolveMat->SetColor("_OutlineColor", _outlineColor);
    _dissolveMat->SetFloat("_OutlineType", static_cast<float>(_outlineType));
    GetComponent<SpriteRenderer>()->SetMaterial(_dissolveMat);
  }

  void LateUpdate() override {
    _dissolveMat->SetFloat("_Threshold", _threshold);
    _dissolveMat->SetFloat("_OutlineWidth", _outlineWidth);
  }

  Ref<Texture> _dissolveTex;
  float _threshold = 0;
  OutlineType _outlineType = OutlineType::Outer;
  float _outlineWidth = 0;
  Color _outlineColor = Color::White;

  Ref<Material> _dissolveMat;
};
REGISTER(Autograph, _dissolveTex, _threshold, _outlineType, _outlineWidth, _outlineColor);

}  // namespace Game
