#pragma once

#include <functional>
#include <string>

#include "engine/audio/playback.h"
#include "game/app/sound/outgame_se.h"
#include "game/prelude.h"
#include "pumice/scene/module_base.h"

namespace Game {

struct CardMaster;
struct CharacterMaster;

/// Introduces the members, and covers the screen while the live's scene loads. That change of scene closes it.
class LiveStartCutinModuleBase : public ModuleBase {
  COMPONENT(LiveStartCutinModuleBase, ModuleBase);

 public:
  /// What follows the cut-in: the start of a live, or a song of a rave, which the server has played already.
  enum class LeadsTo { LiveStart, RaveSong };

  /// Hides the caller, uncovers the live, and lets the voice finish.
  Task<> CloseAsync() override;
  /// For a live whose scene did not open: takes the cover away from the caller, which stays as it was.
  Task<> WithdrawAsync();
  /// Awaits the load of a live's scene. One that does not open, say for a refused start, takes the cover away and
  /// lets links in again before its failure goes on.
  static Task<> OpenLiveOrWithdrawAsync(Task<> opening);

 protected:
  /// A live's start closes the play that a finish still kept on the device waits for, so that finish goes first, and
  /// while it fails the player chooses to try again or give it up: over the screen that starts the live, before the
  /// cut-in shows the live as begun.
  static Task<> SendKeptFinishFirstAsync();
  /// Ends when the screen is covered. `character`, if any, calls out the start.
  Task<> ShowAsync(Ref<ModuleBase> caller, Ref<CharacterMaster> character);
  void PlayStartSound(OutgameSE sound);

  /// Gives each slot the picture of the card at its index, and hides the slots that have no card.
  static Task<> BindSlotsAsync(const Array<Ref<RawImage>>& slots, const Array<Ref<CardMaster>>& cards,
                               const std::function<std::string(const CharacterMaster&)>& pathOf);
  /// One of the cards' characters, at random, to call out the start; none without cards.
  static Ref<CharacterMaster> AnyCharacter(const Array<Ref<CardMaster>>& cards);

 private:
  Ref<Animation> _animation;
  Ref<AudioPlayer> _voicePlayer;
  Playback _voicePlayback;
  Playback _sePlayback;
  Weak<ModuleBase> _caller;
};

}  // namespace Game
