/*
 * Plays one timeline clip on the objects below it. Play, Pause and Stop change the state, and
 * Advance moves the time while playing, shows the pose and then fires events. Play continues from
 * the current time; only Stop rewinds it.
 */
#include "engine/animation/playable_director.h"

#include "engine/async/waits.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

const TemplateTag timelineTag("Timeline", [](GameObject& object, const XmlElement& element) {
  const auto director = object.GetOrAddComponent<PlayableDirector>();
  director->SetTimeline(AnimationClip::Read(element));
  director->SetPlayAutomatically(element.Get("auto", false));
});

}  // namespace

REGISTER(PlayableDirector, _timeline, Play, Pause, Stop);

void PlayableDirector::Play() {
  _state = State::Playing;
  Evaluate();
}

Task<> PlayableDirector::PlayAsync(CancellationToken token) {
  Play();
  while (_state != State::Stopped && IsActiveAndEnabled()) co_await Yield(Phase::AfterAnimation, token);
  // Waiting also ends when the component is switched off, which returns normally; destruction
  // cancels the caller's flow instead.
  if (IsDestroyed()) throw OperationCanceled();
}

void PlayableDirector::Pause() {
  if (IsPlaying()) _state = State::Paused;
}

void PlayableDirector::Stop() {
  _time = 0;
  // Listeners hear of a stop only if the director was playing or paused.
  if (std::exchange(_state, State::Stopped) != State::Stopped) _stopped.OnNext();
}

void PlayableDirector::Evaluate() {
  Blend(_timeline, _timeline->Wrap, _time, 1);
  ApplyPose();
}

void PlayableDirector::OnFieldsChanged() {
  if (_timeline) Check(*_timeline);
}

void PlayableDirector::OnEnable() {
  ClipPlayer::OnEnable();
  if (PlaysAutomatically() && _timeline) Play();
}

void PlayableDirector::Advance(float seconds) {
  if (!IsPlaying()) return;
  // Holds the clip through the step, since an event may replace the timeline.
  const Ref<AnimationClip> timeline = _timeline;
  const double from = _time;
  const bool isEnd = Move(_time, static_cast<double>(seconds) * _speed, timeline->Length, timeline->Wrap);
  const double to = _time;
  Evaluate();
  FireEvents(timeline, timeline->Wrap, from, to, isEnd);
  // A signal may have moved the time, to play a part again.
  if (isEnd && timeline->Wrap == WrapMode::Once && _time == to) Stop();
}

}  // namespace Engine
