#include "devserver/frame/handlers.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/music/chart_master.h"

namespace DevServer {

CONTROL_COMMAND(SetPlayerRank, "player-rank RANK") {
  const int rank = ParseInt(arguments[0]);
  call.LastSignedIn().User()->Profile->Level = Level::Create(rank, UserExpMaster::Get(rank)->TotalExp);
  return "ok";
}

CONTROL_COMMAND(MarkChartCleared, "clear-chart CHART SCORE") {
  const auto record = New<ClearInfo>();
  record->Score = record->SoloScore = ParseInt(arguments[1]);
  record->ClearCount = 1;
  record->ClearRank = ClearRank::Normal;
  call.LastSignedIn().User()->ChartClearInfos.Set(ChartMaster::Get(ParseInt(arguments[0]))->Id, record);
  return "ok";
}

}  // namespace DevServer
