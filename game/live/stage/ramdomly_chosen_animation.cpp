/*
 * Keeps one of a list of animations showing, and picks the next when the current one stops
 * playing. Start and Update adopt one that is already shown, and ChooseNext makes the random
 * picks.
 */
#include "game/live/stage/ramdomly_chosen_animation.h"

namespace Game {

REGISTER(RamdomlyChosenAnimation, _randomlyChosenAnimations);

void RamdomlyChosenAnimation::Start() {
  _random = RandomSource(Random::Source().NextBits());
  if (_randomlyChosenAnimations.IsEmpty() || _activeAnimation) return;
  // Adopting a shown animation lets it play to its end before the first random pick.
  _activeAnimation = FirstShown();
  if (!_activeAnimation) _activeAnimation = _randomlyChosenAnimations.First();
}

void RamdomlyChosenAnimation::Update() {
  if (_randomlyChosenAnimations.IsEmpty()) return;
  if (_activeAnimation && _activeAnimation->IsPlaying()) return;
  if (!_activeAnimation) {
    _activeAnimation = FirstShown();
    if (!_activeAnimation) return;
  }
  ChooseNext();
}

void RamdomlyChosenAnimation::OnDisable() {
  for (const auto& animation : _randomlyChosenAnimations) animation->SetActive(false);
}

Ref<Animation> RamdomlyChosenAnimation::FirstShown() const {
  for (const auto& animation : _randomlyChosenAnimations) {
    if (animation->IsActiveSelf()) return animation;
  }
  return nullptr;
}

void RamdomlyChosenAnimation::ChooseNext() {
  // Every one draws a key and the smallest wins, so each is as likely as the others.
  int chosen = 0;
  // Above the range of the drawn keys, so the first one always replaces it.
  float smallest = 2;
  for (int index = 0; index < _randomlyChosenAnimations.Count(); ++index) {
    const float key = _random.Value();
    if (key < smallest) {
      smallest = key;
      chosen = index;
    }
  }
  // Hiding all of them first means that a repeated pick is switched off and on again, which
  // restarts its clip.
  for (const auto& animation : _randomlyChosenAnimations) animation->SetActive(false);
  _activeAnimation = _randomlyChosenAnimations[chosen];
  _activeAnimation->SetActive(true);
}

}  // namespace Game
