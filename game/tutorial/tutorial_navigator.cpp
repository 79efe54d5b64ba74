/*
 * Points the player to a button with a hole in a cover and an arrow, to a message in a ticker, or
 * to both. Show creates the navigator and SetButton ties it to the button: it removes itself when
 * that is clicked. Follow does the placing and needs the target and margin stored first.
 */
#include "game/tutorial/tutorial_navigator.h"

#include "engine/scene/scene.h"
#include "game/app/android_back_key.h"
#include "game/multi/multi_ticker.h"
#include "game/screen.h"

namespace Game {

REGISTER(TutorialNavigator, _unmask, _cover, _arrow, _ticker);

Ref<TutorialNavigator> TutorialNavigator::Show(const Ref<Button>& button, const std::string& message, float margin,
                                               bool showCover) {
  const auto navigator = Resources::Instantiate<TutorialNavigator>("TutorialNavigator");
  if (button) navigator->SetButton(button, margin, showCover);
  if (!message.empty()) navigator->ShowTicker(message);
  AndroidBackKey::RegisterCallback(navigator, [] { return false; });
  return navigator;
}

void TutorialNavigator::SetButton(const Ref<Button>& button, float margin, bool showCover) {
  // Joins the button's scene, so the navigator does not outlast it.
  button->GetGameObject()->GetScene()->Add(GetGameObject());
  _target = button->GetRectTransform();
  _margin = margin;
  _unmask->SetActive(true);
  _arrow->SetActive(true);
  _cover->SetActive(showCover);
  Follow();
  button->OnClick().Subscribe(this, [this] { DestroyObject(); });
}

void TutorialNavigator::ShowTicker(std::string message) {
  _ticker->SetText(std::move(message));
  _ticker->ShowAsync().Forget();
}

void TutorialNavigator::Follow() {
  if (!_target) return;
  // Corners 0 and 2 lie diagonally opposite, which is enough for size and centre once they are in
  // the navigator's own space.
  const auto corners = _target->WorldCorners();
  const Vector2 low = GetTransform()->InverseTransformPoint(corners[0]).XY();
  const Vector2 high = GetTransform()->InverseTransformPoint(corners[2]).XY();
  const Vector2 center = (low + high) * 0.5f;
  // The margin is added to the full size: 20 widens the hole by 10 on either side.
  _unmask->SetSize(high - low + Vector2{_margin, _margin});
  _unmask->SetLocalPosition(ToVector3(center));

  // The arrow comes from the side that has more room.
  const float side = center.y >= 0 ? -1 : 1;
  // For a target centred at y = 300 with a hole 100 high, side is -1: the arrow sits at 250, on
  // the lower edge, and is flipped.
  _arrow->SetLocalPosition({center.x, center.y + side * _unmask->Height() * 0.5f, 0});
  _arrow->SetLocalScale({1, side, 1});
}

}  // namespace Game
