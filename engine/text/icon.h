#pragma once

#include "engine/render/graphic.h"
#include "engine/ui/layout.h"

namespace Engine {

/// A symbol of the icon font, as large as its rectangle allows: `<Icon icon="arrow_back" size="48"/>`.
/// Touches pass through it unless it is made a raycast target.
class Icon : public Graphic, public ILayoutSource {
  COMPONENT(Icon, Graphic);

 public:
  /// What it asks of a row or column when the template gives it no size.
  static constexpr float DefaultSize = 40;

  Icon();

  const std::string& GetIcon() const { return _icon; }
  /// An empty name shows nothing; an unknown one throws.
  void SetIcon(std::string name);

  float PreferredWidth() const override { return _icon.empty() ? 0 : DefaultSize; }
  float PreferredHeight(float width) const override { return width; }
  bool ReadAttribute(std::string_view name, std::string_view value) override;

 protected:
  void FillMesh(Mesh& mesh) override;
  void OrderForFilling() override;
  void OnEnable() override;

 private:
  float GlyphSize() const;

  std::string _icon;
};

}  // namespace Engine
