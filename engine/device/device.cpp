/*
 * Carries out the phone's services through SDL and the desktop's own programs. `HasDesktop`
 * chooses for the clipboard and for links between the real desktop and effects that stay in the
 * process. Links, shares and vibrations also leave a record in the `Outbox`. The private clipboard
 * and the count of guards are plain globals without a lock.
 */
#include "engine/device/device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/folders.h"
#include "engine/device/outbox.h"
#include "engine/device/toast_view.h"
#include "engine/device/uri.h"

namespace Engine {
namespace {

std::string privateClipboard;
int keepAwakeCount = 0;

// The address is an argument of its own and passes through no shell. True means that the opener
// was started, not that it could open the address.
bool StartOpener(std::string url) {
  std::string program = "xdg-open";
  char* const arguments[] = {program.data(), url.data(), nullptr};
  pid_t process = 0;
  if (posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
  // Waiting for the child keeps it from staying behind as a zombie; a detached thread does it so
  // that the caller is not held up.
  std::thread([process] { waitpid(process, nullptr, 0); }).detach();
  return true;
}

}  // namespace

bool Device::HasDesktop() {
  // Null until SDL's video is initialised, which counts as no desktop.
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

std::string Device::UniqueIdentifier() {
  constexpr int IdentifierSize = 16;
  const std::string path = Folders::Root() + "/device_id";
  // A damaged one is replaced: the account goes by its login, not by the device.
  ClearWayForFile(path);
  if (!FileExists(path) || ReadFile(path).size() != IdentifierSize) {
    // Not the game's own source: two clients that run with one seed are still two phones.
    std::random_device entropy;
    WriteFileAtomically(path, Bytes::Generate(IdentifierSize, [&](int) { return static_cast<uint8_t>(entropy()); }));
  }
  // Read back even when just written, so the first call answers from the same file as later ones.
  // Its 16 bytes give 32 digits.
  return ToLower(ToHex(Bytes::From(ReadFile(path))));
}

std::string Device::Model() {
  utsname system{};
  uname(&system);
  return std::string(system.sysname) + " " + system.machine;
}

std::string Device::Clipboard() {
  if (!HasDesktop()) return privateClipboard;
  // SDL allocates this text, and it has to be released with `SDL_free`.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Device::SetClipboard(const std::string& text) {
  if (HasDesktop()) {
    SDL_SetClipboardText(text.c_str());
  } else {
    privateClipboard = text;
  }
}

bool Device::OpenUrl(const std::string& url) {
  const auto uri = Uri::TryParse(url);
  if (!uri || (uri->Scheme != "http" && uri->Scheme != "https" && uri->Scheme != "mailto")) {
    Log::Warning("Refused to open an address that is not http, https or mailto.");
    return false;
  }
  // Recorded before the opener is tried, so an address that no program takes is still in the
  // record. Without a desktop the record is the whole effect, and counts as success.
  Outbox::Record("open", {{"url", url}});
  if (!HasDesktop() || StartOpener(url)) return true;
  ShowToast("リンクを開けるアプリがありません");
  return false;
}

void Device::ShowToast(const std::string& text) { ToastView::Show(text); }

Disposable Device::KeepAwake() {
  // Only the first guard turns the screen saver off and only the last turns it on again: with two
  // guards the count goes 1, 2, 1, 0.
  if (keepAwakeCount++ == 0) SDL_DisableScreenSaver();
  return Disposable([] {
    if (--keepAwakeCount == 0) SDL_EnableScreenSaver();
  });
}

bool Device::IsKeptAwake() { return keepAwakeCount > 0; }

void Device::Share(const std::string& text, const std::string& picturePath) {
  std::string copy;
  if (!picturePath.empty()) {
    const std::string extension = std::filesystem::path(picturePath).extension();
    // The number comes from the shares recorded so far, so it must be taken before this one is
    // recorded. After four shares the next picture gets 5; shares without a picture count too.
    copy = Format("{0}/shared/{1:D4}{2}", Folders::Root(), Outbox::Read("share").Count() + 1, extension);
    WriteFileAtomically(copy, ReadFile(picturePath));
  }
  Outbox::Record("share", {{"text", text}, {"picture", copy}});
  SetClipboard(text);
  ShowToast(copy.empty() ? "シェアする文章をコピーしました" : "シェアする文章をコピーし、画像を保存しました");
}

void Device::Vibrate() { Outbox::Record("vibration", {}); }

}  // namespace Engine
