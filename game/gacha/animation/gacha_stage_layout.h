#pragma once

#include "engine/async/cancellation.h"
#include "engine/core/enum.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"
#include "engine/text/text.h"
#include "game/prelude.h"

namespace Game {

/// How `TMProSimpleShow` paces its characters: within a total time, or one after each interval.
ENUM(SimpleShowAnimationType, int, TotalTime, CharIntervalTime);

/// Types its texts in, character by character, each time it is enabled; disabling it stops the typing.
class TMProSimpleShow : public Component {
  COMPONENT(TMProSimpleShow, Component);

 public:
  using AnimationType = SimpleShowAnimationType;

  bool HasText() const { return _texts.Any(); }
  /// One pass over every text at once, and more after a pause while it loops.
  Task<> PlayAsync();

 private:
  void OnEnable() override;
  void OnDisable() override;
  Task<> PlayPassAsync();

  Array<Ref<Text>> _texts;
  AnimationType _type = AnimationType::TotalTime;
  float _totalTime = 1;
  float _charIntervalTime = 0.2f;
  bool _playOnEnable = true;
  bool _loop = false;
  float _loopIntervalTime = 0.2f;

  std::optional<CancellationTokenSource> _source;
};

/// Stacks copies of its first text at growing offsets, an extruded outline that follows the text as it moves.
class GachaOutlineTypography : public Component {
  COMPONENT(GachaOutlineTypography, Component);

 private:
  void LateUpdate() override;

  Array<Ref<Text>> _texts;
  Vector3 _distance;
};

/// Gives the camera beside it a taller view on narrower screens, so the stage fills a 4:3 screen as it fills a wide
/// one. The screen's shape is read once, when it starts.
class GachaCameraScaler : public Component {
  COMPONENT(GachaCameraScaler, Component);

 public:
  static constexpr float MinAspect = 2.2037036f;
  static constexpr float MaxAspect = 1.3333334f;
  static constexpr float MinCameraSize = 6.5f;
  static constexpr float MaxCameraSize = 10.743055f;
  static constexpr float MinFOV = 38.5f;
  static constexpr float MaxFOV = 63.631943f;

  struct View {
    float OrthographicSize;
    float FieldOfView;
  };
  /// 0 for screens as wide as the widest considered or wider, 1 for 4:3 or narrower.
  static float AspectRate(float aspect);
  static View ViewFor(float aspect);

 private:
  void Start() override;
};

/// Scales its object uniformly by `Scale`, which clips animate, from the scale the object had when it was made.
class AspectKeepScaler : public Component {
  COMPONENT(AspectKeepScaler, Component);

 public:
  float Scale = 1;

 private:
  void Awake() override;
  void LateUpdate() override;

  Vector3 _originalScale{1, 1, 1};
  Transform* _transformCache = nullptr;
  float _scaleCache = 0;
};

/// Fills a grid centred on its object with copies of a template picture, for building a stage's backdrop.
class GachaAnimationGridLayout : public Component {
  COMPONENT(GachaAnimationGridLayout, Component);

 public:
  /// A fractional count is rounded up; a negative one makes nothing.
  void Generate();
  /// Removes every copy at once, leaving the template.
  void Destroy();

 private:
  Ref<Drawable> _baseSprite;
  /// Columns and rows.
  Vector2 _count;
  Vector2 _space;
};

/// Stacks its children from the top, centred on its object, `space` apart.
class BgTextLayout : public Component {
  COMPONENT(BgTextLayout, Component);

 public:
  void Layout();

 private:
  float space = 0;
};

}  // namespace Game
