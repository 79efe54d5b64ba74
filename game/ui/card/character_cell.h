#pragma once

#include "engine/scene/component.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

/// A character's face and, where the layout has room, her first name.
class CharacterCell : public Component {
  COMPONENT(CharacterCell, Component);

 public:
  /// Without a character the cell is hidden. Ends when the face is there.
  Task<> RenderAsync(Ref<CharacterMaster> character);

 private:
  OptionalRef<Text> _characterName;
  Ref<RawImage> _faceImage;
};

}  // namespace Game
