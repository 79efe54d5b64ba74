#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "game/masters/fwd.h"
#include "pumice/asset_management/master_base.h"

// What the headers of all master tables share; docs/masters.md introduces them. Members that read the signed-in
// player, call the server or open a screen are defined in game/app/player_rules/, so only the game can call them.

namespace Game {

/// A span of the game clock. Both ends belong to it.
struct Period {
  DateTime Start;
  DateTime End;

  /// Without a time, now.
  bool Contains(std::optional<DateTime> time = std::nullopt) const;
  bool operator==(const Period&) const = default;
};

/// For rows that hold from `StartDate` to `EndDate`.
template <class Row>
class ITermMaster {
 public:
  bool IsValidTerm(std::optional<DateTime> time = std::nullopt) const {
    const auto& row = static_cast<const Row&>(*this);
    return Period{row.StartDate, row.EndDate}.Contains(time);
  }
};

/// For rows that count notes in `NormalCount` and `SimpleCount`.
template <class Row>
class INoteCountMaster {
 public:
  int GetCount(bool isSimpleMode) const {
    const auto& row = static_cast<const Row&>(*this);
    return isSimpleMode ? row.SimpleCount : row.NormalCount;
  }
};

using TextureTask = Task<Ref<Texture>>;

/// Loads a row's picture through the game's texture cache. Other programs use the paths, and cannot link this.
TextureTask LoadMasterTexture(std::string path);

}  // namespace Game
