/*
 * Maps a few keys to the centre of this component's own rectangle while it is enabled, keeping the
 * table's number so that disabling clears that table.
 */
#include "game/title/skip_keys.h"

#include "engine/input/input.h"
#include "engine/input/key_fingers.h"
#include "engine/render/hit_test.h"

namespace Game {

REGISTER(SkipKeys);

void SkipKeys::OnEnable() {
  std::vector<KeyFinger> table;
  for (const char* key : Keys) {
    // The weak reference lets the table outlive the rectangle, falling back to a default point.
    table.push_back({.Key = key, .Position = [rect = Weak<RectTransform>(GetRectTransform())] {
                       const auto alive = rect.Lock();
                       return alive ? ScreenRectOf(*alive).Center() : Vector2{};
                     }});
  }
  _keyTable = Input::SetKeyFingers(std::move(table));
}

void SkipKeys::OnDisable() { Input::ClearKeyFingers(_keyTable); }

}  // namespace Game
