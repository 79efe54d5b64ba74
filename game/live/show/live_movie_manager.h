#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

struct MusicMaster;
class SoundManager;

/// Shows a song's video behind the lanes, and keeps it in step with the song by varying its speed.
class LiveMovieManager : public Component {
  COMPONENT(LiveMovieManager, Component);

 public:
  /// Fails when the downloaded video is missing or damaged.
  Task<> InitializeAsync(Ref<MusicMaster> music);
  void Play();
  void Stop();
  /// From 0, black, to 1.
  void SetBrightness(float brightness);

 private:
  void Update() override;

  Ref<MovieView> _movie;
  Weak<SoundManager> _soundManager;
};

}  // namespace Game
