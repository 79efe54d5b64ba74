#pragma once

#include "engine/animation/animation.h"
#include "engine/animation/playable_director.h"
#include "pumice/prelude.h"

namespace Pumice {

/// Ends at the first update at which the animation is not playing.
Task<> WaitFinishedAsync(Ref<Animation> animation, CancellationToken token = {});
/// Activates the object and plays its default clip.
Task<> PlayAndWaitFinishedAsync(Ref<Animation> animation, CancellationToken token = {});
/// Plays the default clip backwards from its end.
void PlayReverse(const Ref<Animation>& animation);
/// Puts the default clip back at its start and normal speed, without starting or stopping it.
void Reset(const Ref<Animation>& animation);
/// Moves the default clip to its end.
void Skip(const Ref<Animation>& animation);

/// Ends after the timeline next stops, even if it is not playing yet.
Task<> WaitFinishedAsync(Ref<PlayableDirector> director, CancellationToken token = {});
Task<> PlayAndWaitFinishedAsync(Ref<PlayableDirector> director, CancellationToken token = {});
void Skip(const Ref<PlayableDirector>& director);

}  // namespace Pumice
