#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

struct MusicMaster;

/// Names a song of a medley for a moment.
class MedleySongNameAnimation : public Component {
  COMPONENT(MedleySongNameAnimation, Component);

 public:
  /// A banner that is still showing starts again with the new song.
  Task<> PlayAsync(Ref<MusicMaster> music);

 private:
  Ref<Text> _musicName;
  Ref<RawImage> _jacketImage;
  Ref<Animation> _songNameAnimation;
  int _playCount = 0;
};

}  // namespace Game
