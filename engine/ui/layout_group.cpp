/*
 * Looks up a child's layout wishes, with shared defaults for objects that have none, and passes
 * changes on to the layout.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/resources.h"

namespace Engine {

REGISTER(LayoutGroup, _padding, _gap, _justify);
REGISTER(LayoutElement, _grow, _minWidth, _minHeight, _maxWidth, _maxHeight, _alignSelf, _hug, _collapse);

namespace {

const ImpliedComponent impliedElement(&TypeOf<LayoutElement>, {"grow", "minWidth", "minHeight", "maxWidth", "maxHeight",
                                                               "alignSelf", "hug", "collapse"});

}  // namespace

const LayoutElement& LayoutElement::Of(const GameObject& object) {
  for (const auto& component : object.Components()) {
    if (component->GetType() == StaticType()) return static_cast<const LayoutElement&>(*component);
  }
  // Deliberately never destroyed, so references to the defaults stay valid until the program ends.
  static const auto& defaults = *new LayoutElement;
  return defaults;
}

void LayoutElement::OnFieldsChanged() {
  Layout::Invalidate(this);
  // Invalidating the child need not reach the parent, for instance when the child has a fixed
  // size. Its share or alignment there may still have changed.
  if (GameObject* parent = GetGameObject()->ParentOrNull()) Layout::Invalidate(parent);
}

void LayoutElement::Change(float& field, float value) {
  if (std::exchange(field, value) != value) OnFieldsChanged();
}

}  // namespace Engine
