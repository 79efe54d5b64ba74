#include "engine/ui/layout.h"

#include <map>
#include <unordered_set>

#include "engine/async/frame_loop.h"
#include "engine/core/log.h"
#include "engine/ui/layout_group.h"

namespace Engine {
namespace {

/// Far more than any screen needs; layouts that keep undoing each other stop here instead of hanging the game.
constexpr int MostPassesPerFlush = 200'000;

/// Objects that wait to be laid out, parents first.
class Worklist {
 public:
  void Add(GameObject& object) {
    if (!_waiting.insert(&object).second) return;
    int depth = 0;
    for (const auto* above = object.ParentOrNull(); above; above = above->ParentOrNull()) ++depth;
    _byDepth.emplace(depth, &object);
  }

  Ref<GameObject> Take() {
    if (_byDepth.empty()) return nullptr;
    auto object = std::move(_byDepth.extract(_byDepth.begin()).mapped());
    _waiting.erase(object.Get());
    return object;
  }

 private:
  std::multimap<int, Ref<GameObject>> _byDepth;
  std::unordered_set<const GameObject*> _waiting;
};

Worklist& Pending() {
  static auto& pending = *new Worklist;
  return pending;
}

/// The object whose turn it is; what it does to itself and its content needs no second turn.
const GameObject* arranging = nullptr;

template <class T>
T* FindEnabled(const GameObject* object) {
  if (!object) return nullptr;
  for (int index = 1; index < object->Components().Count(); ++index) {
    Component* component = object->Components()[index].Get();
    if (auto* found = dynamic_cast<T*>(component); found && component->IsEnabled()) return found;
  }
  return nullptr;
}

bool IsInFlow(const RectTransform& rect) {
  return !rect.HasOwnAnchor() && FindEnabled<LayoutGroup>(rect.GetGameObject()->ParentOrNull());
}

bool Spans(const RectTransform& rect, int axis) { return rect.AnchorMin()[axis] != rect.AnchorMax()[axis]; }

/// Whether the rectangle takes its content's size by itself, with no group to place it.
bool Hugs(const RectTransform& rect, int axis) {
  return rect.IsAutoSize(axis) && !Spans(rect, axis) && !IsInFlow(rect);
}

const RectTransform* ParentRect(const RectTransform& rect) {
  const GameObject* parent = rect.GetGameObject()->ParentOrNull();
  return parent ? parent->RectTransformOrNull() : nullptr;
}

/// Whether the size of the rectangle's content matters to it or to anything above it.
bool IsMeasured(const RectTransform& rect, int axis) {
  if (!rect.IsAutoSize(axis)) return false;
  if (!Spans(rect, axis) || IsInFlow(rect)) return true;
  return !rect.HasOwnAnchor() && ParentRect(rect) && IsMeasured(*ParentRect(rect), axis);
}

/// Lays the rectangle out again, and whatever above it takes its size from it. A preferred width follows the widths
/// of the content alone, so content that has only grown taller leaves the widths above alone, and with them all that
/// has a height of its own.
void InvalidateUpwards(const RectTransform& rect, bool contentWidthChanged = true) {
  Pending().Add(*rect.GetGameObject());
  if (rect.HasOwnAnchor() || !ParentRect(rect)) return;
  const bool widthChanges = contentWidthChanged && IsMeasured(rect, 0);
  if (widthChanges || IsMeasured(rect, 1)) InvalidateUpwards(*ParentRect(rect), widthChanges);
}

void OnResized(RectTransform& rect, Vector2 formerSize) {
  GameObject& object = *rect.GetGameObject();
  if (!object.IsActiveInHierarchy() || &object == arranging) return;
  if (FindEnabled<LayoutGroup>(&object) || Hugs(rect, 0) || Hugs(rect, 1)) Pending().Add(object);
  const bool hasOwnSize = !rect.IsAutoSize(0) || !rect.IsAutoSize(1);
  if (hasOwnSize && !rect.HasOwnAnchor() && object.ParentOrNull() != arranging && ParentRect(rect)) {
    // A source without a width of its own, such as a picture that keeps its aspect, may take it from the height.
    const bool widthChanged =
        formerSize.x != rect.Width() || (rect.IsAutoSize(0) && FindEnabled<ILayoutSource>(&object));
    InvalidateUpwards(*ParentRect(rect), widthChanged);
  }
}

void LayOut(GameObject& object) {
  RectTransform* rect = object.RectTransformOrNull();
  if (!rect) return;
  const Disposable turn([outer = std::exchange(arranging, &object)] { arranging = outer; });
  if (Hugs(*rect, 0) || Hugs(*rect, 1)) {
    Vector2 size = rect->Size();
    if (Hugs(*rect, 0)) size.x = Layout::PreferredWidth(object);
    if (Hugs(*rect, 1)) size.y = Layout::PreferredHeight(object, size.x);
    rect->DriveSize(size);
  }
  if (auto* group = FindEnabled<LayoutGroup>(&object)) group->Arrange();
}

void LayOutTree(GameObject& object) {
  LayOut(object);
  for (const auto& child : object.Children()) {
    if (child->IsActiveSelf()) LayOutTree(*child);
  }
}

const FrameLoop::System layoutSystem(Phase::Layout, &Layout::Flush);
const RectTransform::ResizeListener resizeListener(&OnResized);

}  // namespace

void Layout::Invalidate(const ObjectRef& object) {
  const RectTransform* rect = object->RectTransformOrNull();
  if (!rect) return;
  // An object that has just been switched off still changes its parent's content.
  const GameObject* parent = object->ParentOrNull();
  if (object->IsActiveInHierarchy() || (parent && parent->IsActiveInHierarchy())) InvalidateUpwards(*rect);
}

void Layout::Flush() {
  if (arranging) return;
  for (int passes = 0; const auto object = Pending().Take(); ++passes) {
    if (passes == MostPassesPerFlush) return Log::Error("The layout of " + object->Path() + " does not settle");
    if (object->IsActiveInHierarchy()) LayOut(*object);
  }
}

void Layout::Rebuild(const ObjectRef& object) {
  Invalidate(object);
  Flush();
  if (!object->IsActiveInHierarchy()) LayOutTree(*object);
}

float Layout::PreferredWidth(const GameObject& object) {
  const RectTransform& rect = *object.GetRectTransform();
  float width = 0;
  if (!rect.IsAutoSize(0)) {
    width = rect.Width();
  } else if (const auto* source = FindEnabled<ILayoutSource>(&object)) {
    width = source->PreferredWidth();
  } else {
    for (const RectTransform* child : ContentOf(object)) {
      width = std::max(width, PreferredWidth(*child->GetGameObject()) + child->Margin().Total().x);
    }
  }
  return LayoutElement::Of(object).Limit(0, width);
}

float Layout::PreferredHeight(const GameObject& object, float width) {
  const RectTransform& rect = *object.GetRectTransform();
  float height = 0;
  if (!rect.IsAutoSize(1)) {
    height = rect.Height();
  } else if (const auto* source = FindEnabled<ILayoutSource>(&object)) {
    height = source->PreferredHeight(width);
  } else {
    for (const RectTransform* child : ContentOf(object)) {
      const Vector2 margin = child->Margin().Total();
      const float childWidth = Spans(*child, 0) ? width - margin.x : child->Width();
      height = std::max(height, PreferredHeight(*child->GetGameObject(), childWidth) + margin.y);
    }
  }
  return LayoutElement::Of(object).Limit(1, height);
}

std::vector<RectTransform*> Layout::ContentOf(const GameObject& object) {
  std::vector<RectTransform*> content;
  for (const auto& child : object.Children()) {
    RectTransform* rect = child->RectTransformOrNull();
    if (!rect || rect->HasOwnAnchor() || !child->IsActiveSelf() || child->IsDoomed()) continue;
    if (LayoutElement::Of(*child).Collapses() && PreferredWidth(*child) <= 0) continue;
    content.push_back(rect);
  }
  return content;
}

}  // namespace Engine
