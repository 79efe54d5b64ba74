#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

/// The keys that stand in for fingers, as keycaps by what they play. It reads them from `LiveKeys`, and shows for a
/// few seconds as the live opens.
class LiveKeyHint : public Component {
  COMPONENT(LiveKeyHint, Component);

 public:
  /// What a keycap reads for a key of the table.
  static std::string_view CapOf(std::string_view key);
  /// Fades in, stays a while and fades out.
  void Play();

 private:
  void Awake() override;
  void AddGroup(const Array<std::string>& keys, std::string_view what);

  /// A row of keycaps followed by what they play, copied for each group. Its first keycap is copied for each key.
  Ref<GameObject> _groupBase;
  Ref<Animation> _animation;
};

}  // namespace Game
