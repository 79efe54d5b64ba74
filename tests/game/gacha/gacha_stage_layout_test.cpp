/*
 * Checks the geometry and timing of the stage's layout components. The camera case calls a pure
 * function, while the others build nodes from markup, let the components act through a direct call
 * or through running frames, and read back positions, scales and visible character counts. Times
 * within a test add up from one RunSeconds to the next, so changing one wait shifts what the later
 * checks should see.
 */
#include "game/gacha/animation/gacha_stage_layout.h"

#include "engine/render/camera.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

TEST(GachaStageLayout, TheCameraGrowsTallerAsTheScreenNarrows) {
  struct Case {
    float Aspect;
    float Size;
    float FieldOfView;
  };
  // Between the limits both values fall in a straight line as the aspect grows: from 4:3 to 16:9
  // the aspect gains 0.444 and the size loses 2.16, about 4.87 for each unit. Beyond the limits
  // they hold still, so 1:1 gives the same view as 4:3.
  for (const auto& [aspect, size, fieldOfView] : {
           Case{19.5f / 9, 6.68f, 39.57f},
           Case{16.0f / 9, 8.58f, 50.80f},
           Case{4.0f / 3, 10.743055f, 63.631943f},
           Case{21.0f / 9, 6.5f, 38.5f},  // wider than the widest considered
           Case{1, 10.743055f, 63.631943f},  // narrower than 4:3
       }) {
    const auto view = GachaCameraScaler::ViewFor(aspect);
    EXPECT_NEAR(view.OrthographicSize, size, 0.01f) << aspect;
    EXPECT_NEAR(view.FieldOfView, fieldOfView, 0.01f) << aspect;
  }
}

class GachaStageNodes : public UiTest {
 protected:
  // Positions are local and in child order, so the expected lists also fix the order in which
  // children were made. A start index past the end gives an empty list.
  std::vector<Vector3> PositionsOfChildren(std::string_view parent, int from = 0) {
    std::vector<Vector3> positions;
    const auto& children = Get<Transform>(parent)->GetGameObject()->Children();
    for (int index = from; index < children.Count(); ++index) {
      positions.push_back(children[index]->GetTransform()->LocalPosition());
    }
    return positions;
  }
};

TEST_F(GachaStageNodes, AGridIsCentredRoundsItsCountsUpAndCanBeRemoved) {
  struct Case {
    std::string Count;
    std::vector<Vector3> Positions;
  };
  // Each axis starts at -(count - 1) / 2 * space: three columns 10 apart start at -10, two rows 20
  // apart at -10, and 2.5 columns at -7.5. A row is filled from left to right before the next one
  // above it.
  for (const auto& [count, expected] : {
           Case{"3 2", {{-10, -10, 0}, {0, -10, 0}, {10, -10, 0}, {-10, 10, 0}, {0, 10, 0}, {10, 10, 0}}},
           // 2.5 columns make three, placed from the centre of two and a half.
           Case{"2.5 1", {{-7.5f, 0, 0}, {2.5f, 0, 0}, {12.5f, 0, 0}}},
           Case{"-1 2", {}},
       }) {
    Show(R"(<Node name="Grid" anchor="center" size="0" component="GachaAnimationGridLayout" count=")" + count +
         R"(" space="10 20"><Image id="_baseSprite" name="Tile" anchor="center" size="8"/></Node>)");
    const auto grid = Get<GachaAnimationGridLayout>("Grid");
    grid->Generate();
    EXPECT_EQ(PositionsOfChildren("Grid", /*from=*/1), expected) << count;  // after the template
    // The template is hidden only when copies stand in for it; a count of -1 makes none, so it
    // stays active.
    EXPECT_EQ(Get<Transform>("Tile")->GetGameObject()->IsActiveSelf(), expected.empty()) << count;

    grid->Destroy();
    EXPECT_EQ(Get<Transform>("Grid")->ChildCount(), 1) << count;  // the template stays
  }
}

TEST_F(GachaStageNodes, TextsStackOutlinesAndScalesFollowTheirFields) {
  Show(R"(<Node name="Lines" anchor="center" size="0" component="BgTextLayout" space="40">
            <Node anchor="center" x="7" size="10"/><Node anchor="center" size="10"/><Node anchor="center" size="10"/>
          </Node>
          <Node name="Outline" anchor="center" size="0" component="GachaOutlineTypography" distance="2 -2 0">
            <Text id="_texts" name="Source" anchor="center" x="30" y="5" text="A"/>
            <Text id="_texts" name="Near" anchor="center" text="A"/><Text id="_texts" name="Far" anchor="center" text="A"/>
          </Node>
          <Node name="Scaled" anchor="center" size="10" scale="2 2 1" component="AspectKeepScaler"/>)");
  Get<BgTextLayout>("Lines")->Layout();
  const auto lines = PositionsOfChildren("Lines");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (Vector3{7, 40, 0}));  // its X stays
  EXPECT_EQ(lines[1].y, 0);
  EXPECT_EQ(lines[2].y, -40);

  // Each further text lies one more distance away from the first: Near at 30 + 2, 5 - 2 and Far at
  // 30 + 4, 5 - 4.
  EXPECT_EQ(Get<Transform>("Near")->LocalPosition(), (Vector3{32, 3, 0}));
  EXPECT_EQ(Get<Transform>("Far")->LocalPosition(), (Vector3{34, 1, 0}));
  Get<Transform>("Source")->SetLocalPosition({0, 0, 0});
  RunFrames();
  EXPECT_EQ(Get<Transform>("Far")->LocalPosition(), (Vector3{4, -4, 0}));

  const auto scaler = Get<AspectKeepScaler>("Scaled");
  EXPECT_EQ(Get<Transform>("Scaled")->LocalScale(), (Vector3{2, 2, 1}));
  // The factor multiplies the scale that the node began with, on all three axes: 2, 2, 1 times 0.5
  // is 1, 1, 0.5.
  scaler->Scale = 0.5f;
  RunFrames();
  EXPECT_EQ(Get<Transform>("Scaled")->LocalScale(), (Vector3{1, 1, 0.5f}));
  // An unchanged factor leaves a scale set from elsewhere alone.
  Get<Transform>("Scaled")->SetLocalScale(3);
  RunFrames();
  EXPECT_EQ(Get<Transform>("Scaled")->LocalScale(), (Vector3{3, 3, 3}));
}

TEST_F(GachaStageNodes, TextsTypeInWhenEnabledLoopAndStopWhenDisabled) {
  Show(R"(<Node name="Show" anchor="center" size="0" component="TMProSimpleShow" totalTime="1" loop="true">
            <Text id="_texts" name="First" anchor="center" width="800" text="abcde"/>
            <Text id="_texts" name="Second" anchor="center" width="800" text="vwxyz"/>
          </Node>
          <Node name="Interval" anchor="center" size="0" component="TMProSimpleShow" type="CharIntervalTime"
                charIntervalTime="0.5" active="false">
            <Text id="_texts" name="Slow" anchor="center" width="800" text="abc"/>
          </Node>)");
  const auto first = Get<Text>("First");
  const auto second = Get<Text>("Second");
  // A second in five characters: one more every 0.2 s, both texts together.
  RunSeconds(0.5f);
  EXPECT_EQ(first->MaxVisibleCharacters(), 2);
  EXPECT_EQ(second->MaxVisibleCharacters(), 2);
  RunSeconds(0.6f);
  // 1.1 s in all, after the fifth character at 1 s and before the restart at 1.2 s.
  EXPECT_EQ(first->MaxVisibleCharacters(), 5);
  // The loop starts again 0.2 s after the end.
  RunSeconds(0.25f);
  // 1.35 s in all is 0.15 s into the second pass, too early for a second character.
  EXPECT_LE(first->MaxVisibleCharacters(), 1);

  Get<TMProSimpleShow>("Show")->SetEnabled(false);
  const int stopped = first->MaxVisibleCharacters();
  // Had the typing gone on, this wait would end 0.45 s into a third pass with two characters
  // showing, so an unchanged count proves the stop.
  RunSeconds(1.5f);
  EXPECT_EQ(first->MaxVisibleCharacters(), stopped);
  // Enabled again, it types from the start.
  Get<TMProSimpleShow>("Show")->SetEnabled(true);
  RunSeconds(0.3f);
  EXPECT_EQ(first->MaxVisibleCharacters(), 1);

  // Inactive until now, so its time starts here: at 0.5 s a character, 1.1 s shows two and 2.1 s
  // all three.
  Get<Transform>("Interval")->GetGameObject()->SetActive(true);
  RunSeconds(1.1f);
  EXPECT_EQ(Get<Text>("Slow")->MaxVisibleCharacters(), 2);
  RunSeconds(1);
  EXPECT_EQ(Get<Text>("Slow")->MaxVisibleCharacters(), 3);
}

}  // namespace
}  // namespace Game
