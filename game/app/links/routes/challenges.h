#pragma once

#include "game/app/links/destination.h"
#include "game/masters/fwd.h"
#include "shared/enums/live_enums.h"

namespace Game {

struct DJSimulatorSetlistMaster;

/// The tower, the grades, the championship and the DJ simulator. Each destination's feature gives it its route; see
/// destination.h.
namespace Routes {

inline const Destination<> ChampionshipTop{"scene:ChampionshipTop"};
inline const Destination<> DJSimulatorDeckSelect{"scene:DJSimulatorDeckSelect"};
/// A run that the server has opened, with its set list or none for a free mix.
inline const Destination<Ref<DJSimulatorSetlistMaster>> DJSimulator{"scene:DJSimulator"};
/// The menu's entry to the DJ simulator's room that the player is in: it joins the room and goes to it as its host or
/// as a guest. The DJ simulator declares what it does beside its route, so the menu names it only.
inline const Destination<> DJSimulatorRoom{"djsimulator:Room"};
/// The deck select of one grade, by its `GradeMusicListMaster` id.
inline const Destination<int> GradeDeckSelect{"scene:GradeDeckSelect"};
/// The charts of the graded run just ended, each with its score as the results show it.
inline const Destination<ScoreViewType> GradeResultDetail{"popup:GradeLiveResultDetailPopup"};
/// The next chart of the graded run in progress, from the results of the chart before it.
inline const Destination<> GradeNextLive{"scene:GradeLive/next"};
inline const Destination<> TowerSelect{"scene:TowerSelect"};
/// The floors of one tower; a link names the tower by its id.
inline const Destination<Ref<TowerMaster>> TowerStageSelect{"scene:TowerStageSelect"};

}  // namespace Routes
}  // namespace Game
