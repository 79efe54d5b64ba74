#pragma once

#include <optional>

#include "engine/math/color.h"
#include "game/live/show/cutin/live_normal_cutin_manager_base.h"
#include "pumice/auto_cancellation_token_source.h"
#include "shared/objects/club.h"

namespace Pumice::Addons::Live2D {
class Live2DCharacterController;
class Live2DCharacterManager;
}  // namespace Pumice::Addons::Live2D

namespace Game {

class Audience;
class ClubBackgroundModule;
class StampSelectWindow;
struct StampMaster;

/// The deck's members, animated, with their voices: a cut-in on demand, behind the booth's controls or in front of them
/// as the options say.
class DJSimulatorCutinManager : public LiveNormalCutinManagerBase {
  COMPONENT(DJSimulatorCutinManager, LiveNormalCutinManagerBase);

 public:
  Task<> InitializeAsync(Array<Ref<Card>> cards) override;
  void Play(int cardId) override;

 private:
  using Controller = Pumice::Addons::Live2D::Live2DCharacterController;

  void PlayAnimation(int panel) override;
  void PlayHideAnimation() override;
  Task<> ShowSpeakerAsync(int panel);
  Task<> HideAsync();

  Ref<Button> _playButton;
  Ref<Pumice::Addons::Live2D::Live2DCharacterManager> _characterManager;
  /// By panel.
  Array<Ref<Animation>> _animations;
  Array<Ref<RectTransform>> _charaContainers;
  Ref<Animation> _hideAnimation;
  Ref<Transform> _backContainer;
  Ref<Transform> _frontContainer;
  /// By deck place; empty where a member has no model.
  Array<Ref<Controller>> _characters;
  /// Follows the voice player; the speaking member's lips move with it.
  Ref<AudioPlayer> _voiceAnalyzer;
  /// The deck's cards, and -1 for a cut-in that pins none.
  Array<int> _candidates;
  /// A cut-in that begins while the last one closes stops that close.
  AutoCancellationTokenSource _hideCanceller;
};

/// Stamps that pop up over the stage, each at a place of its own: those that the player picks here, and in a room those
/// that the guests send.
class DJSimulatorStampView : public Component {
  COMPONENT(DJSimulatorStampView, Component);

 public:
  static constexpr int RingSize = 8;

  void Initialize();
  void Show(const Ref<StampMaster>& stamp);

 private:
  OptionalRef<StampSelectWindow> _stampSelectWindow;
  Ref<RawImage> _stampViewBase;
  Array<Ref<RawImage>> _ring;
  int _next = 0;
};

/// The audience of a room: a seat with a light stick for each guest. The colour most of them show chooses the unit
/// whose club the stage shows, and a fever lights the stage when most show it.
class DJSimulatorAudienceManager : public Component {
  COMPONENT(DJSimulatorAudienceManager, Component);

 public:
  static constexpr float FeverRate = 0.6f;
  /// Seats are made on demand; a number beyond these is no seat.
  static constexpr int MostSeats = 100;
  static constexpr int SeatsPerRow = 25;

  /// What a guest shows. −1 changes nothing.
  struct Data {
    int ColorIndex = -1;
    int AnimationIndex = -1;
    struct Club {
      int UnitId = 0;
      int ClubIndex = 0;
    };
    std::optional<Club> ClubData;
  };

  /// Where seat `sequence` sits: rows of 25 filled from the middle outwards, right then left.
  static Vector3 SeatPosition(int sequence);
  /// Whether `leader` takes the fever with that many of the seats shown.
  static bool IsFever(int currentUsers, int leaderCount) { return currentUsers * FeverRate <= leaderCount; }

  /// The host's: loads every unit's presets onto the stage once, and leaves it with the empty club.
  Task<> InitializeAsync();
  void AddUser(int sequence);
  void RemoveUser(int sequence);
  /// Takes effect at the loop's next pass. Records out of range are dropped there.
  void SetData(int sequence, Data data);

  static int UnitNum();
  /// By unit index: each unit's presets.
  const Array<Map<int, Ref<Shared::Club>>>& UnitClubData() const { return _clubs; }
  int CurrentUnitIndex() const { return _currentUnitIndex; }
  bool IsFever() const { return _isFever; }
  int CurrentUsers() const { return _currentUsers; }
  /// By colour.
  const Array<int>& LightCounts() const { return _lightCounts; }

 private:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  Task<> ProcessLoopAsync();
  void Process(int sequence, Data data);
  Ref<Audience> SeatOf(int sequence);
  bool IsColor(int index) const;
  Task<> ShowClubAsync(int unitIndex);
  void React();

  Ref<Audience> _userBase;
  Array<Color> _mainColors;
  Array<Color> _subColors;
  /// Radians a second.
  float _lightSpeed = 6;
  Array<std::string> _animationClips;

  /// By unit index: preset id to club. Entry 0 is the empty club.
  Array<Map<int, Ref<Shared::Club>>> _clubs;
  Array<Ref<Audience>> _users;
  Array<bool> _shown;
  /// By seat: the colour that it counts for.
  Array<int> _numbers;
  Array<std::pair<int, Data>> _dataQueue;
  Array<int> _lightCounts;
  int _currentUnitIndex = 0;
  Array<int> _clubIndexes;
  int _currentUsers = 0;
  Ref<ClubBackgroundModule> _background;
  bool _isFever = false;
  /// The stage is to show the leading unit's chosen club once the records of this pass are in: it is built once for
  /// all of them, since only the last of the changes that they make would be seen.
  bool _isClubToShow = false;
  Array<int> _clothIds;
  double _lightTime = 0;
};

}  // namespace Game
