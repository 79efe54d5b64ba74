#pragma once

#include "engine/scene/rect_transform.h"
#include "game/prelude.h"

namespace Game {

/// Fits a rectangle of a fixed size into its parent by scaling it evenly.
class RectTransformScaler : public Component {
  COMPONENT(RectTransformScaler, Component);

 public:
  NESTED_ENUM(ScaleMode, int, Horizontal, Vertical, Min, Max);
  NESTED_ENUM(HorizontalAnchor, int, Center, Left, Right);
  NESTED_ENUM(VerticalAnchor, int, Center, Top, Bottom);

  /// In shares of the parent, for every scaler with `useMargin`.
  static void SetNormalizedMargin(float left, float right, float top, float bottom);
  void Apply();

 private:
  void Start() override { Apply(); }

  /// What the margins leave of a parent of size 1 about the origin.
  static Rect _insideMargins;

  ScaleMode _scaleMode = ScaleMode::Horizontal;
  HorizontalAnchor _horizontalAnchor = HorizontalAnchor::Center;
  VerticalAnchor _verticalAnchor = VerticalAnchor::Center;
  bool _useMargin = false;
};

}  // namespace Game
