/*
 * Types texts in and lays out parts of the stage: layered text, the camera's view, scaling, grids
 * and stacks. Each class works by itself. The typing runs in passes that share one cancellation
 * source, so a new pass or a disable stops the old one. Layered text and scaling are refreshed in
 * LateUpdate, while the camera is fitted once at its start.
 */
#include "game/gacha/animation/gacha_stage_layout.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/app/extensions/text_extensions.h"

namespace Game {

REGISTER(TMProSimpleShow, _texts, _type, _totalTime, _charIntervalTime, _playOnEnable, _loop, _loopIntervalTime);
REGISTER(GachaOutlineTypography, _texts, _distance);
REGISTER(GachaCameraScaler);
REGISTER(AspectKeepScaler, Scale);
REGISTER(GachaAnimationGridLayout, _baseSprite, _count, _space);
REGISTER(BgTextLayout, space);

void TMProSimpleShow::OnEnable() {
  if (_playOnEnable) PlayAsync().Forget();
}

void TMProSimpleShow::OnDisable() {
  if (_source) _source->Cancel();
}

Task<> TMProSimpleShow::PlayAsync() {
  if (!HasText()) co_return;
  co_await PlayPassAsync();
  // The loop does not test the token itself; it relies on the exception that a cancelled wait or
  // pass throws.
  while (_loop) {
    co_await Delay(_loopIntervalTime, _source->Token());
    co_await PlayPassAsync();
  }
}

Task<> TMProSimpleShow::PlayPassAsync() {
  // A new pass takes the texts from the one before it.
  if (_source) _source->Cancel();
  _source.emplace();
  const auto token = _source->Token();
  std::vector<Task<>> shows;
  for (const auto& text : _texts) {
    switch (_type) {
      case AnimationType::TotalTime: shows.push_back(PlaySimpleShowWithTotalTimeAsync(text, _totalTime, {}, token)); break;
      case AnimationType::CharIntervalTime:
        shows.push_back(PlaySimpleShowWithIntervalTimeAsync(text, _charIntervalTime, {}, token));
        break;
    }
  }
  co_await WhenAll(std::move(shows));
  // Without this, a pass whose shows end quietly on a cancel would let the loop in PlayAsync start
  // another.
  token.ThrowIfCancellationRequested();
}

void GachaOutlineTypography::LateUpdate() {
  if (_texts.Count() < 2) return;
  const Vector3 origin = _texts[0]->GetTransform()->LocalPosition();
  for (int index = 1; index < _texts.Count(); ++index) {
    // Worked out from the first text each frame, so offsets do not pile up: the third text sits
    // two distances away.
    _texts[index]->GetTransform()->SetLocalPosition(origin + _distance * static_cast<float>(index));
  }
}

float GachaCameraScaler::AspectRate(float aspect) {
  // MinAspect is the larger number, so both differences are negative and the rate grows as the
  // screen narrows. For 16:9, -0.426 / -0.870 gives about 0.49, which ViewFor turns into a camera
  // size of about 8.58 and a field of view of about 50.8.
  return std::clamp((aspect - MinAspect) / (MaxAspect - MinAspect), 0.0f, 1.0f);
}

GachaCameraScaler::View GachaCameraScaler::ViewFor(float aspect) {
  const float rate = AspectRate(aspect);
  return {MinCameraSize + rate * (MaxCameraSize - MinCameraSize), MinFOV + rate * (MaxFOV - MinFOV)};
}

void GachaCameraScaler::Start() {
  const auto camera = GetComponent<Camera>();
  if (!camera || Screen::Height() <= 0) return;
  const auto view = ViewFor(static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()));
  camera->SetOrthographicSize(view.OrthographicSize);
  camera->SetFieldOfView(view.FieldOfView);
}

void AspectKeepScaler::Awake() {
  _transformCache = GetTransform();
  // Kept so that Scale multiplies the first scale and not the last result: 2 followed by 3 gives
  // three times the original, not six.
  _originalScale = _transformCache->LocalScale();
}

void AspectKeepScaler::LateUpdate() {
  // The cache starts at 0, so the default Scale of 1 is written on the first pass.
  if (Approximately(Scale, _scaleCache)) return;
  _scaleCache = Scale;
  _transformCache->SetLocalScale(_originalScale * Scale);
}

void GachaAnimationGridLayout::Generate() {
  if (!_baseSprite || _count.x < 0 || _count.y < 0) return;
  const auto& base = *_baseSprite->GetGameObject();
  _baseSprite->SetActive(false);
  for (int row = 0; static_cast<float>(row) < _count.y; ++row) {
    for (int column = 0; static_cast<float>(column) < _count.x; ++column) {
      const auto copy = InstantiateObject(base, GetGameObject());
      copy->SetActive(true);
      // Centres the grid: three columns 2 apart land at -2, 0 and 2, four at -3, -1, 1 and 3.
      copy->GetTransform()->SetLocalPosition({_space.x * (static_cast<float>(column) - (_count.x - 1) / 2),
                                              _space.y * (static_cast<float>(row) - (_count.y - 1) / 2), 0});
    }
  }
}

void GachaAnimationGridLayout::Destroy() {
  const auto children = GetGameObject()->Children();
  for (const auto& child : children) {
    if (!_baseSprite || child.Get() != _baseSprite->GetGameObject()) child->DestroyImmediately();
  }
}

void BgTextLayout::Layout() {
  const int count = GetTransform()->ChildCount();
  for (int index = 0; index < count; ++index) {
    const auto child = GetTransform()->GetChild(index);
    auto position = child->LocalPosition();
    // Only y changes. Three children 10 apart get the heights 10, 0 and -10.
    position.y = static_cast<float>(count - 1) * 0.5f * space - space * static_cast<float>(index);
    child->SetLocalPosition(position);
  }
}

}  // namespace Game
