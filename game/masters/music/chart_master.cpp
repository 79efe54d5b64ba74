/*
 * Finds a song's chart, words its level for display and works out how its goals stand. Both lock
 * texts go through LevelText, so an override shows there too. GetAchieves takes the goals that
 * share the chart's AchieveId and tests each against the records from before and after a play.
 */
#include "game/masters/music/chart_master.h"

#include "engine/core/numbers.h"
#include "game/masters/text/defined_game_text_type.h"
#include "shared/objects/clear_info.h"

namespace Game {

namespace {

bool IsReached(const ChartAchieveMaster& goal, const Ref<ClearInfo>& record) {
  // Without a record, only a goal of zero or less is reached.
  if (!record) return goal.Value <= 0;
  // A record without a rank is measured as D; ranks compare by their enum numbers.
  if (goal.Type == ChartAchieveType::Combo) return ToInt(record->ComboRank.value_or(ComboRank::D)) >= goal.Value;
  if (goal.Type == ChartAchieveType::Score) return ToInt(record->ScoreRank.value_or(ScoreRank::D)) >= goal.Value;
  return record->ClearCount >= goal.Value;
}

}  // namespace

Ref<ChartMaster> ChartMaster::Get(int musicMasterId, ChartDifficulty difficulty) {
  return FirstOrDefault(
      [&](const auto& chart) { return chart->MusicPrimaryKey == musicMasterId && chart->Difficulty == difficulty; });
}

std::string ChartMaster::LevelText() const {
  if (!OverrideLevel.empty()) return OverrideLevel;
  const int whole = TruncateToInt(Level);
  // 12.0 gives "12" and 12.5 gives "12+".
  return std::to_string(whole) + (Level != static_cast<float>(whole) ? "+" : "");
}

std::string ChartMaster::LockedText() const { return GameText::ChartLockedText.Format(LevelText()); }

std::string ChartMaster::LockedTextForPopup() const {
  return GameText::ChartLockedTextForPopup.Format(LevelText());
}

bool ChartMaster::IsValid() const {
  return ChartNoteCountMaster::ContainsKey({Id, ChartSectionType::Full}) ||
         ChartNoteCountMaster::Any([&](const auto& row) { return row->ChartId == Id; });
}

Array<AchieveInfo> ChartMaster::GetAchieves(const Ref<ClearInfo>& oldValue, const Ref<ClearInfo>& newValue) const {
  return ChartAchieveMaster::Where([&](const auto& goal) { return goal->Id == AchieveId; })
      .Select([&](const auto& goal) {
        // The old record is tested first, so a goal met earlier is not reported as just completed
        // again.
        if (IsReached(*goal, oldValue)) return AchieveInfo{goal, AchieveState::Completed};
        return AchieveInfo{goal, IsReached(*goal, newValue) ? AchieveState::JustComplete : AchieveState::None};
      });
}

}  // namespace Game
