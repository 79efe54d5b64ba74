#pragma once

#include <functional>

#include "engine/async/task.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

/// The tabs of a character's chapter select.
ENUM(CharacterChapterSelectTab, int, CharacterEpisode = Displayed(0, "キャラクターストーリー"),
     CardEpisode = Displayed(1, "カードエピソード"));

/// Names the character of a chain of character scenes. They and their entries on the back stack share one, so going
/// back shows whoever was chosen last.
class CharacterSceneContext : public RefCounted {
 public:
  /// Asked before another character is shown.
  using Confirmer = std::function<Task<bool>()>;

  explicit CharacterSceneContext(Ref<CharacterMaster> character, bool showCharacterSelectPopupOnLoad = false);

  const Ref<CharacterMaster>& Character() const { return _character; }
  /// Reloads the scene for her, unless a change of scene is under way.
  void UpdateCharacter(Ref<CharacterMaster> character);
  void ShowCharacterSelectPopup(Confirmer loadSceneConfirmer = {});
  /// For each scene to call once it has opened. The first offers the choice of characters, if the opener asked for it.
  void OnLoad();
  /// Opens her chapter select on a tab.
  Task<> LoadChapterSelect(CharacterChapterSelectTab tab);

  /// The tab last chosen in the chapter select.
  int SelectedIndex = 0;

 private:
  Ref<CharacterMaster> _character;
  bool _showCharacterSelectPopupOnLoad;
};

}  // namespace Game
