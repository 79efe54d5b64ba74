#include <unistd.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>

#include "engine/app/application.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/folders.h"
#include "engine/device/incoming_links.h"
#include "game/app/startup/global_initializer.h"
#include "pumice/config.h"

using namespace Game;

namespace {

int Run(int argumentCount, char** arguments) {
  std::string link, settings, device;
  CLI::App app("Velk Tessolar");
  app.add_option("link", link, "A link to open; a client that is already running takes it");
  app.add_option("--settings", settings, "The file with the keys and the server's address");
  app.add_option("--device", device, "The folder that holds saved data and downloads; each client needs its own");
  CLI11_PARSE(app, argumentCount, arguments);
  if (!settings.empty()) Config::SetSourcePath(settings);
  if (!device.empty()) Folders::SetRoot(device);

  if (!link.empty() && IncomingLinks::ForwardToRunningClient(link)) return EXIT_SUCCESS;
  // A device folder that cannot be written to, such as a file given for it, is said in a line before the game starts,
  // where the title logged the first failed write with its whole stack and then waited for ever.
  std::error_code unusable;
  std::filesystem::create_directories(Folders::Root(), unusable);
  if (!unusable && access(Folders::Root().c_str(), W_OK) != 0) unusable.assign(errno, std::generic_category());
  if (unusable) {
    throw IoError("The device folder " + Folders::Root() + " cannot hold the game's data: " + unusable.message());
  }
  IncomingLinks::Listen(link);

  // A player at a terminal hears of what the game does without, such as sound, and of what has failed.
  Log::SetLevel(LogLevel::Warning);
  std::signal(SIGPIPE, SIG_IGN);
  Application::OpenWindow("Velk Tessolar");
  // A sign-in page in the browser answers with a link, which the desktop hands to this client.
  if (Device::HasDesktop()) {
    IncomingLinks::RegisterScheme("velk", {"--settings", std::filesystem::absolute(Config::SourcePath()).string(),
                                           "--device", std::filesystem::absolute(Folders::Root()).string()});
  }
  GlobalInitializer::StartGame();
  Application::Run();
  // Whatever is saved is on the disk by now, and flows that still wait must not wake amid static destructors.
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace

int main(int argumentCount, char** arguments) {
  try {
    return Run(argumentCount, arguments);
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
    std::_Exit(EXIT_FAILURE);
  }
}
