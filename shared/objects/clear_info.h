/*
 * Holds a player's best results on one chart as a serialized record, beside an ordered scale of
 * clear results. The numeric order of that scale carries meaning, since `IsFullCombo` compares by
 * it. The getters derive their answers and leave the stored fields alone.
 */
#pragma once

#include "engine/serialization/record.h"
#include "shared/enums/live_enums.h"
#include "shared/objects/note_data.h"

namespace Shared {

ENUM(ClearRank, int, NotClear = Displayed(0, "未クリア"), Normal = Displayed(1, "クリア"),
     AssistFullCombo = Displayed(2, "アシスト\nフルコンボ"), FullCombo = Displayed(3, "フルコンボ"),
     GreatFullCombo = Displayed(4, "グレート\nフルコンボ"), PerfectFullCombo = Displayed(5, "パーフェクト\nフルコンボ"),
     ObtainableDiamond = Displayed(6, "ダイヤ\n獲得可能"));

// Every value from `AssistFullCombo` (2) up passes, so a value inserted into the scale must keep
// this order.
constexpr bool IsFullCombo(ClearRank rank) { return rank > ClearRank::Normal; }

/// A player's best results on one chart.
struct ClearInfo : RefCounted {
  int Score = 0;
  int MaxCombo = 0;
  int ClearCount = 0;
  int SoloScore = 0;
  Shared::ClearRank ClearRank{};
  int TechnicalScore = 0;
  NoteGroup PartialFullCombo{};  // The groups played without a break.
  std::optional<Shared::ScoreRank> ScoreRank;
  std::optional<Shared::ComboRank> ComboRank;
  bool SimpleFullCombo = false;
  int EventRaveRecordingLivePrevScore = 0;
  RECORD(ClearInfo, Score, MaxCombo, ClearCount, SoloScore, ClearRank, TechnicalScore, PartialFullCombo, ScoreRank,
         ComboRank, SimpleFullCombo, EventRaveRecordingLivePrevScore);

  // The `Score` view reads `SoloScore`, not the field `Score`.
  int GetScore(ScoreViewType type) const { return type == ScoreViewType::Score ? SoloScore : TechnicalScore; }
  // Only 2 turns into 3; the stored rank still tells the two apart.
  Shared::ClearRank GetRankIgnoreAssist() const {
    return ClearRank == Shared::ClearRank::AssistFullCombo ? Shared::ClearRank::FullCombo : ClearRank;
  }
};

}  // namespace Shared
