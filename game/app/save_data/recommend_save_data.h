#pragma once

#include "game/prelude.h"
#include "pumice/save_data/save_data.h"

namespace Game {

/// Whether the player has turned off song recommendations for the rest of the game day.
class RecommendSaveData : public SaveData<RecommendSaveData> {
 public:
  bool IsSkipRecommend() const;
  void SaveSkipDate(bool isSkip);

  RECORD(RecommendSaveData, _skipDate);

 private:
  std::string _skipDate;
};

}  // namespace Game
