#include "engine/scene/resources.h"
#include "pumice/config.h"
#include "game/challenges/quest/quest_map_model.h"
#include "game/challenges/quest/quest_map_presenter.h"
#include "game/masters/challenges/quest_masters.h"
#include "tests/support/frames.h"
#include "tests/support/masters.h"
#include "tests/support/save_data.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

/// The road of a map of six blocks, two of them cleared, in a view narrower than four blocks.
class QuestMapRoadTest : public MasterTest {
 protected:
  QuestMapRoadTest() {
    SetUpSaveData();
    Config config;
    config.SoundFilePath = "plain";
    Config::SetInstance(config);
    Fill<QuestMapMaster>("Id StartDate EndDate MaxPlayableCount", R"([1, "2030-01-01", "2030-02-01", 3])");
    Fill<QuestBlockMaster>("Id MapPrimaryKey Order",
                           "[11, 1, 1], [12, 1, 2], [13, 1, 3], [14, 1, 4], [15, 1, 5], [16, 1, 6]");
    const auto status = New<QuestMapStatus>();
    status->Id = 1;
    status->PlayableCount = 3;
    status->ClearedOrder = 2;
    _model->SetStatus({status});
    _root = Instantiate(Resources::Build("<Template><Canvas><QuestMapRoad size='1200 480'/></Canvas></Template>"));
    RunFrames(2);
    _road = _root->GetComponentInChildren<QuestMapBlockListView>(true);
    // The road as the map gives it the model, without the favourite's figure to load.
    _road->Initialize(_model);
    _road->OnScrollView().Subscribe(_road, [this](float position) { _centre = position; });
    _road->SetList(_model->BlockData);
    RunFrames(2);
  }
  ~QuestMapRoadTest() override {
    _root->DestroyImmediately();
    RunFrames();
  }

  Vector2 At(std::string_view name) const {
    return _root->FindDescendant(name)->GetRectTransform()->AnchoredPosition();
  }
  /// The middle of the block's stone across, in the content's space.
  float BlockX(int index) const {
    return _road->GetListItemPosition(index).x + _road->FindView(index)->GetRectTransform()->Width() / 2;
  }
  void Centre(int index) {
    _road->ScrollTo(index, 0);
    RunFrames(3);
  }

  TestDevice _device;
  Ref<QuestMapModel> _model = New<QuestMapModel>();
  Ref<GameObject> _root;
  Ref<QuestMapBlockListView> _road;
  float _centre = -1;
};

// The scenery follows the number that the road tells: whole at a block in the middle, fractions between.
TEST_F(QuestMapRoadTest, TheRoadTellsWhichBlockStandsInTheMiddleOfItsView) {
  for (const int index : {0, 1, 3, 5}) {
    Centre(index);
    EXPECT_NEAR(_centre, index, 0.01f) << "block " << index;
  }
  Centre(3);
  static_cast<ListManagerBase&>(*_road).ScrollTo(_road->GetContentPosition() - 168);
  RunFrames(2);
  EXPECT_NEAR(_centre, 3.5f, 0.01f) << "half a pitch on";
  Centre(5);
  static_cast<ListManagerBase&>(*_road).ScrollTo(_road->GetContentPosition() - 168);
  RunFrames(2);
  EXPECT_NEAR(_centre, 5, 0.01f) << "the last block can go no further";
}

// The figure stands on the chosen block; a walk in view hops there, one from out of view drops in from above; the
// marker waits at the block that she reaches.
TEST_F(QuestMapRoadTest, TheFigureWalksToTheBlockThatOpensOrDropsInWhenOutOfView) {
  ASSERT_EQ(_model->SelectedIndex, 2);
  Centre(2);
  const float feet = QuestMapBlockListView::DefaultCharacterYaxis;
  EXPECT_NEAR(At("_mapCharacterRect").x, BlockX(2) + QuestMapBlockListView::CharacterXOffset, 0.5f);
  EXPECT_NEAR(At("_infoRect").x, BlockX(2), 0.5f);

  auto walk = _road->PlayProceedAsync(3);
  RunFrames(2);
  EXPECT_TRUE(_road->IsMoving());
  EXPECT_FALSE(_root->FindDescendant("_infoRect")->IsActiveSelf()) << "the marker is away during the walk";
  Await(walk, 60);
  EXPECT_NEAR(At("_mapCharacterRect").x, BlockX(3) + QuestMapBlockListView::CharacterXOffset, 0.5f);
  EXPECT_NEAR(At("_mapCharacterRect").y, feet, 0.5f);
  EXPECT_NEAR(At("_infoRect").x, BlockX(3), 0.5f);
  EXPECT_TRUE(_root->FindDescendant("_infoRect")->IsActiveSelf());
  EXPECT_EQ(_model->SelectedIndex, 3);
  EXPECT_EQ(QuestMapSaveData::Load()->BlockIndexOf(1), 3) << "the choice is kept on the device";

  // Three blocks on is out of a view that shows less than four: she drops onto the block instead of hopping along.
  Centre(0);
  ASSERT_FALSE(_road->IsVisibleCharacter());
  walk = _road->PlayProceedAsync(0);
  RunFrames(2);
  EXPECT_NEAR(At("_mapCharacterRect").x, BlockX(0) + QuestMapBlockListView::CharacterXOffset, 0.5f);
  EXPECT_GT(At("_mapCharacterRect").y, feet + QuestMapBlockListView::DropHeight / 2);
  Await(walk, 60);
  EXPECT_NEAR(At("_mapCharacterRect").y, feet, 0.5f);
}

}  // namespace
}  // namespace Game
