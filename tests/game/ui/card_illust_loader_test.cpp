/*
 * Drives a card picture loader through its moving and still sources, both replaced by ones whose
 * loads finish only when a test says so. A load for a moving card takes a hold on a render; the
 * loader must give that hold back when another card replaces it, the render is missing or fails,
 * or the owner is destroyed. The fixture records the requests in order and counts the holds, so a
 * test can check the moment of release as well as the picture returned.
 */
#include "game/ui/card/card_illust_loader.h"

#include <map>

#include "engine/core/failures.h"
#include "engine/render/texture.h"
#include "game/ui/card/premium_card.h"
#include "tests/support/frames.h"
#include "tests/support/masters.h"

namespace Game {
namespace {

/// Shows one card's full picture, as the screens do.
class IllustShower : public Component {
  COMPONENT(IllustShower, Component);

 public:
  CardIllustLoader Illust;
};
REGISTER(IllustShower);

/// Both kinds of picture, each load ended by the test; it counts the moving renders held.
class CardIllustLoaderTest : public MasterTest {
 protected:
  CardIllustLoaderTest() {
    FillCards();
    // The former sources are kept because the replacement outlasts a single loader; the destructor
    // must put them back, as these lambdas capture this fixture.
    _former = CardIllustLoader::SetSources({
        .Moving =
            [this](const Ref<Card>& card) {
              ++Held[card->Id];
              MovingRenders.Add(card->Id);
              const auto scene = GameObject::Create("Render")->AddComponent<PremiumCard>();
              Scenes.Add(scene);
              return CardIllustLoader::MovingIllust{scene, Renders.Add({}).GetTask(), Disposable([this, id = card->Id] {
                                                      // Only a fall to zero counts as letting go. A hold
                                                      // taken before the old one ends moves the count 1,
                                                      // 2, 1 and leaves LetGo as it was.
                                                      if (--Held[id] == 0) ++LetGo[id];
                                                    })};
            },
        .Still =
            [this](const Ref<Card>& card) {
              StillPictures.Add(card->Id);
              return Stills.Add({}).GetTask();
            },
    });
  }
  ~CardIllustLoaderTest() override {
    // Ends whatever loads a test left pending. Some were already ended by the test itself, which
    // is why the Try form is used.
    for (const auto& load : Renders) load.TrySetResult(nullptr);
    for (const auto& load : Stills) load.TrySetResult(nullptr);
    CardIllustLoader::SetSources(std::move(_former));
    // A loader inside a scene component may still own a hold, and releasing it writes to Held and
    // LetGo, so the scene goes while those members still exist.
    Scene::UnloadAll();
    RunFrames();
  }

  static Ref<Card> CardOf(int id, CardIllustType type) {
    const auto card = New<Card>();
    card->Id = id;
    card->IllustType = type;
    return card;
  }

  Array<int> MovingRenders;
  Array<int> StillPictures;
  Array<TaskCompletionSource<Ref<Texture>>> Renders;
  Array<TaskCompletionSource<Ref<Texture>>> Stills;
  Array<Ref<PremiumCard>> Scenes;
  std::map<int, int> Held;
  /// How often each card's last hold went, which destroys a shared render.
  std::map<int, int> LetGo;
  Ref<Texture> Render = New<Texture>(4, 3, PixelFormat::Alpha);
  Ref<Texture> Still = New<Texture>(4, 3, PixelFormat::Alpha);

 private:
  CardIllustLoader::Sources _former;
};

TEST_F(CardIllustLoaderTest, OnlyAPremiumCardAtItsLastLimitBreakMovesAndItsRenderIsHeldUntilTheNextCard) {
  // Card 1 is of a rarity without moving illustrations, card 2 of one with them.
  struct Case {
    int Id;
    CardIllustType Type;
    bool Moves;
  };
  for (const Case& test : {Case{1, CardIllustType::MaxLimitBreak, false}, Case{2, CardIllustType::LimitBreak, false},
                           Case{2, CardIllustType::Normal, false}, Case{2, CardIllustType::MaxLimitBreak, true}}) {
    // Both conditions are needed: card 1 fails by its rarity even at the last limit break, and
    // card 2 fails at the two lower illustration types.
    EXPECT_EQ(CardIllustLoader::IsMoving(*CardOf(test.Id, test.Type)), test.Moves)
        << test.Id << " " << static_cast<int>(test.Type);
  }

  CardIllustLoader loader;
  const auto moving = loader.LoadAsync(CardOf(2, CardIllustType::MaxLimitBreak));
  EXPECT_TRUE(loader.IsMoving());
  // The render's scene is already active while its texture is still loading.
  EXPECT_TRUE(Scenes.Last()->IsActiveSelf());
  Renders.Last().TrySetResult(Render);
  EXPECT_EQ(moving.Result(), Render);
  EXPECT_EQ(StillPictures, Array<int>());

  // The same card again keeps the render that it shows; another card lets it go.
  loader.LoadAsync(CardOf(2, CardIllustType::MaxLimitBreak)).Forget();
  // The second request takes its hold before the first is released; the other order would pass
  // through zero and destroy a render that is about to be shown again.
  EXPECT_EQ(Held[2], 1);
  EXPECT_EQ(LetGo[2], 0);
  const auto still = loader.LoadAsync(CardOf(1, CardIllustType::LimitBreak));
  // The hold ends as soon as the other card is requested, before its still picture has arrived.
  EXPECT_EQ(Held[2], 0);
  EXPECT_EQ(LetGo[2], 1);
  EXPECT_FALSE(loader.IsMoving());
  Stills.Last().TrySetResult(Still);
  EXPECT_EQ(still.Result(), Still);
  // The repeated request did ask the moving source again, hence two entries for card 2.
  EXPECT_EQ(MovingRenders, (Array<int>{2, 2}));
  EXPECT_EQ(StillPictures, Array<int>{1});
}

TEST_F(CardIllustLoaderTest, AMissingOrFailedRenderGivesTheStillPictureAndIsLetGo) {
  const auto premium = CardOf(2, CardIllustType::MaxLimitBreak);
  CardIllustLoader loader;
  const auto paused = loader.LoadAsync(premium, /*isPaused=*/true);
  // A paused load still creates the scene, but leaves it switched off.
  EXPECT_FALSE(Scenes.Last()->IsActiveSelf());
  Renders.Last().TrySetResult(nullptr);
  // A null render is given up at once, and the same load goes on to ask for the still picture.
  EXPECT_EQ(Held[2], 0);
  EXPECT_FALSE(loader.IsMoving());
  Stills.Last().TrySetResult(Still);
  EXPECT_EQ(paused.Result(), Still);

  // A failure is reported as any failed load is, and the player still sees the card.
  std::vector<std::string> reported;
  const auto formerHook =
      Failures::SetHook([&](std::exception_ptr failure) { reported.push_back(Failures::Describe(failure)); });
  const auto failed = loader.LoadAsync(premium);
  Renders.Last().TrySetFailure(std::make_exception_ptr(FormatError("not a bundle")));
  // The failure is reported while TrySetFailure runs, so the hook can go back here; it refers to a
  // local vector and mustn't outlive this test.
  Failures::SetHook(formerHook);
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_EQ(Held[2], 0);
  Stills.Last().TrySetResult(Still);
  EXPECT_EQ(failed.Result(), Still);
}

TEST_F(CardIllustLoaderTest, ALoadOvertakenOrWhoseOwnerHasGoneGivesNoneAndHoldsNothing) {
  const auto shower = GameObject::Create("Shower")->AddComponent<IllustShower>();
  const auto first = shower->Illust.LoadAsync(CardOf(2, CardIllustType::MaxLimitBreak));
  const auto second = shower->Illust.LoadAsync(CardOf(1, CardIllustType::Normal));
  // Being overtaken releases the hold at once, though the first render is still loading.
  EXPECT_EQ(Held[2], 0);
  Renders.Last().TrySetResult(Render);
  EXPECT_EQ(first.Result(), nullptr);
  // The one still request is the second load's; the overtaken first load doesn't fall back to a
  // still picture of its own.
  EXPECT_EQ(StillPictures, Array<int>{1});

  const auto third = shower->Illust.LoadAsync(CardOf(2, CardIllustType::MaxLimitBreak));
  EXPECT_EQ(Held[2], 1);
  shower->DestroyObject();
  RunFrames();
  EXPECT_EQ(Held[2], 0);
  // Both loads finish only after their owner is gone: the third lost its owner, and the second had
  // already been overtaken by the third.
  Renders.Last().TrySetResult(Render);
  Stills.Last().TrySetResult(Still);
  EXPECT_EQ(second.Result(), nullptr);
  EXPECT_EQ(third.Result(), nullptr);
  // A load begun on a destroyed owner is complete at once with null and asks neither source, so
  // the list below still has one entry.
  EXPECT_EQ(shower->Illust.LoadAsync(CardOf(1, CardIllustType::Normal)).Result(), nullptr);
  EXPECT_EQ(StillPictures, Array<int>{1});
}

}  // namespace
}  // namespace Game
