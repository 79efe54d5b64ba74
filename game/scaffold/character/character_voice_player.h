#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"
#include "pumice/sound/single_acb_player.h"

namespace Game {

enum class CharacterVoiceType { Bingo, Reach, NoReach, SlotResult };

/// Makes the device's copy of a cue sheet current.
Task<> DownloadCueSheetAsync(std::string sheetName);

/// Plays one character's numbered calls for the bingo and slot events.
class CharacterVoicePlayer : public SingleAcbPlayerBase {
 public:
  static Task<Ref<CharacterVoicePlayer>> CreateAsync(int characterId);
  using SingleAcbPlayerBase::SingleAcbPlayerBase;

  Playback Play(CharacterVoiceType type, int id) { return PlayCue(static_cast<int>(type) * CuesPerType + id, false); }

 private:
  static constexpr int CuesPerType = 10;
};

}  // namespace Game
