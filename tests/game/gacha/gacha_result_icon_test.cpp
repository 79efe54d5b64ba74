/*
 * Checks the result icon's glow, its marks and its switch to what a duplicate became, without
 * loading card pictures. SetUp fills the rarity and card tables, Prepared shows the icon and runs
 * PrepareAsync with a token already cancelled, and the tests then start an animation and read
 * activity, alpha and scale after a set time. Those times are tied to the icon's own durations, so
 * changing a duration can move a reading to another phase.
 */
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "game/gacha/result/gacha_result_info_panel.h"
#include "game/masters/cards/rarity_master.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

// Lends the master tables to a fixture that already derives from UiTest. Fill is made public for
// that, and the empty TestBody is needed because GoogleTest leaves it pure virtual, which would
// forbid an object of this class.
class Masters : public MasterTest {
 public:
  using MasterTest::Fill;
  void TestBody() override {}
};

/// The icon of the result's template, prepared up to where it would load the card's pictures.
class GachaResultIconTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Masters::Fill<RarityMaster>("Id SealAmount", "[1, 1], [3, 50], [4, 250], [7, 250]");
    Masters::Fill<CardMaster>("Id CardName Rarity IsPermanent",
                              R"([101, "a", 1, true], [301, "c", 3, true], [401, "d", 4, false], [701, "f", 7, true])");
  }

  // PrepareAsync must have set up the glow and marks before it reaches the cancelled wait; the
  // check for cancellation confirms that it stopped there and did not finish.
  Ref<GachaResultIcon> Prepared(int cardId, GachaCardStatus status, bool isPickup) {
    Show(R"(<GachaResultIcon name="Icon"/>)");
    const auto icon = Get<GachaResultIcon>("Icon");
    auto card = New<Card>();
    card->Id = cardId;
    CancellationTokenSource stop;
    stop.Cancel();
    const auto prepared = icon->PrepareAsync(card, {}, status, false, isPickup, stop.Token());
    RunFrames();
    EXPECT_TRUE(prepared.IsCanceled());
    return icon;
  }
  // Takes the parents into account: a node that is on under a hidden parent counts as not shown.
  bool IsShown(std::string_view name) const { return Get<Transform>(name)->GetGameObject()->IsActiveInHierarchy(); }
  float AlphaOf(std::string_view name) const { return Get<CanvasGroup>(name)->Alpha(); }

  Masters _masters;
};

TEST_F(GachaResultIconTest, ANewOrPickedUpCardGlowsInItsRaritysWayAndItsMarksComeHalfASecondLater) {
  const auto permanentMark = Sprite::Load("game/gacha/result/pickup_permanent.svg");
  const auto limitedMark = Sprite::Load("game/gacha/result/pickup_limited.svg");
  const struct {
    int cardId;
    GachaCardStatus status;
    bool isPickup;
    const char* glow;  // none for no glow at all
    bool shines;
    Ref<Sprite> mark;
  } cases[] = {
      {401, GachaCardStatus::NewCard, true, "Rarity4Glow", true, limitedMark},
      {701, GachaCardStatus::NewCard, false, "Rarity7Glow", true, permanentMark},
      {301, GachaCardStatus::DuplicateNone, true, "Rarity3Glow", false, permanentMark},
      {101, GachaCardStatus::NewCard, false, nullptr, false, permanentMark},
      {401, GachaCardStatus::AddDuplicate, false, nullptr, false, limitedMark},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.cardId);
    const auto icon = Prepared(expected.cardId, expected.status, expected.isPickup);
    EXPECT_EQ(Get<Image>("_pickupImage")->GetSprite(), expected.mark);
    for (const auto& sparkles : Get<Transform>("Glows")->GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
      EXPECT_EQ(sparkles->GetTransform()->LocalScale(), Vector3(16, 16, 1));

    icon->PlayShowAnimation();
    RunFrames();
    for (const char* glow : {"Rarity3Glow", "Rarity4Glow", "Rarity6Glow", "Rarity7Glow"}) {
      // The null test must come first, since comparing a string view with a null pointer is
      // undefined.
      EXPECT_EQ(IsShown(glow), expected.glow && std::string_view(glow) == expected.glow) << glow;
    }
    EXPECT_EQ(IsShown("_shine"), expected.shines);
    EXPECT_FALSE(IsShown("_newIcon"));
    // Slightly over the half second, so that the marks are out despite frame steps.
    RunSeconds(0.55f);
    EXPECT_EQ(IsShown("_newIcon"), expected.status == GachaCardStatus::NewCard);
    EXPECT_EQ(IsShown("_pickupImage"), expected.isPickup);
  }
}

TEST_F(GachaResultIconTest, AnIconHiddenMidSwitchShowsWhatTheDuplicateBecameAndCrossFadesOnce) {
  for (const auto& [status, alternate] :
       {std::pair{GachaCardStatus::AddDuplicate, "Stack"}, std::pair{GachaCardStatus::DuplicateNone, "Shells"}}) {
    SCOPED_TRACE(alternate);
    const auto icon = Prepared(401, status, false);
    icon->PlayStockChangeAnimation(status != GachaCardStatus::DuplicateNone);
    RunSeconds(0.25f);
    // Both readings together prove that the switch is still under way; hiding the icon after it
    // had ended would test nothing.
    EXPECT_GT(AlphaOf("Face"), 0);
    EXPECT_LT(AlphaOf(alternate), 1);
    icon->SetActive(false);
    icon->SetActive(true);
    RunFrames();
    EXPECT_EQ(AlphaOf("Face"), 0);
    EXPECT_EQ(AlphaOf(alternate), 1);
    EXPECT_EQ(Get<Transform>(alternate)->LocalScale(), Vector3::One);
    // Long enough for a surviving animation to bring the face back.
    RunSeconds(1);
    EXPECT_EQ(AlphaOf("Face"), 0);  // the switch does not play on

    // Shown at once, the two take turns from there; asked again halfway, they still turn as one pair.
    icon->RenderImmediately();
    RunSeconds(GachaResultIcon::CrossFadeSeconds / 2);
    icon->PlayCrossFadeLoopAnimation();
    // The two halves add up to one full fade. Had the second call restarted the loop, the face
    // would be only partly in here; a second loop running beside the first would pull the pair out
    // of step.
    RunSeconds(GachaResultIcon::CrossFadeSeconds / 2);
    EXPECT_NEAR(AlphaOf("Face"), 1, 0.01f);
    EXPECT_NEAR(AlphaOf(alternate), 0, 0.01f);
    RunSeconds(GachaResultIcon::CrossFadeSeconds);
    EXPECT_NEAR(AlphaOf("Face"), 0, 0.01f);
    EXPECT_NEAR(AlphaOf(alternate), 1, 0.01f);
  }
}

}  // namespace
}  // namespace Game
