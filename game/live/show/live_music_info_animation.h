#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

class LiveStartInfo;

/// The title, the credits and the deck's passive skills, shown once as a live opens.
class LiveMusicInfoAnimation : public Component {
  COMPONENT(LiveMusicInfoAnimation, Component);

 public:
  /// Destroys the banner afterwards.
  Task<> PlayAsync(Ref<LiveStartInfo> startInfo, std::string passiveText);

 private:
  /// For a Japanese title, and for one in Latin letters.
  Array<Ref<Text>> _musicNames;
  Ref<Text> _author;
  Ref<Text> _passiveText;
  Ref<Animation> _animation;
};

}  // namespace Game
