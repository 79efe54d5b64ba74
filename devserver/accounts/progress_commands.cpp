/*
 * Control commands that put the last signed-in account straight into a state that play would
 * otherwise lead to: a player rank, or a chart with a stored clear.
 */
#include "devserver/frame/handlers.h"
#include "game/masters/cards/exp_masters.h"
#include "game/masters/music/chart_master.h"
#include "shared/logic/live_calculator.h"

namespace DevServer {

CONTROL_COMMAND(SetPlayerRank, "player-rank RANK") {
  const int rank = ParseInt(arguments[0]);
  // The experience comes from the rank's own row, so that level and total agree.
  call.LastSignedIn().User()->Profile->Level = Level::Create(rank, UserExpMaster::Get(rank)->TotalExp);
  return "ok";
}

CONTROL_COMMAND(MarkChartCleared,
                "clear-chart CHART SCORE [TECHNICAL_SCORE] [full-combo] (a clear, and with full-combo "
                "one without a miss, whose goals of combo are all reached)") {
  const auto chart = ChartMaster::Get(ParseInt(arguments[0]));
  // The word counts only as the last argument, after chart and score. It then takes up a place
  // itself, so a technical score is present only with four arguments instead of three.
  const bool isFullCombo = arguments.Count() > 2 && arguments.Last() == "full-combo";
  const auto record = New<ClearInfo>();
  record->Score = record->SoloScore = ParseInt(arguments[1]);
  if (arguments.Count() > (isFullCombo ? 3 : 2)) record->TechnicalScore = ParseInt(arguments[2]);
  record->ClearCount = 1;
  record->ClearRank = isFullCombo ? ClearRank::FullCombo : ClearRank::Normal;
  // As a live would have left it: a clear also holds the best ranks, which the goals are judged by.
  record->ScoreRank = LiveCalculator::GetScoreRank(record->Score, {chart});
  record->ComboRank = isFullCombo ? ComboRank::SS : ComboRank::D;
  if (const auto notes = ChartNoteCountMaster::GetOrDefault({chart->Id, ChartSectionType::Full}); isFullCombo && notes)
    record->MaxCombo = notes->NormalCount;
  // This replaces an earlier record of the chart, even one with a better score.
  call.LastSignedIn().User()->ChartClearInfos.Set(chart->Id, record);
  return "ok";
}

}  // namespace DevServer
