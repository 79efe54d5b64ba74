#pragma once

#include "game/app/links/destination.h"
#include "game/masters/fwd.h"
#include "shared/enums/music_enums.h"

namespace Shared {
struct UserClubResponse;
}  // namespace Shared

namespace Game {

class ExpDiffModel;
class LiveResultData;
class LiveStartInfo;
class SongSelectPurpose;

/// The songs, the way to a live and back from it. Each destination's feature gives it its route; see destination.h.
namespace Routes {

inline const Destination<> LiveModeSelect{"scene:LiveModeSelect"};
/// The songs to list (all when there are none), and the difficulty to start at.
inline const Destination<Array<int>, ChartDifficulty> SingleMusicSelect{"scene:SingleMusicSelect"};
/// Which favourite lists a song is on; whether the player changed them.
inline const Question<bool(int)> ChooseFavoriteLists{"popup:MusicFavoritePopup"};
/// Says that the player's rank has gone up by the EXP gained.
inline const Destination<Ref<ExpDiffModel>> PlayerRankup{"popup:PlayerRankupPopup"};
/// Says that a unit's rank has gone from the first level to the second.
inline const Destination<int, int, int> UnitRankup{"popup:UnitRankupPopup"};
/// The songs of a solo live that another feature asks for, such as a story's live on the way to it.
inline const Destination<Ref<SongSelectPurpose>> PurposeMusicSelect{"scene:SingleMusicSelect/purpose"};
/// A recording live of a rave event: a solo live whose score the rave keeps.
inline const Destination<Ref<EventMaster>> RecordingMusicSelect{"scene:SingleMusicSelect/recording"};
/// The song pick of an all-star raid boss, whose live is played by the sixteen of the all-star deck.
inline const Destination<Ref<RaidBossMaster>> RaidAllStarMusicSelect{"scene:RaidAllStarMusicSelect"};
/// The difficulties of a medley of these songs, on the way to a live whose start the feature that asks prepared: a
/// set of the DJ booth of this club, whose stage stands behind them.
inline const Destination<Array<int>, Ref<LiveStartInfo>> PlayMedley{"scene:MedleyDifficultySelect/start"};
/// The deck select before a live, with its song and mode chosen by the feature that asks.
inline const Destination<Ref<LiveStartInfo>> LiveDeckSelect{"scene:LiveDeckSelect/start"};
/// The live itself, after its cut-in, and a rehearsal of it that costs nothing.
inline const Destination<Ref<LiveStartInfo>> SoloLive{"scene:SingleLive/start"};
inline const Destination<Ref<LiveStartInfo>> TrainingLive{"scene:TrainingLive/start"};
/// Back to the deck select on the back stack, with another song to play.
inline const Destination<Ref<LiveStartInfo>> BackToLiveDeckSelect{"scene:LiveDeckSelect/back"};
/// The results of a live that the server has taken, from their first page.
inline const Destination<Ref<LiveResultData>> LiveResults{"scene:LiveResultScoreGauge/results"};
/// The results of a run that earns no score, such as a DJ simulator run: from the experience page on.
inline const Destination<Ref<LiveResultData>> LiveExpResults{"scene:LiveResultExp/results"};

}  // namespace Routes
}  // namespace Game
