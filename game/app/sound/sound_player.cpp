/*
 * Plays music, effects, stamp voices and map sounds through one shared set of players, built at
 * first use. Stamp sheets and the map player are added when first needed, and a reload refreshes
 * or drops the sheets behind effects, map sounds and stamps. The fades work on whichever music
 * player they are given, one volume step a frame.
 */
#include "game/app/sound/sound_player.h"

#include "engine/async/waits.h"
#include "engine/audio/audio.h"
#include "engine/math/scalar.h"
#include "game/app/settings/option.h"
#include "game/masters/profile/stamp_master.h"
#include "pumice/sound/bgm_player.h"
#include "pumice/sound/cri_utility.h"
#include "pumice/sound/single_acb_player.h"

namespace Game {
namespace {

// The header repeats the constants of `AudioPlayer`; the build stops if the two drift apart.
static_assert(SoundPlayer::TimeStretchPoolId == AudioPlayer::TimeStretchPoolId);
static_assert(SoundPlayer::TimeStretchLatencyMs == AudioPlayer::TimeStretchLatencyMs);

constexpr int BGMFadeMs = 500;

struct ResidentPlayers {
  ResidentPlayers() { BGM->SetFadeTime(BGMFadeMs); }

  Ref<BGMPlayer> BGM = New<BGMPlayer>();
  Ref<SingleAcbPlayerOf<OutgameSE>> SE = New<SingleAcbPlayerOf<OutgameSE>>("OutgameSE");
  /// Made on first use: its sheet is a download.
  Ref<SingleAcbPlayer> MapPlayer;
  AudioPlayer StampPlayer;
  Map<int, Ref<CueSheet>> StampAcbs;
  // Matches no frame, so nothing counts as played before the first sound.
  int FrameOfLastSE = -1;
};

ResidentPlayers& Players() {
  // Never deleted, so no destructor of these players runs while the program exits.
  static auto& players = *new ResidentPlayers;
  return players;
}

}  // namespace

Ref<BGMPlayer> SoundPlayer::BGM() { return Players().BGM; }

Ref<SingleAcbPlayerOf<OutgameSE>> SoundPlayer::SE() { return Players().SE; }

Playback SoundPlayer::Play(OutgameSE sound) {
  // Sounds started directly through `SE()` skip this note, so `HasPlayedThisFrame` does not see
  // them.
  Players().FrameOfLastSE = Time::FrameCount();
  return SE()->Play(sound);
}

bool SoundPlayer::HasPlayedThisFrame() { return Players().FrameOfLastSE == Time::FrameCount(); }

void SoundPlayer::PlayBGM(std::string_view fileName) { BGM()->Play(BGMPrefix + std::string(fileName)); }

Playback SoundPlayer::PlayWithTimeStretch(AudioPlayer& player) {
  player.SetVoicePoolIdentifier(TimeStretchPoolId);
  return player.Start();
}

void SoundPlayer::PlayStamp(const Ref<StampMaster>& stamp) {
  if (!stamp->HasVoice) return;
  // A reference into the map: filling an empty entry below also keeps the sheet for the next time.
  auto& sheet = Players().StampAcbs.GetOrAdd(stamp->Id);
  if (!sheet) sheet = CriUtility::GetOrAddAcb(GetStampAcbPath(stamp->Id));
  Players().StampPlayer.SetCue(sheet, 0);
  Players().StampPlayer.Start();
}

std::string SoundPlayer::GetStampAcbPath(int stampId) { return Format("voice/stamp/stamp_{0}", stampId); }

void SoundPlayer::PlayMap(int soundId) {
  auto& player = Players().MapPlayer;
  if (!player) player = New<SingleAcbPlayer>("voice/mapsound");
  player->Play(Format("MapSound_{0}", soundId));
}

void SoundPlayer::ReloadPlayerAcb() {
  auto& players = Players();
  players.SE->ReloadAcb();
  if (players.MapPlayer) players.MapPlayer->ReloadAcb();
  for (const int stampId : std::exchange(players.StampAcbs, {}).Keys()) Audio::RemoveCueSheet(GetStampAcbPath(stampId));
}

Task<> StartVolumeFadeAsync(Ref<BGMPlayer> player, float from, float to, float seconds) {
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::DeltaTime()) {
    player->SetVolume(Lerp(from, to, elapsed / seconds));
    co_await NextFrame();
  }
  // The loop ends before it reaches the target, and does not run at all for 0 seconds, so the
  // target is set here.
  player->SetVolume(to);
}

Task<> StartVolumeFadeAsync(Ref<BGMPlayer> player, float to, float seconds) {
  // Starts from the first volume in the settings, whatever the player's volume is at that moment.
  return StartVolumeFadeAsync(std::move(player), Option::Current()->Volumes.First(), to, seconds);
}

}  // namespace Game
