#pragma once

#include "game/masters/master.h"

namespace Game {

/// The monthly spending limit of one age bracket. Rows stand in ascending order.
struct ChargeLimitMaster : MasterBase<int, ChargeLimitMaster> {
  int Age = 0;  ///< The first age that is beyond the bracket.
  int ChageLimitYen = 0;
  MASTER(ChargeLimitMaster, (Age), Age, ChageLimitYen);

  /// The bracket that the age lies in, or empty when it has no limit.
  static Ref<ChargeLimitMaster> GetByAgeUpper(int age);
  /// The bracket below that one, or empty.
  static Ref<ChargeLimitMaster> GetByAgeBottom(int age);
  static int GetChargeLimitYen(int age);
  /// The notice of all brackets, a line each.
  static std::string GetChargeLimitInfo();
  static std::string GetChargeLimitInfo(int age);
};

}  // namespace Game
