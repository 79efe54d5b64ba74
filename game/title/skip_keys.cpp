#include "game/title/skip_keys.h"

#include "engine/input/input.h"
#include "engine/input/key_fingers.h"
#include "engine/render/hit_test.h"
#include "game/app/android_back_key.h"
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
  // Until it is switched off, which it is as soon as what it skips is over; then the back key is the scene's again.
  AndroidBackKey::RegisterCallback(
      [button = Weak<Button>(GetComponent<Button>())] {
        const auto alive = button.Lock();
        if (!alive || !alive->IsInteractable()) return false;
        alive->Click();
        return true;
      },
      [self = Weak<SkipKeys>(this)] {
        const auto alive = self.Lock();
        return !alive || !alive->IsActiveAndEnabled();
      });
}

void SkipKeys::OnDisable() {
  if (holder.Get() != this) return;
  Input::SetKeyFingers({});
  holder = nullptr;
}

}  // namespace Game
