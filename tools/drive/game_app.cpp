#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "devserver/control/private_server.h"
#include "engine/async/time.h"
#include "game/app/links/custom_href_command.h"
#include "game/app/links/deep_link_manager.h"
#include "game/app/modules/tips_save_data.h"
#include "game/app/startup/global_initializer.h"
#include "game/title/terms_of_service_agreement_popup.h"
#include "game/tutorial/tutorial_manager.h"
#include "pumice/config.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"
#include "tools/drive/app.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_view.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

/// A private dev server behind a small process that owns it, so that any launch of the game can stop and start it.
class KeptServer {
 public:
  KeptServer() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0 || (_keeper = fork()) < 0) {
      throw StepFailure("cannot start the dev server's keeper");
    }
    const bool isKeeper = _keeper == 0;
    _socket = ends[isKeeper];
    close(ends[!isKeeper]);
    if (isKeeper) Keep();
    _settingsPath = ReceiveReply();
  }
  KeptServer(const KeptServer&) = delete;
  ~KeptServer() {
    close(_socket);
    waitpid(_keeper, nullptr, 0);
  }

  const std::string& SettingsPath() const { return _settingsPath; }
  std::string Command(const std::string& command) const {
    Send(command);
    return ReceiveReply();
  }

 private:
  // A reply begins with one of these.
  static constexpr char Done = '+';
  static constexpr char Refused = '-';
  static constexpr size_t LongestMessage = 200'000;

  [[noreturn]] void Keep() const {
    std::signal(SIGINT, SIG_IGN);  // It ends, and cleans up, when the other end closes.
    std::optional<DevServer::PrivateServer> server;
    Reply([&] { return server.emplace().SettingsPath(); });
    for (std::string command; server && !(command = Receive()).empty();)
      Reply([&] { return server->Command(command); });
    server.reset();
    std::_Exit(EXIT_SUCCESS);
  }

  void Reply(const std::function<std::string()>& work) const {
    try {
      Send(Done + work());
    } catch (const std::exception& failure) {
      Send(Refused + std::string(failure.what()));
    }
  }

  void Send(const std::string& message) const {
    send(_socket, message.data(), std::min(message.size(), LongestMessage), MSG_NOSIGNAL);
  }

  /// Empty once the other end has closed.
  std::string Receive() const {
    std::string message(LongestMessage, '\0');
    message.resize(std::max<ssize_t>(TEMP_FAILURE_RETRY(recv(_socket, message.data(), message.size(), 0)), 0));
    return message;
  }

  std::string ReceiveReply() const {
    const std::string reply = Receive();
    if (!reply.starts_with(Done)) throw StepFailure(reply.empty() ? "the dev server is gone" : reply.substr(1));
    return reply.substr(1);
  }

  pid_t _keeper = 0;
  int _socket = -1;
  std::string _settingsPath;
};

/// The real game on an empty device, with a dev server of its own.
class GameApp : public App {
 public:
  void Prepare(const std::filesystem::path&) override {
    Pumice::Config::SetSourcePath(Server.emplace().SettingsPath());
  }
  void Launch() override {
    // The phone is in Japan on the server's day, and its clock follows the frames.
    setenv("TZ", "JST-9", 1);
    tzset();
    DateTime::SetUtcClock([] { return DevServer::PrivateServer::StartUtc().AddSeconds(Time::UnscaledNow()); });
    Game::GlobalInitializer::StartGame();
  }

  std::optional<KeptServer> Server;
};

const AppRegistration game("game", [] { return std::make_unique<GameApp>(); });

void CommandServer(Driver& driver, const Step& step) {
  const auto* app = dynamic_cast<GameApp*>(&driver.GetApp());
  if (!app) throw StepFailure("only the game has a server");
  const std::string command = Join(" ", Range(0, step.Count()).Select([&](int index) { return step.Text(index); }));
  const auto exactly = step.Option("is");
  const auto part = step.Option("has");
  if (!exactly && !part) {
    if (const std::string reply = app->Server->Command(command); !reply.empty()) std::cout << reply << std::endl;
    return;
  }
  driver.WaitOut([&]() -> std::string {
    const std::string reply = app->Server->Command(command);
    const bool fits = (!exactly || reply == exactly->Text) && (!part || Contains(reply, part->Text));
    return fits ? "" : "the server answers: " + Utf16Substring(reply, 0, 500);
  });
}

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

/// These wait for the player before the first scene after the title has opened.
bool IsShowingArrival() {
  const ScreenView view;
  const Array<std::string> shows = {"LoginCampaignBonusPresenter", "LoginBonusPresenter", "NewMemberAnimationModule",
                                    "NewReleaseAnimationModule", "NameInputPopup"};
  return shows.Any([&](const std::string& show) { return view.Find({.What = {show}}).Any(); });
}

/// The scenes that have tips in the sample content, which would cover them on a first visit.
void MarkTipsAsSeen() {
  const auto tips = Game::TipsSaveData::Instance();
  for (const char* scene : {"LiveModeSelect", "DeckEdit", "CardTop"}) {
    if (!tips->IsDisplayed(scene)) tips->SetDisplayed(scene);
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
        const auto scene = Pumice::SceneManager::CurrentScene();
        if (scene->GetType().Name() != "TitlePresenter" || IsShowingArrival()) return "";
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
        const bool isAtHome = Pumice::SceneManager::CurrentScene()->GetType().Name() == "HomePresenter";
        if (!Pumice::SceneManager::IsLoading() && (!isAtHome || Game::DeepLinkManager::Enabled())) return "";
        TapAny(driver, {{"閉じる", true}, {"OK", true}, {"LoginBonusPresenter/_nextButton"}, {"_skipButton"}});
        return "home did not finish opening";
      },
      60);
}

void Advance(Driver& driver, const Step& step) {
  const auto targets = Range(1, step.Count() - 1).Select([&](int index) { return step.At(index); });
  driver.WaitOut(
      [&]() -> std::string {
        if (Pumice::SceneManager::CurrentScene()->GetType().Name() == step.Text(0)) return "";
        TapAny(driver, targets);
        return step.Text(0) + " did not open";
      },
      120);
}

const StepDefinition advance("advance SCENE WHAT...", "taps the first of them that shows, until that scene is open",
                             &Advance);
const StepDefinition server("server COMMAND... [is=TEXT] [has=TEXT]",
                            "stop, start, restart or a control command (try help); can wait for a reply",
                            &CommandServer);
const StepDefinition title("title", "skips the logos and the opening movie",
                           [](Driver& driver, const Step&) { SkipOpening(driver); });
const StepDefinition open("open LINK", "follows an in-text link, such as scene:Home or popup:GenericPopup,1",
                          [](Driver& driver, const Step& step) {
                            driver.WaitForInput();
                            Game::CustomHrefCommand::Execute(step.Text(0));
                            driver.RunFrame();
                          });
const StepDefinition start("start [tips=1]",
                           "from the launch or the title into the game, agreeing and downloading on the way",
                           &LeaveTitle);
const StepDefinition login("login [tips=1]",
                           "the same, and on until home is ready, closing whatever it shows on arrival", &LogIn);

}  // namespace
}  // namespace Tools
