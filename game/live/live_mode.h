#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/async/task.h"
#include "engine/core/map.h"
#include "engine/rpc/service.h"
#include "game/live/live_ending.h"
#include "game/masters/fwd.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/prelude.h"
#include "shared/enums/live_enums.h"
#include "shared/enums/music_enums.h"

namespace Engine {
class Type;
}

namespace Shared {
struct Card;
struct Club;
struct ClearInfo;
struct Inventory;
struct LiveFinishRequest;
struct LiveResult;
struct ScoreData;
struct UserProfile;
}  // namespace Shared

namespace Game {

struct JudgedNote;
class LiveCharacterManager;
class LiveModel;
class LiveResultData;
class LiveStartInfo;
struct IParameterBonusMaster;
struct PassiveSkillData;

/// What the score gauge of the live and of its results measures.
ENUM(LiveGauge, int, Ranks, Target, TechnicalScore);

/// What a mode fixes of the deck select on the way to its live. Each field holds the ordinary solo live's value.
struct DeckRules {
  /// The scene's title; none for the ordinary one.
  std::optional<std::string> Title;
  /// Every assist is switched off for the live.
  bool ForcesAssistOff = false;
  /// A training of the chart may be started instead.
  bool OffersTraining = true;
  /// The live costs no voltage: the deck select offers no multiplier, and starting it is no rehearsal to confirm.
  bool CostsNoVoltage = false;
  /// The live spends voltage, whose multiplier offers no rehearsal.
  bool RequiresVoltage = false;
  /// The help pages of the current event that the header's info button shows, by their scene's name; none for the
  /// deck select's own.
  std::optional<std::string> EventHelp;
};

/// What a mode fixes of its live before the first note. Each field holds the ordinary solo live's value until the
/// mode's `Rules` changes it.
struct LiveRules {
  /// A life that no live can use up.
  static constexpr int EndlessHP = (1 << 30) - 1;

  int BeginHP = 2000;
  /// The top of the life gauge.
  int MaxHP = 0;
  bool ShowsHP = true;
  /// What each evaluation gives or takes of the life, the two perfects sharing the first; none for the ordinary
  /// damage, which the passive skills soften.
  Array<int> LifeRates;
  /// A live whose life runs out stops there.
  bool EndsWithoutLife = false;
  /// The passive skills raise the score.
  bool ScoresPassiveSkills = true;
  /// The rank that the score view celebrates.
  ScoreRank TopRank = ScoreRank::SS;
  int TargetScore = 0;
  LiveGauge Gauge = LiveGauge::Ranks;
  /// The score is also counted by technique, and the results may show it.
  bool CountsTechnicalScore = true;
  /// Full combos are also counted by note group.
  bool CountsPartialFullCombo = true;
  bool ShowsFullCombo = true;
  /// The part of each chart that is played; none for the whole, or the end alone during the tutorial.
  std::optional<ChartSectionType> Section;
  /// The notes are all made before the song's name is shown, instead of while it shows.
  bool MakesNotesAtOnce = false;

  /// The deck's skills come in deck order, instead of four drawn and then the leader's.
  bool KeepsSkillOrder = false;
  bool FiresSkills = true;
  /// Every skill fires once, spread over the notes, instead of a few at the chart's skill times.
  bool FiresEverySkill = false;
  /// A combo's milestones bring on a member's cut-in.
  bool ShowsComboCutins = true;
  /// The template of the mode's own cut-ins (`LiveCutinManagerBase`), which the fired skills bring on in place of the
  /// members' own; none for those.
  std::string CutinManager;
  /// Multipliers of the deck's skill length and accuracy.
  float SkillLengthFactor = 1;
  float AccuracyFactor = 1;
  /// The live is fought against an opponent on the stage.
  bool FacesBoss = false;
  /// The formation that the deck takes on the stage before the first note, as one that leaves room for an opponent;
  /// none for the club's own.
  std::optional<int> Formation;

  /// The song plays on after its notes, until the player ends the live from the pause popup.
  bool PlaysOn = false;
  bool CanSkip = false;
  bool ShowsOptions = true;
  /// Retiring costs nothing, so it is not asked.
  bool RetiresFreely = false;
  std::string RetireText;
  std::string RetireQuestion;
};

/// A run of lives played one after another on one life, as the live and the results of its last show it whole.
struct RunSummary {
  /// What kind of run it is, as the chart panel marks a run that is over.
  std::string Label;
  /// The run's name, as the banner and the results' chart list show it.
  std::string Title;
  /// Every chart of the run, in the order played.
  Array<Ref<ChartMaster>> Charts;
  /// By chart: the chart is still a secret, whose song the list hides, as the player has never reached it.
  Array<bool> AreSecret;
  /// The index of the run's live being played, or played last.
  int Current = 0;
  /// Some life was left at the end of the last live.
  bool Survived = false;
};

/// What the results' share button posts: a template of the game's texts, filled with the subject.
struct ResultShare {
  DefinedGameTextType Template;
  std::string Subject;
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
  /// A set of charts is listed chart by chart.
  bool ListsCharts = true;
  bool ShowsComboRank = true;
  bool ShowsScoreRank = true;
  /// The event boost's multiplier is shown.
  bool ShowsEventBoost = true;
  /// The cards' experience comes from a deck of the mode's, whose cards the player need not own.
  bool LendsCards = false;
  /// The score scene shows the technical score alone, against the mode's own best.
  bool OnlyTechnicalScore = false;
  /// The score rank is the charts' own, not against the mode's target.
  bool RanksAgainstCharts = false;
  /// The event's results come straight after the score, without the experience.
  bool SkipsExperience = false;
  /// The event's results show the bonus points beside the base ones.
  bool ShowsPointBonus = true;
  /// A set of songs may be saved from the results into one of the player's booth sets.
  bool OffersSavingSet = true;
  /// The live was played for its event's own result: an event whose results follow only such lives
  /// (`EventKind::ShowsResultOfEveryLive`) shows none after the others, and its result module shows this one's.
  bool PlaysForEventResult = false;
  /// The template of a panel of the mode's own (`LiveResultModeEventPanel`) that the event's results show in place of
  /// the event's points and the rewards they reached; none for those.
  std::string EventPanel;
};

/// What one kind of live does differently: its deck, its life and target, its start and finish requests, its results
/// and its way back. A mode lives in its own folder, which offers it in a header of its own (`LiveModes::Tower()`);
/// the screen that prepares a live chooses it, and the start information holds it from then on. The live and its
/// results ask `LiveStartInfo::Mode` and never test which mode they are in. Apart from the two requests, every
/// operation here is the ordinary solo live's, so that a mode overrides only what it changes.
class LiveMode : public RefCounted {
 public:
  // The deck and the stage.

  /// The cards that play, in deck order.
  virtual Array<Ref<Card>> Cards(const LiveStartInfo& info) const;
  /// The deck power of the live's base score. The player's own deck also fixes the club items that take effect.
  virtual int DeckPower(LiveStartInfo& info) const;
  virtual PassiveSkillData PassiveSkills(const LiveStartInfo& info) const;
  /// The club whose stage the live plays on; none for the player's own.
  virtual Ref<Shared::Club> Stage(const LiveStartInfo& info) const;
  /// The event aggregation the play counts for.
  virtual int EventAggregationId(const LiveStartInfo& info) const;
  /// The other bonus of the deck's parameters, beside the event's, as a raid boss's or a set list's; none by default.
  virtual Ref<IParameterBonusMaster> ParameterBonusMaster(const LiveStartInfo& info) const;
  /// The event whose bonus the deck's power counts when the play counts for no event's aggregation; none by default.
  virtual Ref<EventMaster> BonusEvent(const LiveStartInfo& info) const;
  /// Spot id to club item id, as the finish request reports them.
  virtual Map<int, int> ClubItems(const LiveStartInfo& info) const;
  /// The title and the subtitle, when the mode names its live itself.
  virtual std::optional<std::pair<std::string, std::string>> MusicInfo(const LiveStartInfo& info) const;
  /// The owner of the club's DJ booth whose set is played; none for a live of no booth.
  virtual Ref<Shared::UserProfile> DJBoothOwnerProfile(const LiveStartInfo& info) const;
  /// The main members of that booth's owner, with nothing but their ids, who stand on the owner's stage; none for a
  /// live of no booth.
  virtual Array<Ref<Shared::Card>> ClubCards(const LiveStartInfo& info) const;

  // The way to the live.

  virtual DeckRules Deck(const LiveStartInfo& info) const;
  /// The deck select's start, before the live is prepared: opens the mode's own way to its live and answers true, or
  /// answers false for the solo live's.
  virtual Task<bool> OpensOwnLiveAsync(Ref<LiveStartInfo> info) const;

  // The live.

  virtual LiveRules Rules(const LiveStartInfo& info) const;
  /// The cards have taken their places on the stage.
  virtual void OnStageSet(const LiveStartInfo& info, const Array<Ref<Card>>& cards) const;
  /// Brings the live's opponent onto the stage before the first note, when the live is fought against one.
  virtual Task<> BringOpponentAsync(Ref<LiveStartInfo> info, Ref<LiveCharacterManager> stage) const;
  /// Whether the song's movie plays behind the notes.
  virtual bool PlaysMovie(const LiveStartInfo& info) const;
  /// Tells the server that the live begins; answers the play's id.
  virtual Task<std::int64_t> StartAsync(Ref<LiveStartInfo> info) const = 0;
  /// A run of lives adds each judgement of its lives to this model too, and the score view shows it.
  virtual Ref<LiveModel> RunTotal(const LiveStartInfo& info) const;
  /// The live's views are ready and its notes are about to come.
  virtual void OnPrepared(const LiveStartInfo& info) const;
  virtual void OnPlayStarted(const LiveStartInfo& info, const Ref<LiveModel>& model) const;
  /// The player left the live from the pause popup.
  virtual Task<> OnExitedAsync(Ref<LiveStartInfo> info) const;
  /// The ending that the finish announces: cleared while some life is left, else failed.
  virtual LiveEnding EndingOf(const LiveStartInfo& info, const Shared::ScoreData& score) const;
  /// After the live's ending is played: leads the player elsewhere and answers true, or answers false for the results.
  virtual Task<bool> InsteadOfResultsAsync(Ref<LiveStartInfo> info, LiveEnding ending) const;
  /// The results are about to be asked for.
  virtual void OnPlayEnded(const LiveStartInfo& info, const LiveModel& model) const;

  // The finish and the results.

  /// Adds what the mode says of its live to the finish request, which the live has filled.
  virtual void CompleteFinishRequest(const LiveStartInfo& info, Shared::LiveFinishRequest& request) const;
  /// The call by which `FinishAsync` first reports that request, made ready and not sent, which the device keeps from
  /// the end of the live's song; none for a live whose way on sends no finish. None by default.
  virtual std::optional<PackedCall> FinishCall(const LiveStartInfo& info,
                                               const Ref<Shared::LiveFinishRequest>& request) const;
  /// The start that `FinishAsync` asks again, with the token of the start whose answer was read, for the server's play
  /// index when its finish is refused as of no live open, made ready and not sent: the device keeps it beside the
  /// finish, so that the finish sent again after the next sign-in recovers as the live's own flow does. None for a live
  /// whose finish does not ask its start again, and by default.
  virtual std::optional<PackedCall> StartAgainCall(const LiveStartInfo& info) const;
  /// Reports the finished live to the mode's service. The answer's cards are those that played.
  virtual Task<Ref<Shared::LiveResult>> FinishAsync(Ref<LiveStartInfo> info,
                                                    Ref<Shared::LiveFinishRequest> request) const = 0;
  virtual ResultRules Results(const LiveStartInfo& info) const;
  /// The best technical score to show beside this one.
  virtual int BestTechnicalScore(const LiveStartInfo& info) const;
  /// The live was the last of a run, whose results show the whole run.
  virtual bool EndsRun(const LiveStartInfo& info) const;
  /// The run that the live is part of, when it is one of a run of lives.
  virtual std::optional<RunSummary> Run(const LiveStartInfo& info) const;
  /// The score scene's detail of a run that the live ended, each of its lives with its scores of `type`; nothing for
  /// a mode without one.
  virtual Task<> ShowRunDetailAsync(ScoreViewType type) const;
  /// What the results share, when the mode names its live itself; none for the ordinary share of the song or the set.
  virtual std::optional<ResultShare> Share(const LiveResultData& data) const;
  /// The score scene has shown its panels.
  virtual Task<> OnScoreShownAsync(Ref<LiveResultData> data) const;
  /// The experience scene has shown its gauges.
  virtual Task<> OnExperienceShownAsync(Ref<LiveResultData> data) const;
  /// The scene of the songs recommended after the live has opened.
  virtual Task<> OnRecommendationsShownAsync(Ref<LiveResultData> data) const;
  /// Whether the score scene is the last of the results.
  virtual bool EndsAtScore(const LiveResultData& data) const;
  /// The score scene's next button: leads on and answers true, or answers false for the experience scene.
  virtual Task<bool> GoOnFromScoreAsync(Ref<LiveResultData> data) const;
  /// The experience scene's next button: leads on and answers true, or answers false for the event's results.
  virtual Task<bool> GoToEventResultAsync(Ref<LiveResultData> data) const;
  /// The way back is being offered.
  virtual void OnBackOffered(const LiveResultData& data) const;
  /// Whether the results offer the back button at all.
  virtual bool OffersBack(const LiveResultData& data) const;
  /// What happens before the results go straight back, when they do.
  virtual Task<> BeforeLeavingAsync(Ref<LiveResultData> data) const;
  /// The scene that the results and the pause popup's exit return to.
  virtual const Type* BackScene(const LiveStartInfo& info) const;
  /// The back scene as it stands once the results are left, which may have closed meanwhile; tells the player so.
  virtual Task<const Type*> WayBackAsync(Ref<LiveStartInfo> info) const;
  /// The way back had been lost, and home has opened in its place: a mode whose back scene can be opened afresh
  /// opens it on top; by default home stays.
  virtual Task<> ReopenWayBackAsync(Ref<LiveStartInfo> info) const;
  /// Sets off from the results or the pause popup's exit by a way of the mode's own instead of the back scene, and
  /// tells whether it did; by default there is none.
  virtual bool LeavesItsOwnWay(const LiveStartInfo& info) const;
  /// The results' back button: back to the song select, unless the mode leads back to a screen of its own.
  virtual std::string BackButtonText(const LiveStartInfo& info) const;

 protected:
  /// Whether the results and the pause popup's exit lead back to that destination's scene.
  template <class Destination>
  bool LeadsBackTo(const LiveStartInfo& info, const Destination& destination) const {
    const Type* scene = BackScene(info);
    return scene && destination.IsOf(*scene);
  }
  /// The answer of a service that tells little more than the chart's new record.
  static Ref<Shared::LiveResult> ChartResult(const LiveStartInfo& info, Array<Ref<Card>> cards,
                                             Ref<Shared::ClearInfo> record, Ref<Shared::Inventory> inventory = nullptr);
};

}  // namespace Game
