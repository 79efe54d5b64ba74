/*
 * Hands bingo and poker panels a null or incomplete record, then checks that the player gets one
 * error dialogue and that the panel's task ends as faulted. A row of the table pairs a template
 * path with a lambda that starts the module's InitializeAsync. The loop starts that task without
 * awaiting it, because it can end only after Answer has read the dialogue and clicked its button.
 * The failure must then count as explained already.
 */
#include "engine/core/failures.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "game/events/bingo/event_bingo_module.h"
#include "game/events/bingo/live_result_event_bingo_module.h"
#include "game/events/poker/event_poker.h"
#include "game/events/poker/live_result_event_poker_module.h"
#include "game/masters/events/event_master.h"
#include "game/ui/popup/popup_root.h"
#include "pumice/config.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/elements.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/event_bingo_service.h"
#include "shared/services/event_medley_service.h"
#include "shared/services/event_poker_service.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

/// The bingo's and the poker's panels, on the event top and after a live, given a record that they cannot show.
class EventRecords : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Pumice::Config::SetInstance({});
    DontDestroyOnLoad(Resources::Instantiate("GlobalObjects"));
  }
  void TearDown() override {
    // The scene goes first; the two static holders after it would otherwise carry their state into
    // the next test.
    SceneTest::TearDown();
    SceneManager::Reset();
    InputBlockController::ForceRelease();
  }

  /// The open dialogue's texts, and then its OK pressed.
  static std::string Answer() {
    // The texts are read before the click, which closes the dialogue. The popup root is
    // dereferenced unchecked, so a caller must first run enough frames for it to exist.
    const auto texts = Scene::FindComponent<PopupRoot>()->GetComponentsInChildren<Text>();
    const std::string said =
        Join("|", texts.Select([](const auto& text) { return text->GetText(); }).Where([](const auto& text) {
          return !text.empty();
        }));
    if (const auto buttons = Scene::FindComponents<ButtonElement>(); buttons.Any()) buttons[0]->GetButton()->Click();
    // Gives the click time to reach the waiting flow, so that the caller can look at the task
    // right after this returns.
    RunSeconds(0.6f);
    return said;
  }
};

TEST_F(EventRecords, ARecordOfAnotherEventOrABingoWithoutItsCardsIsSaidToBeWrongAndEndsThePanelsFlow) {
  const auto master = New<EventMaster>();
  // Held by the base class so that As can try it as another event's record; the classes don't
  // match, and the panels receive null.
  const Ref<EventDataBase> medley = New<EventMedleyData>();
  const auto cardless = New<EventBingoData>();
  struct Case {
    const char* What;
    const char* Template;
    std::function<Task<>(Ref<GameObject>)> Initialize;
  };
  const Case cases[] = {
      {"a medley's record on the bingo's result", "Scene/LiveResultEventBingo",
       [&](Ref<GameObject> module) {
         return module->GetComponent<LiveResultEventBingoModule>()->InitializeAsync(master,
                                                                                    medley.As<EventBingoData>());
       }},
      {"a bingo's record without cards on its result", "Scene/LiveResultEventBingo",
       [&](Ref<GameObject> module) {
         // Unlike the other rows, this one passes a record of the right class, so a null check
         // alone wouldn't catch it.
         return module->GetComponent<LiveResultEventBingoModule>()->InitializeAsync(master, cardless);
       }},
      {"a medley's record on the bingo's top", "Scene/EventBingo",
       [&](Ref<GameObject> module) {
         return module->GetComponent<EventBingoModule>()->InitializeAsync(medley.As<EventBingoData>(), master, nullptr);
       }},
      {"a medley's record on the poker's result", "Scene/LiveResultEventPoker",
       [&](Ref<GameObject> module) {
         return module->GetComponent<LiveResultEventPokerModule>()->InitializeAsync(master,
                                                                                    medley.As<EventPokerData>());
       }},
      {"a medley's record on the poker's top", "Scene/EventPoker",
       [&](Ref<GameObject> module) {
         return module->GetComponent<EventPokerModule>()->InitializeAsync(medley.As<EventPokerData>(), master, nullptr,
                                                                          nullptr);
       }},
  };
  for (const auto& [what, path, initialize] : cases) {
    SCOPED_TRACE(what);
    const auto module = Resources::Instantiate(path);
    const Task<> shown = initialize(module);
    RunSeconds(0.5f);
    EXPECT_EQ(Answer(), "確認|サーバーエラーが発生しました。|OK");
    // An ASSERT, since the failure read next exists only on a faulted task.
    ASSERT_TRUE(shown.IsFaulted());
    // Explained once, so that the screen's flow ends without a word more.
    EXPECT_TRUE(Failures::IsExplained(shown.Failure()));
    module->Destroy();
    RunFrames();
    // Nothing else goes wrong but the pictures of the cards' faces, which have nowhere to come from here.
    for (const auto& error : TakeErrors()) EXPECT_NE(error.find("RevisionManager"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace Game
