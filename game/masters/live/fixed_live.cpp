/*
 * Tests one quest condition against the score of a live. Hp, combo and score are minimums, while
 * the judgement counts are maximums.
 */
#include "game/masters/live/fixed_live.h"

#include "shared/services/live_finish.h"

namespace Game {

bool IsConditionMet(QuestConditionType type, int value, const ScoreData& score) {
  switch (type) {
    case QuestConditionType::Hp: return score.Hp >= value;
    case QuestConditionType::MaxCombo: return score.MaxCombo >= value;
    case QuestConditionType::GreatCount:
      // Worse judgements count too: 3 greats and 1 miss meet a limit of 4 but not of 3.
      return score.GreatCount + score.GoodCount + score.BadCount + score.MissCount <= value;
    case QuestConditionType::GoodCount: return score.GoodCount + score.BadCount + score.MissCount <= value;
    case QuestConditionType::BadCount: return score.BadCount + score.MissCount <= value;
    case QuestConditionType::MissCount: return score.MissCount <= value;
    case QuestConditionType::Score: return score.Score >= value;
  }
  return false;
}

}  // namespace Game
