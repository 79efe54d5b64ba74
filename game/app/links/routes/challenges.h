#pragma once

#include "game/app/links/destination.h"

namespace Game {

/// The tower, the grades, the championship and the DJ simulator. Each destination's feature gives it its route; see
/// destination.h.
namespace Routes {

inline const Destination<> ChampionshipTop{"scene:ChampionshipTop"};
inline const Destination<> DJSimulatorDeckSelect{"scene:DJSimulatorDeckSelect"};
/// The deck select of one grade, by its `GradeMusicListMaster` id.
inline const Destination<int> GradeDeckSelect{"scene:GradeDeckSelect"};
inline const Destination<> TowerSelect{"scene:TowerSelect"};
inline const Destination<> TowerStageSelect{"scene:TowerStageSelect"};

}  // namespace Routes
}  // namespace Game
