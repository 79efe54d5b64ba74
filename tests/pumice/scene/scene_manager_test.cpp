/*
 * Tests how SceneManager changes screens: it prepares a screen with its modules, makes it current,
 * unloads the one left, and keeps a stack by which earlier screens are rebuilt. The small
 * presenters and modules above the fixture each show one behaviour, such as a slow opening, a
 * failure at a certain stage, a choice of module or a mark. Several steer themselves by static
 * flags that a test sets before the load that reads them. The fixture registers a template for
 * each screen and module and resets the manager before each test, since its state is static.
 */
#include "pumice/scene/scene_manager.h"

#include "engine/async/waits.h"
#include "engine/scene/resources.h"
#include "pumice/config.h"
#include "pumice/input/input_block_controller.h"
#include "tests/support/frames.h"

namespace Pumice {
namespace {

class ClockModule : public ModuleBase {
  COMPONENT(ClockModule, ModuleBase);

 public:
  // Takes a while on purpose, so that a change lasts over several frames. Openings tells a clock
  // that was shared from one that was opened again.
  Task<> OpenAsync() override {
    ++Openings;
    return Delay(0.2f);
  }
  int Openings = 0;
};
REGISTER(ClockModule);

class JukeboxModule : public ModuleBase {
  COMPONENT(JukeboxModule, ModuleBase);
};
REGISTER(JukeboxModule);

class LobbyPresenter : public ModuleBase {
  COMPONENT(LobbyPresenter, ModuleBase);

 public:
  Module<ClockModule> Clock;
  // Under this policy the module is not handed on to the next screen, even if that one has the
  // same slot; the clock above is.
  Module<JukeboxModule, SlotPolicy::ForceUnload> Jukebox;
  int Context = 0;
  std::string Guest;

  // The arguments arrive here both on the first load and when the screen is rebuilt on the way
  // back.
  Task<> InitializeAsync(int context, std::string guest) {
    Context = context;
    Guest = std::move(guest);
    return {};
  }
};
// Names the module slots to fill. FloorPresenter names none and still gets both through its base.
REGISTER(LobbyPresenter, Clock, Jukebox);

class FloorPresenter : public LobbyPresenter {
  COMPONENT(FloorPresenter, LobbyPresenter);
};
REGISTER(FloorPresenter);

class BackstagePresenter : public LobbyPresenter {
  COMPONENT(BackstagePresenter, LobbyPresenter);

 public:
  // A load that brings no arguments for this screen is refused before anything changes.
  MARKS(NeedsContext{});
};
REGISTER(BackstagePresenter);

class CurtainPresenter : public ModuleBase {
  COMPONENT(CurtainPresenter, ModuleBase);
  // Such a screen leaves no entry in the stack, so it is never something to go back to.
  MARKS(IgnoreBackScene{});
};
REGISTER(CurtainPresenter);

/// Opens a jukebox of its own while it is prepared, as a screen that loads a module for a show does.
class StagePresenter : public ModuleBase {
  COMPONENT(StagePresenter, ModuleBase);

 public:
  // Only the starter below fills this, which is how a test can tell whether the starter ran.
  Ref<JukeboxModule> Jukebox;
};
REGISTER(StagePresenter);

/// Its preparation fails when told, as that of a performance whose files turn out damaged.
class TrapdoorModule : public ModuleBase {
  COMPONENT(TrapdoorModule, ModuleBase);

 public:
  static inline bool Fails = false;
  Task<> InitializeAsync() override {
    // Waits for the flag and then throws, so this module never finishes its preparation; the test
    // decides when it fails.
    co_await WaitUntil([] { return Fails; });
    throw InvalidOperationError("The trapdoor is stuck");
  }
};
REGISTER(TrapdoorModule);

class HallPresenter : public ModuleBase {
  COMPONENT(HallPresenter, ModuleBase);

 public:
  // The jukebox is loaded by a call and not through a slot, so the manager does not find it among
  // the screen's registered modules.
  Task<> OpenJukeboxAsync() { Jukebox = co_await SceneManager::LoadModuleAsync<JukeboxModule>(); }
  Task<> OpenTrapdoorAsync() { co_await SceneManager::LoadModuleAsync<TrapdoorModule>(); }
  Ref<JukeboxModule> Jukebox;
};
REGISTER(HallPresenter);

/// Its opening fails, as that of a screen whose first call is refused there.
class CellarPresenter : public ModuleBase {
  COMPONENT(CellarPresenter, ModuleBase);

 public:
  Task<> OpenAsync() override {
    // Passing one frame makes the failure come later and not within the call itself.
    co_await NextFrame();
    throw InvalidOperationError("The cellar is locked");
  }
};
REGISTER(CellarPresenter);

/// Asks ahead for what its opening shows, as a screen asks a server.
class BoxOfficePresenter : public ModuleBase {
  COMPONENT(BoxOfficePresenter, ModuleBase);
  // The function is static because it runs before there is an instance. What it returns is held
  // for the length of the change and then disposed of.
  MARKS(StartsAhead{&BoxOfficePresenter::AskAhead});

 public:
  /// Each start: whether a box office had been built by then.
  static inline std::vector<bool> StartedAfterBuilding;
  static inline bool IsAsking = false;
  bool WasAskedAhead = false;

  Task<> InitializeAsync() override {
    // Notes whether the early start was still in force when preparation began, as the flag is down
    // again by the time a test can look.
    WasAskedAhead = IsAsking;
    return {};
  }

 private:
  static Disposable AskAhead() {
    // Looks for a built box office at the moment of the start, which must not find one.
    StartedAfterBuilding.push_back(Engine::Scene::FindComponents<BoxOfficePresenter>().Count() > 0);
    IsAsking = true;
    return Disposable([] { IsAsking = false; });
  }
};
REGISTER(BoxOfficePresenter);

class StageDebugStarter : public SceneManager::DebugStarterBase<StagePresenter> {
  COMPONENT(StageDebugStarter, SceneManager::DebugStarterBase<StagePresenter>);

 protected:
  Task<> InitializeAsync(Ref<StagePresenter> stage) override {
    // Runs only when the starter opens the scene, before the stage is shown.
    stage->Jukebox = co_await SceneManager::LoadModuleAsync<JukeboxModule>();
  }
};
REGISTER(StageDebugStarter);

/// A clock of another kind, which a screen may choose for its clock's slot.
class ChimeModule : public ClockModule {
  COMPONENT(ChimeModule, ClockModule);
};
REGISTER(ChimeModule);

/// Chooses the kind of its clock: a chime, or by mistake a jukebox.
class PavilionPresenter : public ModuleBase {
  COMPONENT(PavilionPresenter, ModuleBase);

 public:
  static inline const Type* Choice = nullptr;
  Module<ClockModule> Clock;

 private:
  // Slots are told apart by address, as two of them may have the same type. Choice is followed
  // without a check, so a test must set it before loading this screen.
  const Type& ModuleTypeFor(const RefBase& slot, const Type& declared) const override {
    return &slot == &Clock ? *Choice : declared;
  }
};
REGISTER(PavilionPresenter, Clock);

/// Chooses the kind of its clock as it first opens, and keeps to it when the player comes back.
class GalleryPresenter : public ModuleBase {
  COMPONENT(GalleryPresenter, ModuleBase);

 public:
  static inline const Type* Choice = nullptr;
  Module<ClockModule> Clock;

 private:
  // Counted by reference, so the manager can hold on to it without knowing its type.
  struct Kept : RefCounted {
    explicit Kept(const Type* choice) : Choice(choice) {}
    const Type* Choice;
  };
  const Type& ModuleTypeFor(const RefBase& slot, const Type& declared) const override {
    if (&slot != &Clock) return declared;
    // Taken by reference, as the assignment below has to reach the manager's own memo. It is empty
    // on the first opening and filled when the screen comes back, which makes the earlier choice
    // win over the current one.
    auto& memo = SceneManager::IncomingMemo();
    if (!memo) memo = New<Kept>(Choice);
    return *memo.As<Kept>()->Choice;
  }
};
REGISTER(GalleryPresenter, Clock);

/// Keeps the player for as long as it is on screen, as a live does.
class PodiumPresenter : public ModuleBase {
  COMPONENT(PodiumPresenter, ModuleBase);
  MARKS(Uninterruptible{});
};
REGISTER(PodiumPresenter);

/// Keeps the player only until it has opened, as a draw's result that shows its cards.
class FoyerPresenter : public ModuleBase {
  COMPONENT(FoyerPresenter, ModuleBase);
  // The hold ends with the opening, and that includes FinishOpenAsync below.
  MARKS(Uninterruptible{.UntilOpened = true});

 public:
  static inline bool CardsAreOut = false;
  // A load does not wait for this step, or the test that awaits it before raising the flag would
  // never go on.
  Task<> FinishOpenAsync() override { co_await WaitUntil([] { return CardsAreOut; }); }
};
REGISTER(FoyerPresenter);

class SceneChanges : public SceneTest {
 protected:
  static void SetUpTestSuite() {
    // Added once for the whole suite. Each path is the type's name without its ending, so
    // LobbyPresenter is found at "Scene/Lobby". The stage has its starter on the same object.
    Resources::AddSource(R"(<Templates>
      <Template path="Scene/Clock"><ClockModule/></Template>
      <Template path="Scene/Jukebox"><JukeboxModule/></Template>
      <Template path="Scene/Trapdoor"><TrapdoorModule/></Template>
      <Template path="Scene/Lobby"><LobbyPresenter/></Template>
      <Template path="Scene/Floor"><FloorPresenter/></Template>
      <Template path="Scene/Backstage"><BackstagePresenter/></Template>
      <Template path="Scene/Curtain"><CurtainPresenter/></Template>
      <Template path="Scene/Hall"><HallPresenter/></Template>
      <Template path="Scene/Cellar"><CellarPresenter/></Template>
      <Template path="Scene/Chime"><ChimeModule/></Template>
      <Template path="Scene/Pavilion"><PavilionPresenter/></Template>
      <Template path="Scene/Gallery"><GalleryPresenter/></Template>
      <Template path="Scene/BoxOffice"><BoxOfficePresenter/></Template>
      <Template path="Scene/Podium"><PodiumPresenter/></Template>
      <Template path="Scene/Foyer"><FoyerPresenter/></Template>
      <Template path="Scene/Stage"><Object component="StagePresenter StageDebugStarter"/></Template>
    </Templates>)",
                         "scenes.xml");
  }
  void SetUp() override {
    SceneTest::SetUp();
    Config::SetInstance({});
    // The current screen and the stack are static and would carry over from the test before.
    SceneManager::Reset();
  }
  // Also fits the floor and the backstage, which derive from the lobby; tests compare GetType()
  // where it matters which one it is.
  static Ref<LobbyPresenter> Current() { return SceneManager::CurrentScene().As<LobbyPresenter>(); }
};

TEST_F(SceneChanges, ShareModulesAndRebuildOnTheWayBack) {
  // Both changes are asked for at once, and the second waits its turn behind the first. Input is
  // blocked from the first request on.
  const auto toLobby = SceneManager::LoadSceneAsync<LobbyPresenter>([](auto lobby) { lobby->Context = 7; });
  const auto toFloor = SceneManager::LoadSceneAsync<FloorPresenter>();
  EXPECT_TRUE(Pumice::InputBlockController::IsBlocking());
  Await(toLobby);
  const auto lobby = Current();
  Await(toFloor);
  // The floor takes over the very same clock, which is not opened a second time, while the jukebox
  // goes with the lobby.
  EXPECT_EQ(Current()->Clock, lobby->Clock);
  EXPECT_EQ(lobby->Clock->Openings, 1);
  EXPECT_FALSE(IsAlive(lobby->Jukebox));
  EXPECT_FALSE(IsAlive(lobby));

  Await(SceneManager::BackAsync());
  // The lobby is a new object, and the initializer given to the first load has run on it again.
  EXPECT_EQ(Current()->Context, 7);
  EXPECT_FALSE(SceneManager::CanBack());

  Await(SceneManager::LoadSceneAsync<CurtainPresenter>());
  EXPECT_FALSE(SceneManager::CanBack());
  // Each screen and module is a loaded scene of its own. The curtain has no modules, so the
  // lobby's must all be gone.
  EXPECT_EQ(Engine::Scene::Loaded().Count(), 1);
  EXPECT_FALSE(Pumice::InputBlockController::IsBlocking());
}

TEST_F(SceneChanges, AScreenFillsASlotWithTheKindItChoosesAndAKindOfAnotherSlotIsRefused) {
  Await(SceneManager::LoadSceneAsync<LobbyPresenter>());
  const auto lobbyClock = Current()->Clock;
  // A chime is a kind of clock, so it may fill the slot, but the plain clock already loaded does
  // not satisfy the choice and is replaced.
  PavilionPresenter::Choice = &TypeOf<ChimeModule>();
  Await(SceneManager::LoadSceneAsync<PavilionPresenter>());
  const auto pavilion = SceneManager::CurrentScene().As<PavilionPresenter>();
  EXPECT_EQ(pavilion->Clock->GetType(), TypeOf<ChimeModule>());
  EXPECT_FALSE(IsAlive(lobbyClock));  // not shared: it is of another kind
  Await(SceneManager::BackAsync());
  EXPECT_EQ(Current()->Clock->GetType(), TypeOf<ClockModule>());

  // A jukebox is no clock. The refusal must come early enough to leave the lobby on screen and
  // give the input back.
  PavilionPresenter::Choice = &TypeOf<JukeboxModule>();
  const auto lobby = Current();
  EXPECT_THROW(Await(SceneManager::LoadSceneAsync<PavilionPresenter>()), InvalidCastError);
  EXPECT_EQ(Current(), lobby);
  EXPECT_FALSE(Pumice::InputBlockController::IsBlocking());
}

TEST_F(SceneChanges, AScreenComingBackFindsWhatItKeptAsItFirstOpenedWhateverOpenedBetween) {
  GalleryPresenter::Choice = &TypeOf<ChimeModule>();
  Await(SceneManager::LoadSceneAsync<GalleryPresenter>());
  // The setting changes between the two openings. Going back must bring the chime from the first
  // one's memo, though the setting now says clock.
  GalleryPresenter::Choice = &TypeOf<ClockModule>();
  Await(SceneManager::LoadSceneAsync<GalleryPresenter>());
  const auto clockOf = [] { return SceneManager::CurrentScene().As<GalleryPresenter>()->Clock->GetType().Name(); };
  EXPECT_EQ(clockOf(), TypeOf<ClockModule>().Name());
  Await(SceneManager::BackAsync());
  EXPECT_EQ(clockOf(), TypeOf<ChimeModule>().Name());
  Await(SceneManager::ReloadActiveSceneAsync());
  EXPECT_EQ(clockOf(), TypeOf<ChimeModule>().Name());
  // The memo belongs to the change under way, so between changes there is none.
  EXPECT_EQ(SceneManager::IncomingMemo(), nullptr);
}

TEST_F(SceneChanges, ArgumentsAreKeptAsCopiesForTheWayBack) {
  std::string guest = "Orrin";
  Await(SceneManager::LoadSceneAsync<LobbyPresenter>(7, guest));
  // Overwriting the caller's string shows that the stack holds a copy and not a reference.
  guest = "nobody";
  EXPECT_EQ(Current()->Guest, "Orrin");
  Await(SceneManager::LoadSceneAsync<FloorPresenter>(8, std::move(guest)));

  Await(SceneManager::BackAsync());
  EXPECT_EQ(Current()->GetType(), TypeOf<LobbyPresenter>());
  EXPECT_EQ(Current()->Context, 7);
  EXPECT_EQ(Current()->Guest, "Orrin");
}

TEST_F(SceneChanges, ABackThatAnotherChangeUsedUpIsDroppedAndOneWithNowhereToGoFails) {
  Await(SceneManager::LoadSceneAsync<LobbyPresenter>(7, std::string("Orrin")));
  Await(SceneManager::LoadSceneAsync<FloorPresenter>());
  const Task<> first = SceneManager::BackAsync();
  // Asked for while the first is still running. Only one entry lies below the floor, and the first
  // call uses it, so the second ends quietly without moving.
  const Task<> second = SceneManager::BackAsync();
  Await(first);
  Await(second);
  EXPECT_EQ(Current()->GetType(), TypeOf<LobbyPresenter>());
  // This one starts with nothing to go back to, which is an error and not a call overtaken by
  // another.
  EXPECT_THROW(Await(SceneManager::BackAsync()), InvalidOperationError);
}

TEST_F(SceneChanges, AFailedLoadLeavesTheScreenAndTheStackAsTheyWere) {
  bool fails = false;
  // The initializer is kept for the way back and sees the flag by reference, so the same lobby
  // opens now and can refuse later.
  Await(SceneManager::LoadSceneAsync<LobbyPresenter>([&](auto) { return fails ? Task<>::Canceled() : Task<>(); }));
  Await(SceneManager::LoadSceneAsync<FloorPresenter>());
  const auto floor = Current();

  fails = true;
  EXPECT_THROW(Await(SceneManager::BackAsync()), OperationCanceled);
  EXPECT_THROW(Await(SceneManager::BackToAsync<LobbyPresenter>()), OperationCanceled);
  EXPECT_EQ(Current(), floor);
  EXPECT_TRUE(SceneManager::ExistsInStack(TypeOf<FloorPresenter>()));
  // The floor with its clock and its jukebox; nothing of the failed lobby stays loaded.
  EXPECT_EQ(Engine::Scene::Loaded().Count(), 3);
  EXPECT_FALSE(Pumice::InputBlockController::IsBlocking());

  fails = false;
  Await(SceneManager::BackToAsync<LobbyPresenter>());
  EXPECT_EQ(Current()->GetType(), TypeOf<LobbyPresenter>());
  EXPECT_FALSE(SceneManager::CanBack());
}

// Otherwise the screen left would live on unseen behind it, out of the manager's reach.
TEST_F(SceneChanges, AScreenWhoseOpeningFailsIsCurrentWithItsWayBackAndTheScreenLeftGoes) {
  Await(SceneManager::LoadSceneAsync<LobbyPresenter>(7, "Orrin"));
  const auto lobby = Current();
  // Unlike a failure in preparation, this one comes when the cellar has already taken over. The
  // caller gets the error, but the change stands.
  EXPECT_THROW(Await(SceneManager::LoadSceneAsync<CellarPresenter>()), InvalidOperationError);
  RunFrames(2);
  EXPECT_FALSE(IsAlive(lobby));
  EXPECT_TRUE(SceneManager::IsCurrentScene<CellarPresenter>());
  // Only the cellar is left; the lobby's modules have gone with it.
  EXPECT_EQ(Engine::Scene::Loaded().Count(), 1);
  EXPECT_FALSE(Pumice::InputBlockController::IsBlocking());

  Await(SceneManager::BackAsync());
  RunFrames(2);
  EXPECT_EQ(Current()->Context, 7);
  EXPECT_EQ(Engine::Scene::FindComponents<CellarPresenter>().Count(), 0);
  EXPECT_FALSE(SceneManager::CanBack());
}

TEST_F(SceneChanges, WhatAScreenStartsAheadBeginsBeforeItIsBuiltAndIsHeldUntilTheChangeEnds) {
  BoxOfficePresenter::StartedAfterBuilding.clear();
  Await(SceneManager::LoadSceneAsync<BoxOfficePresenter>());
  // The start was still held when the screen prepared itself, and is released by the time the load
  // completes.
  EXPECT_TRUE(SceneManager::CurrentScene().As<BoxOfficePresenter>()->WasAskedAhead);
  EXPECT_FALSE(BoxOfficePresenter::IsAsking);

  Await(SceneManager::LoadSceneAsync<LobbyPresenter>());
  // The way back starts ahead as well, which gives the second entry checked below.
  Await(SceneManager::BackAsync());
  EXPECT_TRUE(SceneManager::CurrentScene().As<BoxOfficePresenter>()->WasAskedAhead);
  EXPECT_EQ(BoxOfficePresenter::StartedAfterBuilding, std::vector<bool>({false, false}));
  EXPECT_FALSE(BoxOfficePresenter::IsAsking);
}

TEST_F(SceneChanges, TheGameIsInterruptibleOnlyBetweenChangesAndAwayFromUninterruptibleScreens) {
  int tells = 0;
  const auto told = SceneManager::OnInterruptible().Subscribe([&] { ++tells; });
  // With no screen open yet, the game does not count as interruptible.
  EXPECT_FALSE(SceneManager::IsInterruptible());

  const auto toLobby = SceneManager::LoadSceneAsync<LobbyPresenter>();
  EXPECT_FALSE(SceneManager::IsInterruptible());
  Await(toLobby);
  EXPECT_TRUE(SceneManager::IsInterruptible());
  EXPECT_EQ(tells, 1);

  Await(SceneManager::LoadSceneAsync<PodiumPresenter>());
  // Frames pass to show that a podium which has fully opened still holds the player.
  RunFrames(3);
  EXPECT_FALSE(SceneManager::IsInterruptible());

  FoyerPresenter::CardsAreOut = false;
  Await(SceneManager::LoadSceneAsync<FoyerPresenter>());
  RunFrames(3);
  EXPECT_FALSE(SceneManager::IsInterruptible());
  // Two changes have ended without a notice, because each left the player on a screen that could
  // not be interrupted.
  EXPECT_EQ(tells, 1);
  FoyerPresenter::CardsAreOut = true;
  RunFrames(2);
  EXPECT_TRUE(SceneManager::IsInterruptible());
  // The notice comes when the cards are out and the opening ends, with no further change of
  // screen.
  EXPECT_EQ(tells, 2);

  // A change that fails as it opens ends all the same, and the screen it leaves on is what counts.
  Await(SceneManager::LoadSceneAsync<PodiumPresenter>());
  EXPECT_THROW(Await(SceneManager::LoadSceneAsync<CellarPresenter>()), InvalidOperationError);
  EXPECT_TRUE(SceneManager::IsInterruptible());
  // The podium gave no notice; the cellar, which bears no mark, gave one in spite of its failed
  // opening.
  EXPECT_EQ(tells, 3);
}

TEST_F(SceneChanges, OneThatNeedsItsContextIsNotOpenedWithout) {
  Await(SceneManager::LoadSceneAsync<LobbyPresenter>(7, "Orrin"));
  const auto lobby = Current();
  // Loading by type alone passes no arguments. The lobby must stay, the stack must not grow and
  // the input must be free again.
  EXPECT_THROW(Await(SceneManager::LoadSceneAsync(TypeOf<BackstagePresenter>())), ArgumentError);
  EXPECT_EQ(Current(), lobby);
  EXPECT_FALSE(SceneManager::CanBack());
  EXPECT_FALSE(Pumice::InputBlockController::IsBlocking());

  Await(SceneManager::LoadSceneAsync<BackstagePresenter>(8, "Tamsin"));
  EXPECT_EQ(Current()->Guest, "Tamsin");
  EXPECT_TRUE(SceneManager::CanBack());
}

TEST_F(SceneChanges, BackToOrLoadReturnsToAFittingEntryOrElseChanges) {
  const auto isLobby = [](const Type& scene) { return scene == TypeOf<LobbyPresenter>(); };
  Await(SceneManager::LoadSceneAsync<LobbyPresenter>([](auto lobby) { lobby->Context = 7; }));
  Await(SceneManager::LoadSceneAsync<FloorPresenter>());
  // True tells that an entry fitted. The lobby comes back with its context, and the floor named as
  // the alternative is not loaded.
  EXPECT_TRUE(Await(SceneManager::BackToOrLoadAsync<FloorPresenter>(isLobby)));
  EXPECT_EQ(Current()->GetType(), TypeOf<LobbyPresenter>());
  EXPECT_EQ(Current()->Context, 7);

  const auto isCurtain = [](const Type& scene) { return scene == TypeOf<CurtainPresenter>(); };
  // No entry is a curtain, so the named screen is loaded instead and the result is false.
  EXPECT_FALSE(Await(SceneManager::BackToOrLoadAsync<FloorPresenter>(isCurtain)));
  EXPECT_EQ(Current()->GetType(), TypeOf<FloorPresenter>());
  EXPECT_FALSE(SceneManager::CanBack());
}

TEST_F(SceneChanges, AReturnTakesThePlaceOfTheNewestEntryOfItsSceneOrStandsAloneAndAFailedOneChangesNothing) {
  const auto open = [](int context) {
    // The number is captured by copy, since the returned function is called after open has ended.
    return [context] { return SceneManager::LoadSceneAsync<FloorPresenter>(context, std::string()); };
  };
  Await(SceneManager::LoadSceneAsync<LobbyPresenter>(1, std::string()));
  Await(SceneManager::LoadSceneAsync<FloorPresenter>(2, std::string()));
  Await(SceneManager::LoadSceneAsync<LobbyPresenter>(3, std::string()));
  Await(SceneManager::LoadSceneAsync<CurtainPresenter>());
  // The stack is lobby 1, floor 2, lobby 3, and the curtain has no entry. Floor 4 takes the place
  // of floor 2 and what lay above it is dropped, so one step back leads to lobby 1.
  Await(SceneManager::ReturnAsync(open(4)));
  EXPECT_EQ(Current()->Context, 4);
  Await(SceneManager::BackAsync());
  EXPECT_EQ(Current()->Context, 1);
  EXPECT_FALSE(SceneManager::CanBack());

  const auto refused = [] {
    return SceneManager::LoadSceneAsync<FloorPresenter>([](auto) { return Task<>::Canceled(); });
  };
  EXPECT_THROW(Await(SceneManager::ReturnAsync(refused)), OperationCanceled);
  // A return whose function opens nothing changes nothing, just like the refused one before it.
  Await(SceneManager::ReturnAsync([] { return Task<>(); }));
  EXPECT_EQ(Current()->Context, 1);
  EXPECT_TRUE(SceneManager::ExistsInStack(TypeOf<LobbyPresenter>()));

  // Lobby 1 is the only entry and no floor is among them, so floor 5 becomes the whole stack.
  Await(SceneManager::ReturnAsync(open(5)));
  EXPECT_EQ(Current()->Context, 5);
  EXPECT_FALSE(SceneManager::CanBack());
}

TEST_F(SceneChanges, AModuleThatASceneOpensWhileItIsPreparedStaysUntilALaterChange) {
  Await(SceneManager::LoadSceneAsync<HallPresenter>([](Ref<HallPresenter> hall) { return hall->OpenJukeboxAsync(); }));
  const auto jukebox = SceneManager::CurrentScene().As<HallPresenter>()->Jukebox;
  // Lets any unloading that the change left pending take place before the jukebox is looked for.
  RunFrames(2);
  EXPECT_TRUE(IsAlive(jukebox));
  EXPECT_EQ(SceneManager::GetModule<JukeboxModule>(), jukebox);

  Await(SceneManager::LoadSceneAsync<LobbyPresenter>());
  RunFrames(2);
  // The lobby has a jukebox slot of its own but does not take this one over, as that slot's policy
  // is against sharing.
  EXPECT_FALSE(IsAlive(jukebox));
}

// The screen that asked for the module has gone by the time its preparation fails; the module must go all the same,
// or it would cover the screen that replaced it.
TEST_F(SceneChanges, AModuleThatFailsAfterTheScreenThatOpenedItHasGoneIsUnloaded) {
  Await(SceneManager::LoadSceneAsync<HallPresenter>());
  TrapdoorModule::Fails = false;
  // Not awaited, since it cannot end until the flag is raised, and by then the hall is to be gone.
  const auto opening = SceneManager::CurrentScene().As<HallPresenter>()->OpenTrapdoorAsync();
  RunFrames(2);
  EXPECT_EQ(Engine::Scene::FindComponents<TrapdoorModule>().Count(), 1);

  Await(SceneManager::LoadSceneAsync<LobbyPresenter>());
  TrapdoorModule::Fails = true;
  RunFrames(3);
  EXPECT_EQ(Engine::Scene::FindComponents<TrapdoorModule>().Count(), 0);
  EXPECT_TRUE(IsAlive(Current()));
  // The error still reaches the task of the one who asked, although that screen no longer exists.
  EXPECT_THROW(opening.Result(), InvalidOperationError);
}

TEST_F(SceneChanges, AStarterOpensItsSceneWhenItIsLoadedAloneAndOtherwiseDoesNothing) {
  // Loads the scene past the manager, as when it is run on its own; the starter then has the
  // manager open it properly.
  Engine::Scene::Load("Stage");
  Await(WaitUntil([] { return SceneManager::CurrentScene() != nullptr; }));
  ASSERT_TRUE(SceneManager::IsCurrentScene<StagePresenter>());
  EXPECT_TRUE(IsAlive(SceneManager::CurrentScene().As<StagePresenter>()->Jukebox));
  EXPECT_TRUE(SceneManager::ExistsInStack(TypeOf<StagePresenter>()));

  // Opened by the scene manager, the scene is not started a second time.
  Await(SceneManager::LoadSceneAsync<StagePresenter>());
  RunFrames(2);
  EXPECT_EQ(Engine::Scene::FindComponents<StagePresenter>().Count(), 1);
  // An empty jukebox shows that the starter kept still this time, as nothing else would have
  // filled it.
  EXPECT_FALSE(SceneManager::CurrentScene().As<StagePresenter>()->Jukebox);
}

}  // namespace
}  // namespace Pumice
