#include "game/app/links/custom_href_command.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/modules/tips_save_data.h"
#include "game/app/network/return_to_title.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/events/rave/event_rave_save_data.h"
#include "game/home/home_presenter.h"
#include "game/title/terms_of_service_agreement_popup.h"
#include "game/title/title_presenter.h"
#include "game/ui/popup/popup_root.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_view.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

/// Taps the first of the targets that can be touched, if any can.
void TapAny(Driver& driver, const Array<Word>& targets) {
  if (Pumice::InputBlockController::IsBlocking()) return;
  const ScreenView view;
  for (const Word& target : targets) {
    for (const auto& object : view.Find({.What = target})) {
      if (view.Obstacle(*object).empty()) return driver.Tap(view.PointOf(*object));
    }
  }
}

void SkipOpening(Driver& driver) {
  driver.WaitOut([&]() -> std::string {
    TapAny(driver, {{"SplashScreen/_skipButton"}, {"OpeningMoviePlayer/_skipButton"}});
    const ScreenView view;
    const auto start = view.Find({.What = {"TitlePresenter/_startButton"}});
    return start.Any() && view.Obstacle(*start.First()).empty() ? "" : "the title did not open";
  });
}

/// These wait for the player before the first scene after the title has opened; the tutorial's story may play over
/// the title itself.
bool IsShowingArrival() {
  const ScreenView view;
  const Array<std::string> shows = {"LoginCampaignBonusPresenter", "LoginBonusPresenter", "NewMemberAnimationModule",
                                    "NewReleaseAnimationModule",   "NameInputPopup",      "ADV(Clone)"};
  return shows.Any([&](const std::string& show) { return view.Find({.What = {show}}).Any(); });
}

/// The scenes that have tips in the sample content, which would cover them on a first visit.
void MarkTipsAsSeen() {
  const auto tips = Game::TipsSaveData::Instance();
  for (const char* scene : {"LiveModeSelect", "DeckEdit", "CardTop", "EventGrowthMemberDeckEdit",
                            "EventGrowthActionCardDeckEdit", "EventGrowthMap"}) {
    if (!tips->IsDisplayed(scene)) tips->SetDisplayed(scene);
  }
  const auto rave = Game::EventRaveSaveData::Load();
  for (const char* scene : {"EventRaveMusicSelect_Info", "EventRaveDeckSelect_Info", "EventRave_RaveResult_Tips",
                            "EventRaveMapPresenter_Tutorial", "EventRaveMapToLounge_Tutorial"}) {
    if (!rave->IsDisplayed(scene)) rave->SetDisplayed(scene);
  }
}

void LeaveTitle(Driver& driver, const Step& step) {
  const auto tap = [&](Word target) { driver.Tap(driver.Reach({.What = target})); };
  SkipOpening(driver);
  if (!step.Option("tips")) MarkTipsAsSeen();
  tap({"TitlePresenter/_startButton"});
  if (!Game::TermsOfServiceAgreementSaveData::Load()->IsAgree) {
    tap({"TermsOfServiceAgreementPopup/_toggle"});
    tap({"同意する", true});
  }
  driver.WaitOut(
      [&]() -> std::string {
        if (!Pumice::SceneManager::IsCurrentScene<Game::TitlePresenter>() || IsShowingArrival()) return "";
        TapAny(driver, {{"ダウンロード", true}});
        return "the game did not leave the title";
      },
      30);
}

/// Home takes links once it has nothing more to show. The tutorial is left to the script.
void LogIn(Driver& driver, const Step& step) {
  LeaveTitle(driver, step);
  driver.WaitOut(
      [&]() -> std::string {
        if (Game::TutorialManager::IsTutorial()) return "";
        const bool isAtHome = Pumice::SceneManager::IsCurrentScene<Game::HomePresenter>();
        if (!Pumice::SceneManager::IsLoading() && (!isAtHome || Game::DeepLinkManager::Enabled())) return "";
        TapAny(driver, {{"閉じる", true}, {"OK", true}, {"LoginBonusPresenter/_nextButton"}, {"_skipButton"}});
        return "home did not finish opening";
      },
      60);
}

/// A scene is reached once it is current; anything else, such as a popup, once it shows.
void Advance(Driver& driver, const Step& step) {
  const Engine::Type* type = Engine::Type::Find(step.Text(0));
  if (!type) throw StepFailure("there is no scene or popup called " + step.Text(0));
  const bool isScene = type->Is<Pumice::ModuleBase>();
  const auto targets = Range(1, step.Count() - 1).Select([&](int index) { return step.At(index); });
  driver.WaitOut(
      [&]() -> std::string {
        if (isScene) {
          // A change under way may still name the scene that it leaves.
          if (Pumice::SceneManager::IsCurrentScene(*type) && !Pumice::SceneManager::IsLoading()) return "";
        } else if (ScreenView().Find({.What = step.At(0)}).Any()) {
          return "";
        }
        TapAny(driver, targets);
        return step.Text(0) + " did not open";
      },
      120);
}

/// Whether the scene is open and ready with no popup over it: none that has been shown is still open, no dialogue
/// shows, and no full-screen frame is there, not even one made and never shown, whose clear shield takes every touch.
bool IsSettledAt(const Engine::Type& scene) {
  if (!Pumice::SceneManager::IsCurrentScene(scene) || Pumice::SceneManager::IsLoading()) return false;
  if (Pumice::InputBlockController::IsBlocking() || Game::PopupRoot::IsAnyOpen()) return false;
  const ScreenView view;
  return view.Find({.What = {"ZVNPopupContentBase"}}).IsEmpty() &&
         view.FindActive({.What = {"FullScreenPopup"}}).IsEmpty() && !IsShowingArrival();
}

/// Leaves wherever a failure or a damaged answer has left the game, by touch only, the way a player would: through
/// its messages and full-screen popups, the title and whatever home shows on arrival, and on through a live and its
/// results.
void RecoverTo(Driver& driver, const Step& step) {
  const Engine::Type* scene = Engine::Type::Find(step.Text(0));
  if (!scene || !scene->Is<Pumice::ModuleBase>()) throw StepFailure("there is no scene called " + step.Text(0));
  Array<Word> targets = Range(1, step.Count() - 1).Select([&](int index) { return step.At(index); });
  // Tips that must be read through close from their last page.
  targets.AddRange(Array<Word>{{"TipsPopUp/_rightArrow"},
                               {"ダウンロード", true},
                               {"OK", true},
                               {"閉じる", true},
                               {"FullScreenPopup/_closeButton"},
                               {"次へ", true},
                               {"いいえ", true},
                               {"TitlePresenter/_startButton"},
                               {"LoginBonusPresenter/_nextButton"},
                               {"SplashScreen/_skipButton"},
                               {"OpeningMoviePlayer/_skipButton"},
                               {"LiveResultCommonModule/_homeButton"},
                               {"_skipButton"},
                               {"タイトルに戻る", true}});
  driver.WaitOut(
      [&]() -> std::string {
        if (IsSettledAt(*scene)) return "";
        TapAny(driver, targets);
        return "the game did not come back to " + step.Text(0) + " by touch";
      },
      240);
}

const StepDefinition recoverTo("recover-to SCENE [WHAT...]",
                               "taps through messages, full-screen popups, the title, arrivals, lives and results "
                               "until that scene is open with no popup over it; WHAT is tapped first",
                               &RecoverTo);
const StepDefinition advance("advance SCENE|POPUP WHAT...",
                             "taps the first of them that shows, until that scene is open or that popup shows",
                             &Advance);
const StepDefinition title("title", "skips the logos and the opening movie",
                           [](Driver& driver, const Step&) { SkipOpening(driver); });
const StepDefinition open("open LINK", "follows an in-text link, such as scene:Home or popup:GenericPopup,1",
                          [](Driver& driver, const Step& step) {
                            driver.WaitForInput();
                            Game::CustomHrefCommand::Execute(step.Text(0));
                            driver.RunFrame();
                          });
const StepDefinition toTitle("to-title",
                             "leaves for the title at once, as the title button of a failed call's notice does, "
                             "whatever the screen is in the middle of",
                             [](Driver& driver, const Step&) {
                               Game::ReturnToTitle();
                               driver.RunFrame();
                             });
const StepDefinition start("start [tips=1]",
                           "from the launch or the title into the game, agreeing and downloading on the way",
                           &LeaveTitle);
const StepDefinition login("login [tips=1]",
                           "the same, and on until home is ready, closing whatever it shows on arrival", &LogIn);

}  // namespace
}  // namespace Tools
