#pragma once

#include "engine/audio/playback.h"
#include "engine/reactive/observable.h"
#include "game/app/sound/outgame_se.h"
#include "game/prelude.h"

namespace Pumice {
class BGMPlayer;
template <class Cue>
class SingleAcbPlayerOf;
}  // namespace Pumice

namespace Game {

struct StampMaster;

/// The players that every screen outside a live shares.
class SoundPlayer {
 public:
  static constexpr char BGMPrefix[] = "bgm/";
  static constexpr char DefaultBGMFileName[] = "bgm_0001";
  static constexpr int TimeStretchPoolId = 1;
  /// How far the time of a stretched playback runs ahead of what is heard.
  static constexpr int TimeStretchLatencyMs = 66;

  static Ref<BGMPlayer> BGM();
  static Ref<SingleAcbPlayerOf<OutgameSE>> SE();

  static Playback Play(OutgameSE sound);
  static bool HasPlayedThisFrame();
  /// Cross-fades to cue 0 of "bgm/" + `fileName`, unless that is already playing.
  static void PlayBGM(std::string_view fileName = DefaultBGMFileName);
  /// Starts the player's cue in the voice pool that can change its speed.
  static Playback PlayWithTimeStretch(AudioPlayer& player);
  static void PlayStamp(const Ref<StampMaster>& stamp);
  static std::string GetStampAcbPath(int stampId);
  static void PlayMap(int soundId);

  /// Reads the resident sheets again, since a download may have replaced them.
  static void ReloadPlayerAcb();
};

/// The stream with a sound for each of a subscriber's values after the first `muteCount`.
///
///   AddSE(_receiveAllButton->OnClick()).Subscribe(this, [this] { return ClaimAllAsync(); });
///   AddSE(_toggle->OnValueChanged(), OutgameSE::Select, 1).Subscribe(this, [this](bool isOn) { Filter(isOn); });
template <class T>
[[nodiscard]] Observable<T> AddSE(const Observable<T>& stream, OutgameSE sound = OutgameSE::OK, int muteCount = 0) {
  return stream.Where([sound, muteCount]() mutable {
    if (muteCount > 0) {
      --muteCount;
    } else {
      SoundPlayer::Play(sound);
    }
    return true;
  });
}

/// Fades the scene music's volume on scaled time.
Task<> StartVolumeFadeAsync(Ref<BGMPlayer> player, float from, float to, float seconds);
/// From the player's music volume setting.
Task<> StartVolumeFadeAsync(Ref<BGMPlayer> player, float to, float seconds);

}  // namespace Game
