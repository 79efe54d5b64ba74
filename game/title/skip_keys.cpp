#include "game/title/skip_keys.h"

#include "engine/input/input.h"
#include "engine/input/key_fingers.h"
#include "engine/render/hit_test.h"
#include "game/screen.h"

namespace Game {

namespace {

/// The one whose keys are in effect; another that goes later, say the logos' after the movie's came, leaves them.
Weak<SkipKeys> holder;

}  // namespace

REGISTER(SkipKeys);

void SkipKeys::OnEnable() {
  std::vector<KeyFinger> table;
  for (const char* key : Keys) {
    table.push_back({.Key = key, .Position = [rect = Weak<RectTransform>(GetRectTransform())] {
                       const auto alive = rect.Lock();
                       return alive ? ScreenRectOf(*alive).Center() : Vector2{};
                     }});
  }
  Input::SetKeyFingers(std::move(table));
  holder = this;
}

void SkipKeys::OnDisable() {
  if (holder.Get() != this) return;
  Input::SetKeyFingers({});
  holder = nullptr;
}

}  // namespace Game
