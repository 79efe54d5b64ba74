#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

struct MusicMaster;

/// `<MusicFavoriteButton>`: shows whether a song is in any favourite list, and opens the choice of lists.
class MusicDetailFavoriteButton : public Component {
  COMPONENT(MusicDetailFavoriteButton, Component);

 public:
  void SetData(int musicId);
  /// The player has confirmed that choice.
  Observable<> OnUpdate() const { return _onUpdate; }

 private:
  void Awake() override;
  Task<> ChooseListsAsync();

  Ref<Button> _onButton, _offButton;
  int _musicId = 0;
  Subject<> _onUpdate;
};

/// `<MusicPurchaseBonusButton>`: lists what comes with buying a song. Hidden unless something does.
class MusicPurchaseBonusButton : public Component {
  COMPONENT(MusicPurchaseBonusButton, Component);

 public:
  void SetData(const Ref<MusicMaster>& music);

 private:
  void Awake() override;

  Ref<Button> _button;
  Ref<MusicMaster> _master;
};

}  // namespace Game
