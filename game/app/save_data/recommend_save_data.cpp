/*
 * Stores the day of the skip instead of a flag, so the skip lapses by itself when the day changes.
 */
#include "game/app/save_data/recommend_save_data.h"

#include "engine/serialization/record_definition.h"
#include "game/masters/date_time_helper.h"

namespace Game {
namespace {

// Saving and checking must share this format, since the strings are compared whole.
constexpr char DayFormat[] = "yyyyMMdd";

}  // namespace

DEFINE_RECORD_AS(RecommendSaveData, "RecommendSaveData");

bool RecommendSaveData::IsSkipRecommend() const { return _skipDate == DateTimeHelper::GetNowStringJP(DayFormat); }

void RecommendSaveData::SaveSkipDate(bool isSkip) {
  _skipDate = isSkip ? DateTimeHelper::GetNowStringJP(DayFormat) : "";
  Save();
}

}  // namespace Game
