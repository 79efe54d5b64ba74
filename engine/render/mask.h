#pragma once

#include "engine/scene/component.h"

namespace Engine {

struct MaskShape;

/// Cuts everything below its object to the object's rectangle, for drawing and for touches. An image on the same
/// object lends it its rounded corners and its picture's alpha. Of nested masks only the innermost has a shape.
class Mask : public Component {
  COMPONENT(Mask, Component);

 public:
  /// Whether the graphic on the same object is drawn too.
  bool ShowsGraphic() const { return _showMaskGraphic; }
  void SetShowsGraphic(bool shows) { _showMaskGraphic = shows; }
  /// The width over which things fade out towards the edge.
  void SetSoftness(float width) { _maskSoftness = width; }

  /// Without its placement.
  MaskShape Shape() const;
  bool ReadAttribute(std::string_view name, std::string_view value) override;

 private:
  bool _showMaskGraphic = true;
  float _maskSoftness = 0;
};

}  // namespace Engine
