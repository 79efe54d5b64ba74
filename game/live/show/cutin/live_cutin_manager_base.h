#pragma once

#include <array>
#include "engine/audio/cue_sheet.h"
#include "engine/audio/playback.h"
#include "engine/core/map.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "shared/objects/card.h"
#include "shared/objects/clear_info.h"

namespace Game {

/// The cues that every character's general voice sheet has.
ENUM(LiveGeneralCueId, int, LiveStart, FullCombo, PerfectFullCombo, FeverAvailable, FeverStart);

/// Brings a voice sheet up to date and registers it. Empty when it cannot be had.
Task<Ref<CueSheet>> LoadVoiceSheetAsync(std::string sheetName);

/// The members' voices during a live.
class LiveCutinManagerBase : public Component {
  COMPONENT(LiveCutinManagerBase, Component);

 public:
  static constexpr char EffectBusName[] = "REVERB_VOICE";

  virtual Task<> InitializeAsync(Array<Ref<Card>> cards) = 0;
  /// The cut-in for a card's skill.
  virtual void Play(int cardId) = 0;
  /// For a retry.
  virtual void Reset() = 0;
  /// Whether a cut-in is on the screen, coming or going.
  virtual bool IsShowing() const { return false; }

  /// Character 0 is any member. A member without a sheet stays silent.
  Playback PlayGeneralVoice(LiveGeneralCueId cue, int characterId, float volume = 1);
  /// Plays nothing unless the rank is a full combo.
  Playback PlayFullComboVoice(ClearRank rank);

 protected:
  /// Something that a member says, and how she moves as she does.
  struct Line {
    Ref<CueSheet> Acb;
    int CueId = 0;
    std::string Motion;
  };

  struct GeneralData {
    Ref<CueSheet> Acb;
    /// What she can say as the first, second and third speaker.
    std::array<Array<Line>, 3> RandomCueIds;
  };

  void OnDestroy() override;
  Task<Ref<CueSheet>> LoadAcbAsync(std::string name);
  Task<> LoadGeneralAsync(Array<int> characterIds);
  Playback Speak(const Line& line, float volume = 1);
  /// What the members' lines play on.
  const Ref<AudioPlayer>& VoicePlayer() const { return _acbPlayer; }

  Map<int, GeneralData> _generalAcbDic;

 private:
  Task<> LoadCharacterAsync(int characterId);

  Ref<AudioPlayer> _acbPlayer;
  Array<std::string> _loadedCueSheets;
};

}  // namespace Game
