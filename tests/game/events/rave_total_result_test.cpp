#include <vector>

#include "engine/scene/resources.h"
#include "game/events/rave/playback/rave_total_result.h"
#include "game/events/rave/rave_state.h"
#include "game/ui/reward/reward_icon.h"
#include "pumice/config.h"
#include "shared/objects/reward.h"
#include "shared/services/event_rave_service.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

/// The rave's total as its scene's template builds it.
class RaveTotalResult : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Pumice::Config::SetInstance({});
    _scene = Resources::Instantiate("Scene/RaveAllResultScore");
    _songs = _scene->GetComponentInChildren<RaveEachSongView>(/*includeInactive=*/true);
  }

  /// How many of the drop slots show a reward.
  int ShownDrops() const {
    int shown = 0;
    for (const auto& icon : _songs->GetComponentsInChildren<RewardIcon>(/*includeInactive=*/true))
      if (icon->GetGameObject()->IsActiveSelf()) ++shown;
    return shown;
  }

  Ref<GameObject> _scene;
  Ref<RaveEachSongView> _songs;
};

TEST_F(RaveTotalResult, AsManyDropsShowAsThereAreSlotsAndTheRestAreLeftOut) {
  ASSERT_EQ(_songs->GetComponentsInChildren<RewardIcon>(/*includeInactive=*/true).Count(), 3);
  // Drop rewards by category, and the slots that should show.
  const auto dig = RewardCategory::DigRankLevel;
  struct Case {
    std::vector<RewardCategory> drops;
    int shown;
  };
  for (const auto& [drops, shownDrops] : std::vector<Case>{
           {{}, 0},
           {{dig, dig}, 2},
           {{dig, dig, dig}, 3},
           {{dig, dig, dig, dig, dig}, 3},
           // An icon that needs a download fails to load here: it costs only its own picture, and the drop after
           // it, the slot left over and the rest of the view are still set up.
           {{RewardCategory::Episode, dig}, 2},
       }) {
    SCOPED_TRACE(drops.size());
    const auto result = New<EventRavePlayResult>();
    for (int i = 0; i < static_cast<int>(drops.size()); ++i)
      result->DropRewards.Add(Reward::Create(drops[i], 0, 10 + i));
    const auto data = RaveData::Create(result, New<RaveOpponentModel>());
    const Task<> shown = _songs->InitializeAsync(data);
    RunSeconds(1);
    EXPECT_TRUE(shown.IsSucceeded());
    if (const auto* e = shown.FailureAs<std::exception>()) ADD_FAILURE() << e->what();
    EXPECT_EQ(ShownDrops(), shownDrops);
  }
}

}  // namespace
}  // namespace Game
