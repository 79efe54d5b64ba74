#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "game/app/modules/fade_module_base.h"
#include "game/scaffold/character/live2d_character.h"
#include "pumice/auto_cancellation_token_source.h"

namespace Game {

struct CandidateCard;

ENUM(Live2DUIPosition, int, Center, Left, Right, MiddleLeft, MiddleRight);

/// A character in a costume; 0 is her everyday clothes.
struct DressedCharacter {
  Ref<CharacterMaster> Character;
  int ClothId = 0;
  bool operator==(const DressedCharacter&) const = default;
};

/// The character who stands beside the menus, behind the scene's own canvas. She speaks when tapped, and a long press
/// leads to her own screen.
class CharacterModule : public FadeModuleBase {
  COMPONENT(CharacterModule, FadeModuleBase);

 public:
  /// Marks a scene in which lines are voiced without the window: `MARKS(CharacterModule::HideMessageWindow{})`.
  struct HideMessageWindow {};
  /// Marks a scene in which holding her is for moving her, not the way to her top:
  /// `MARKS(CharacterModule::HeldToMove{})`.
  struct HeldToMove {};
  /// Marks a scene whose buttons come close to her right: her window moves that far left of its place under her, so
  /// that it does not run under them: `MARKS(CharacterModule::MessageWindowShift{-100})`.
  struct MessageWindowShift {
    float X = 0;
  };
  /// What she says on arriving, if anything.
  using Greeting = std::optional<Live2DUIChatCategory>;

  /// One of the player's favourite cards of that character, or with 0 of anyone.
  Task<> ShowAsync(int characterId, Greeting greeting, Live2DUIPosition position);
  Task<> ShowAsync(CandidateCard card, Greeting greeting, Live2DUIPosition position);
  /// She only moves when she is there already. A later show or hide takes over from this one.
  Task<> ShowAsync(DressedCharacter character, Greeting greeting, Live2DUIPosition position);
  /// Keeps whoever is there, except the people of the cafe when `reloadSpecialCharacter` is set.
  Task<> ShowRandomAsync(Live2DUIPosition position, bool reloadSpecialCharacter = false);
  /// Ends when someone has appeared; the result is her greeting.
  Task<Task<>> ShowLoginBonusAsync();
  Task<> MoveAsync(Live2DUIPosition position, CancellationToken token = {});
  /// Also stops any show or talk.
  Task<> HideAsync();

  /// While a line is being typed this only completes it, unless `forcePlayNext` is set.
  Task<> TalkAsync(Live2DUIChatCategory category, bool forcePlayNext = false, std::optional<bool> showWindow = {});
  Task<> HideMessageWindowAsync(CancellationToken token = {});
  bool IsMessagePlaying() const { return _messageTween.IsActive(); }

  const std::optional<DressedCharacter>& LoadedCharacter() const { return _loadedCharacter; }
  /// The one most recently asked for.
  const std::optional<DressedCharacter>& LoadingCharacter() const { return _loadingCharacter; }
  const Ref<Live2DCharacter>& GetLive2DCharacter() const { return _character; }

  // For a close look at a costume. The swipe and the pinch are to be called in every frame.
  /// Raises her to fill a portrait screen; in landscape, stands her where she stood before.
  void RescaleCharacterSize();
  void SwipeMove();
  void PinchScaleCharacter();
  void ResetCamera();

 private:
  void LateUpdate() override;
  Task<> CreateAsync(DressedCharacter character, CancellationToken token = {});
  /// `windowShift` moves her window across from its place under her.
  Task<> SpeakAsync(Live2DUIChatCategory category, bool forcePlayNext, bool showWindow, float windowShift);
  Task<> RemoveAsync();
  void ConnectDisplay(const Ref<CharacterMaster>& character);
  void OpenCharacterTop(const Ref<CharacterMaster>& character);
  Tween TypeMessage(const std::string& message);

  Ref<RectTransform> _characterPanel;
  Ref<Live2DCharacter> _character;
  Ref<Text> _characterName;
  Ref<Text> _characterNameSpelling;
  Ref<Transform> _messageWindow;
  Ref<Text> _message;
  Ref<CanvasScaler> _canvasScaler;

  std::optional<DressedCharacter> _loadedCharacter;
  std::optional<DressedCharacter> _loadingCharacter;
  /// The fade-out of the last model, which keeps her place in the manager until it ends.
  Task<> _removal;
  Tween _messageTween;
  AutoCancellationTokenSource _showCanceller;
  AutoCancellationTokenSource _talkCanceller;

  Ref<HoldButton> _holdButton;
  Ref<Camera> _live2DCamera;
  float _cameraInitPosY = 0;
  float _defaultOrthographicSize = 0;
  float _characterSwipeMovePreviousPosY = 0;
  /// Her picture's place and size before a portrait screen raised it.
  struct Pose {
    Weak<RawImage> Display;
    Vector3 Position;
    Vector3 Scale;
  };
  std::optional<Pose> _landscapePose;
};

}  // namespace Game
