#pragma once

#include "engine/core/date_time.h"
#include "engine/core/errors.h"
#include "game/app/chart_model.h"
#include "game/app/network/unread_call.h"
#include "game/masters/fwd.h"
#include "shared/services/live_start.h"

namespace Engine {
class Type;
}

namespace Game {

struct IParameterBonusMaster;
struct PassiveSkillData;
class LiveMode;

/// Everything that one live needs, from the screen that prepared it to its results. It is also the start request.
/// The screen that prepares the live chooses its mode, which the start information holds from then on; the mode keeps
/// its own data (`ModeAs`), and what is here is what every live has.
class LiveStartInfo : public LiveStartRequest {
 public:
  explicit LiveStartInfo(Ref<LiveMode> mode);
  /// The same live, of another mode: a training of the chart chosen for it, say.
  LiveStartInfo(const LiveStartInfo& live, Ref<LiveMode> mode);

  /// In playing order; more than one make a medley.
  Array<Ref<ChartModel>> Charts;
  /// Spends neither voltage nor boost items.
  bool IsRehearsal = false;
  /// The presenter to return to, provided that the event `BackSceneAvailableTerm`, if any, is still open.
  const Type* BackSceneType = nullptr;
  Ref<EventMaster> BackSceneAvailableTerm;
  bool RecordTechnicalScore = false;
  bool IsSimpleMode = false;
  /// When the live was prepared: as its start information was made, or as the deck select that finishes preparing it
  /// handed it on. An event's kind tells by it whether the live was played in its bonus time
  /// (`EventKind::IsBonusTimeAt`).
  DateTime PreparedAt;
  /// Spot id to club item id. Set by `GetDeckPower`, when the player's own deck plays.
  Map<int, int> ClubEffectItemIds;
  /// A start whose answer was not read: the same start tapped again is answered from the server's record.
  UnreadCall UnreadStart;
  /// The start whose answer was read, with its token, which the server answers again from its record: a finish refused
  /// for a play index that the answer had spoilt into another that reads as right is sent with the one the server gave.
  UnreadCall AnsweredStart;
  /// What the start spent, as the player is told it should the server refuse the live's finish for good.
  std::string Spent;

  /// What the live's mode does differently.
  const LiveMode& Mode() const;
  /// The mode as the class of the feature whose screen chose it, for that feature's own screens; a live of another
  /// mode is the caller's fault.
  template <class M>
  const M& ModeAs() const {
    if (const auto* mode = dynamic_cast<const M*>(&Mode())) return *mode;
    throw InvalidOperationError("the live is of another mode");
  }

  bool IsMedley() const { return Charts.Count() > 1; }
  /// Whether the first song is the one that teaches the controls.
  bool IsLesson() const;
  /// The master of the bonus that the deck's parameters count besides the event's, as the mode answers it.
  Ref<IParameterBonusMaster> ParameterBonusMaster() const;
  Array<Ref<ChartMaster>> ChartMasters() const;

  // These two follow from the charts and the masters, and refuse to be set.
  Array<int> ChartIds() const override;
  void SetChartIds(Array<int> chartIds) override;
  int EventAggregationId() const override;
  void SetEventAggregationId(int id) override;

  /// The stage: the mode's if it has one, else the player's.
  Ref<Shared::Club> Club();
  int GetTargetScore() const;
  int GetDeckPower();
  /// The power of the player's deck `DeckId`, counting the event's bonus; sets `ClubEffectItemIds`.
  int GetOwnDeckPower();
  PassiveSkillData GetPassiveSkillData() const;
  /// The title and the subtitle.
  std::pair<std::string, std::string> GetMusicInfo() const;

  /// A rehearsal on deck 1 for a starter that opens a live's scene alone: a medley of four songs that can be mixed,
  /// each at its expert chart, or else one song. Of the solo live's mode or the medley's, unless another is given.
  static Ref<LiveStartInfo> CreateMock(bool isMedley, Ref<LiveMode> mode = nullptr);

  /// The club whose stage the live plays on, in place of the mode's.
  void SetClub(Ref<Shared::Club> club) { _club = std::move(club); }

 private:
  Ref<EventMaster> BonusEvent() const;

  Ref<LiveMode> _mode;
  Ref<Shared::Club> _club;
};

}  // namespace Game
