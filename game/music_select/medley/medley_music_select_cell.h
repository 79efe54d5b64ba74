#pragma once

#include "engine/scene/component.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

class AllDifficultyView;

/// One slot of a medley. Both of its events come with their sound.
class MedleyMusicSelectCell : public Component {
  COMPONENT(MedleyMusicSelectCell, Component);

 public:
  Observable<> OnClick() const;
  Observable<> OnDelete() const;
  /// None shows the slot as empty.
  void SetData(const Ref<MusicMaster>& music);

 private:
  Ref<Button> _button;
  Ref<Button> _deleteButton;
  Ref<GameObject> _addIcon;
  Ref<RawImage> _jacketImage;
  Ref<LoopText> _musicName;
  Ref<AllDifficultyView> _difficulties;
};

}  // namespace Game
