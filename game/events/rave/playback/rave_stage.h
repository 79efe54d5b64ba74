#pragma once

#include "game/prelude.h"
#include "pumice/scene/module_base.h"
#include "shared/objects/card.h"
#include "shared/objects/club.h"

namespace Engine {
class Animation;
class Image;
class RawImage;
class Texture;
}  // namespace Engine

namespace Game {

class ClubCharacter;

/// The stage behind a rave's songs: the club's two battle backgrounds tinted in the sides' colours, the two songs'
/// jackets, and the small figures of both unit decks, the player's four on the left, who come on, answer each vote,
/// take the song's last pose and go. One is loaded for the first song and kept for the rest; it goes when the total
/// opens.
class RaveBackgroundModule : public ModuleBase {
  COMPONENT(RaveBackgroundModule, ModuleBase);

 public:
  /// The figures of the player's side come first.
  static constexpr int PlayerCharacterLength = 4;

  /// Loads the stage on first use, and switches it on.
  static Task<Ref<RaveBackgroundModule>> GetInstanceAsync();
  /// Unloads the stage, if it is loaded.
  static Task<> UnloadAsync();

  /// A figure for each costume id, in the order of the places; the places beyond them stand empty.
  Task<> SetCharacterAsync(Array<int> clothIds);
  /// The club's battle backgrounds tinted in the sides' colours, over its own stage furnished with its club items.
  Task<> SetBackgroundAsync(int clubId, Color playerColor, Color enemyColor);
  /// The club items that a club of the raves stands on its stage, one on each spot.
  static Ref<Club> FurnitureOf(int clubId);
  void SetPlayerJackets(Ref<Texture> texture);
  void SetEnemyJackets(Ref<Texture> texture);
  void ResetWinEffect();

  Task<> ShowAsync();
  Task<> HideAsync();
  /// The player's side has won a vote (or tied it); `LoseAsync`, lost it.
  Task<> WinAsync();
  Task<> LoseAsync();
  /// The poses and motions of the song's outcome, a draw as the player's win. Nothing waits for them.
  void SetFinalResult(int status);

 private:
  Task<> InitializeAsync() override;
  /// Every place plays `playerClip` on the player's side and `enemyClip` on the other; then all are waited for.
  Task<> PlayAsync(std::string playerClip, std::string enemyClip);
  void Pose(Card::SDPose player, Card::SDPose enemy);
  Task<> AnswerAsync(bool isWin);
  /// Shows the club's stage behind this one with the club's items, as the club screens draw a stage.
  Task<> FurnishAsync(int clubId);
  /// Starts or stops the effects of the club's items.
  static Task<> PlayEffectsAsync(bool isOn);

  /// Each place moves its figure; the player's places come first.
  Array<Ref<Animation>> _characterAnimations;
  /// The figure of each place.
  Array<Ref<ClubCharacter>> _characters;
  std::string _characterShowClip = "Show";
  std::string _characterHideClip = "Hide";
  std::string _characterWinClip = "Win";
  std::string _characterLoseClip = "Lose";
  Ref<GameObject> _winEffect;
  Ref<GameObject> _loseEffect;
  Ref<RawImage> _playerBackground;
  Ref<RawImage> _enemyBackground;
  Array<Ref<Image>> _playerColorSprites;
  Array<Ref<Image>> _enemyColorSprites;
  Ref<RawImage> _playerJackets;
  Ref<RawImage> _enemyJackets;
  /// The costume each place shows, so that the same one is not loaded again.
  Array<int> _clothIds;
  int _furnishedClubId = -1;
};

}  // namespace Game
