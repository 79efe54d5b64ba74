#include "engine/render/canvas_group.h"
#include "engine/scene/resources.h"
#include "engine/serialization/json.h"
#include "game/app/player_updates.h"
#include "game/events/growth/event_growth_map_hand.h"
#include "pumice/config.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

Ref<GrowthActionCard> ActionCard(int cardId) {
  const auto card = New<GrowthActionCard>();
  card->CardId = cardId;
  card->Level = 1;
  card->MoveCount = 2;
  return card;
}

/// The board's hand as its template builds it, with four cards that the player owns none of.
class GrowthHand : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The cards play the game's own sounds as they turn.
    Pumice::Config::SetInstance({});
    Player::SetData(JsonSerializer::Deserialize<Ref<UserResponse>>(R"({"Inventory": {}})"));
    _scene = Resources::Instantiate("Growth/Hand");
    _hand = _scene->GetComponentInChildren<EventGrowthMapActionCardView>(/*includeInactive=*/true);
    _slots = _scene->GetComponentsInChildren<EventGrowthActionCardForMap>(/*includeInactive=*/true);
    ASSERT_EQ(_slots.Count(), 4);
    RunFrames();  // laid out, as the board is before it deals
    Await(_hand->InitializeAsync({ActionCard(1), ActionCard(2), ActionCard(3), ActionCard(4)}, 1.5), 10);
    for (const auto& slot : _slots) _rest.Add(slot->GetTransform()->LocalPosition());
  }

  void TearDown() override {
    SceneTest::TearDown();
    Player::SetData(nullptr);
  }

  /// How far its face is open across: 1 shown, 0 squeezed to nothing or hidden.
  float FaceOpen(int slot) const {
    const auto face = _slots[slot]->GetGameObject()->FindDescendant("_button");
    return face->IsActiveSelf() ? face->GetTransform()->LocalScale().x : 0;
  }
  float Alpha(int slot) const { return _slots[slot]->GetComponent<CanvasGroup>()->Alpha(); }
  bool AtRest(int slot) const { return _slots[slot]->GetTransform()->LocalPosition() == _rest[slot]; }

  Ref<GameObject> _scene;
  Ref<EventGrowthMapActionCardView> _hand;
  Array<Ref<EventGrowthActionCardForMap>> _slots;
  Array<Vector3> _rest;
};

TEST_F(GrowthHand, ARedealTurnsTheCardsOverOneByOneAndDealsTheNewHandInTheSameRhythm) {
  const Task<> redeal = _hand->UpdateAllCardsAsync({ActionCard(5), ActionCard(6), ActionCard(7), ActionCard(8)});

  // 50 ms in: the first card is turning where it lies, the second not yet.
  RunSeconds(0.05f);
  EXPECT_LT(FaceOpen(0), 1);
  EXPECT_EQ(FaceOpen(1), 1);
  for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(AtRest(slot)) << slot;
  // 125 ms: the second has begun, the third waits.
  RunSeconds(0.075f);
  EXPECT_LT(FaceOpen(1), 1);
  EXPECT_EQ(FaceOpen(2), 1);
  EXPECT_EQ(_slots[0]->CardId(), 1);

  // A turn-over lasts 0.85 s and the last begins 225 ms after the first: at 1 s the first has gone, the last fades.
  RunSeconds(0.875f);
  EXPECT_EQ(Alpha(0), 0);
  EXPECT_GT(Alpha(3), 0);
  EXPECT_EQ(_slots[0]->CardId(), 1);

  // Then the new hand comes up from below, the first card well ahead of the last.
  RunSeconds(0.2f);
  EXPECT_EQ(_slots[0]->CardId(), 5);
  EXPECT_EQ(Alpha(0), 1);
  EXPECT_FALSE(AtRest(0));
  EXPECT_EQ(Alpha(3), 0);

  Await(redeal, 120);
  ASSERT_TRUE(redeal.IsSucceeded());
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(_slots[slot]->CardId(), 5 + slot);
    EXPECT_TRUE(AtRest(slot)) << slot;
    EXPECT_EQ(Alpha(slot), 1);
    EXPECT_EQ(FaceOpen(slot), 1);
  }
}

}  // namespace
}  // namespace Game
