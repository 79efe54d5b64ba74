#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/core/map.h"
#include "game/prelude.h"

namespace Engine {
class Type;
}

namespace Shared {
struct Card;
struct Club;
struct LiveFinishRequest;
struct LiveResult;
struct ScoreData;
}  // namespace Shared

namespace Game {

class LiveModel;
class LiveResultData;
class LiveStartInfo;
struct PassiveSkillData;

/// How a live of a mode ends on the stage, before its results.
ENUM(LiveEnding, int, Clear, Dead, MissionSuccess, MissionFailed, Finish);

/// What a mode fixes of its live before the first note. Each field holds the ordinary solo live's value until the
/// mode's `Rules` changes it.
struct LiveRules {
  int BeginHP = 2000;
  /// The top of the life gauge.
  int MaxHP = 0;
  bool ShowsHP = true;
  int TargetScore = 0;
  /// The score view shows how far the target is.
  bool ShowsTarget = false;
  /// The deck's skills fire in deck order, every one of them, instead of four drawn and then the leader's.
  bool KeepsSkillOrder = false;
  bool FiresSkills = true;
  bool ShowsCutins = true;
  /// A song of the movie-mode set plays its movie behind the notes.
  bool PlaysMovie = true;
  /// Multipliers of the deck's skill length and accuracy.
  float SkillLengthFactor = 1;
  float AccuracyFactor = 1;
};

/// What a mode's results show and leave out. Each field holds the ordinary solo live's value.
struct ResultRules {
  /// One-chart lives outside the tutorial go on to the songs recommended after them.
  bool RecommendsSongs = true;
  /// The results go straight back to where the live was chosen, instead of offering back, home and event.
  bool LeavesAtOnce = false;
  bool ShowsHome = true;
  /// The home button may first play a short story of the deck's characters.
  bool PlaysStoryOnHome = true;
  /// The player's record of the chart stands beside the score.
  bool ShowsHighScore = true;
};

/// What one kind of live does differently: its deck, its life and target, its finish request, its results and its
/// way back. A mode lives in its own folder and registers itself with `LIVE_MODE`; the live and its results ask
/// `LiveMode::Of` and never test which mode they are in. Every operation here is the ordinary solo live's, so that a
/// mode overrides only what it changes.
class LiveMode {
 public:
  virtual ~LiveMode() = default;

  /// The mode of a live, told from the fields that its preparing screen set: of the registered modes that claim it,
  /// the one of the highest precedence.
  static const LiveMode& Of(const LiveStartInfo& info);
  /// For `LIVE_MODE`. Of two modes of the same precedence, the one registered first is asked first.
  static bool Register(std::unique_ptr<LiveMode> mode, int precedence);

  /// Whether `info` is a live of this mode.
  virtual bool Claims(const LiveStartInfo& info) const = 0;

  // The deck.

  /// The cards that play, in deck order.
  virtual Array<Ref<Card>> Cards(const LiveStartInfo& info) const;
  /// The deck power of the live's base score. The player's own deck also fixes the club items that take effect.
  virtual int DeckPower(LiveStartInfo& info) const;
  virtual PassiveSkillData PassiveSkills(const LiveStartInfo& info) const;
  /// The club whose stage the live plays on; none for the player's own.
  virtual Ref<Shared::Club> Stage(const LiveStartInfo& info) const;
  /// The event aggregation the play counts for, when the start information names no set list or raid boss.
  virtual int EventAggregationId(const LiveStartInfo& info) const;
  /// Spot id to club item id, as the finish request reports them.
  virtual Map<int, int> ClubItems(const LiveStartInfo& info) const;

  // The live.

  virtual LiveRules Rules(const LiveStartInfo& info) const;
  virtual LiveEnding EndingOf(const LiveStartInfo& info, const Shared::ScoreData& score) const;

  // The finish and the results.

  /// Reports the finished live to the mode's service. The answer's cards are those that played.
  virtual Task<Ref<Shared::LiveResult>> FinishAsync(Ref<LiveStartInfo> info,
                                                    Ref<Shared::LiveFinishRequest> request) const = 0;
  virtual ResultRules Results(const LiveStartInfo& info) const;
  /// Whether the results offer the back button at all.
  virtual bool OffersBack(const LiveResultData& data) const;
  /// The scene that the results and the pause popup's exit return to.
  virtual const Type* BackScene(const LiveStartInfo& info) const;
  virtual std::string BackButtonText(const LiveStartInfo& info) const;
};

}  // namespace Game

/// Registers a mode, once, in the .cpp of the mode: `LIVE_MODE(TowerLiveMode, 70);`. The higher the precedence, the
/// earlier the mode is asked whether a live is its own; the ordinary solo live claims every live, at 0.
#define LIVE_MODE(Class, precedence)                                                                 \
  [[maybe_unused]] static const bool Class##Registered = ::Game::LiveMode::Register(std::make_unique<Class>(), \
                                                                                    precedence)
