#pragma once

#include "game/masters/master.h"
#include "shared/enums/mission_enums.h"

namespace Game {

/// How lists and notices see a mission, an achievement or a character mission.
struct IMissionDetail {
  virtual std::string GetTitle() const = 0;
  virtual std::string GetDescription() const = 0;
  /// The target to reach.
  virtual int ConditionValue() const = 0;
  /// The reward to show, if any.
  virtual Ref<Game::RewardMaster> RewardMaster() const = 0;
  virtual Ref<CommandMaster> GetCommandMaster() const = 0;
  virtual std::string GetCommandArgument() const = 0;
  virtual bool IsChallengeMusicMission() const { return false; }
  virtual AchievementNotifyType GetNotifyType() const = 0;
  virtual std::string NotifyGroupName() const = 0;

 protected:
  ~IMissionDetail() = default;
};

/// The answers that all three tables give from members of the same names.
template <class Row>
struct MissionDetailOf : IMissionDetail {
  std::string GetTitle() const override { return Self().Title; }
  std::string GetDescription() const override { return Self().Description; }
  int ConditionValue() const override { return Self().ConditionValues.FirstOrDefault(); }
  Ref<CommandMaster> GetCommandMaster() const override { return Self().CommandMaster(); }
  std::string GetCommandArgument() const override { return Self().CommandArgument; }
  AchievementNotifyType GetNotifyType() const override { return Self().NotifyType; }

 private:
  const Row& Self() const { return static_cast<const Row&>(*this); }
};

}  // namespace Game
