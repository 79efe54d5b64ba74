#include "pumice/extensions/animation_extensions.h"

#include "engine/async/waits.h"

namespace Pumice {

Task<> WaitFinishedAsync(Ref<Animation> animation, CancellationToken token) {
  return WaitWhile([animation] { return animation->IsPlaying(); }, token.Or(animation->DestroyToken()));
}

Task<> PlayAndWaitFinishedAsync(Ref<Animation> animation, CancellationToken token) {
  animation->SetActive(true);
  animation->Play();
  return WaitFinishedAsync(animation, token);
}

void PlayReverse(const Ref<Animation>& animation) {
  animation->State()->Speed = -1;
  Skip(animation);
  animation->Play();
}

void Reset(const Ref<Animation>& animation) {
  animation->State()->Speed = 1;
  animation->State()->Time = 0;
}

void Skip(const Ref<Animation>& animation) { animation->State()->SetNormalizedTime(1); }

Task<> WaitFinishedAsync(Ref<PlayableDirector> director, CancellationToken token) {
  co_await director->OnStopped().FirstAsync(token);
  co_await Yield(Phase::Update, token.Or(director->DestroyToken()));
}

Task<> PlayAndWaitFinishedAsync(Ref<PlayableDirector> director, CancellationToken token) {
  director->Play();
  return WaitFinishedAsync(director, token);
}

void Skip(const Ref<PlayableDirector>& director) { director->SetTime(director->Duration()); }

}  // namespace Pumice
