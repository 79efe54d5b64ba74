#pragma once

#include <optional>

#include "engine/render/hit_test.h"
#include "engine/scene/game_object.h"
#include "tools/drive/script.h"

namespace Tools {

using namespace Engine;

/// How a step names something on the screen: "visible text", an object's name or id, a component's class, or several
/// names apart by "/", each somewhere below the last. `in=` narrows the search to below another target and `nth=`
/// picks among several, counting from 1 in reading order.
struct Target {
  Word What;
  std::optional<Word> Within;
  int Nth = 0;

  /// The step's word at `index`, with the step's options.
  static Target Of(const Step& step, int index);
  /// "0.5,0.25" is a point, in shares of the screen from its top left corner.
  std::optional<Vector2> AsPoint() const;
  std::string Describe() const;
};

/// What the player can see in this frame.
class ScreenView {
 public:
  ScreenView();

  /// The visible objects that a target names. A text that is equal beats one that only contains the words.
  Array<Ref<GameObject>> Find(const Target& target) const { return Search(target, true); }
  /// The same among all active objects, such as those that are scrolled out of sight.
  Array<Ref<GameObject>> FindActive(const Target& target) const { return Search(target, false); }

  /// What is drawn and not faded out, in drawing order.
  const Array<VisibleGraphic>& Graphics() const { return _graphics; }
  /// The middle of what shows of an object.
  Vector2 PointOf(const GameObject& object) const;
  /// Why a touch on the object would not work it; empty when it would.
  std::string Obstacle(const GameObject& object) const;
  /// The texts that show on and below an object, apart by spaces.
  std::string TextOf(const GameObject& object) const;
  /// The objects that take presses and can be reached.
  Array<Ref<GameObject>> Controls() const;
  /// Where a touch reaches the control: the middle of its picture, or where a badge or another control lies there, the
  /// point nearest the middle of a few across it that the touch reaches. None when it cannot be reached.
  std::optional<Vector2> TouchPointOf(const GameObject& control) const;

  /// Missing glyphs, text that sticks out and pictures that never came.
  Array<std::string> Flaws() const;
  /// The texts and controls, for a failure's message.
  std::string Summary() const;
  /// The active objects on and below one, a line each.
  std::string Tree(const GameObject& object, int depth = 0) const;

 private:
  Array<Ref<GameObject>> Search(const Target& target, bool mustShow) const;
  bool Shows(const GameObject& object) const;
  /// The place in drawing order of the last graphic on or below the object; -1 when none shows.
  int DepthOf(const GameObject& object) const;

  Array<VisibleGraphic> _graphics;
  /// The active objects, once a search has gathered them.
  mutable std::optional<Array<Ref<GameObject>>> _objects;
};

}  // namespace Tools
