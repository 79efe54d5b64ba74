/*
 * Checks what the game handed to the share sheet, and follows a shared link back into the app.
 * Everything is read from the outbox under a device's folder, so `by=` can point a step at another
 * player's shares. `LastShare` waits for a share to exist and `LinkIn` cuts the address out of a
 * text; `follow-shared` chains the two, and `shared` uses each for one of its options.
 */
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/device/folders.h"
#include "engine/device/incoming_links.h"
#include "engine/device/outbox.h"
#include "tools/drive/driver.h"
#include "tools/drive/pages.h"
#include "tools/drive/runner.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

/// The device folder of the player that a step names with `by=`, beside this player's own; this player's without it.
std::string SharerRoot(const Step& step) {
  const auto by = step.Option("by");
  if (!by) return Folders::Root();
  const auto beside = std::filesystem::path(Folders::Root()).parent_path();
  return (beside / DeviceFolderName(by->Text)).string();
}

/// What the share sheet was last handed, once it has been handed anything.
Outbox::Fields LastShare(Driver& driver, const Step& step) {
  Outbox::Fields last;
  const std::string root = SharerRoot(step);
  driver.WaitOut(
      [&]() -> std::string {
        const auto shares = Outbox::Read("share", root);
        if (shares.IsEmpty()) return "nothing has been shared";
        last = shares.Last();
        return "";
      },
      TimeoutOf(step));
  return last;
}

/// The address in a shared text, which starts it or follows a space or a line break.
std::string LinkIn(const std::string& text) {
  // `npos` is the largest value, so the smaller of the two is the first address present: 4 and
  // `npos` give 4. It is `npos` only when both are missing.
  const auto start = std::min(text.find("https://"), text.find("http://"));
  if (start == std::string::npos) throw StepFailure("the text last shared holds no link: " + text);
  // With no space or line break after it, the address runs to the end of the text.
  const auto end = text.find_first_of(" \n", start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

const StepDefinition shared("shared TEXT [picture=NAME] [page=TEXT]",
                            "the text last shared holds TEXT; picture= checks that a PNG went with it and copies it to "
                            "the shot folder as NAME.png; page= that its link loads a page that holds that text",
                            [](Driver& driver, const Step& step) {
  // Kept outside the wait, so that `page=` follows the very text that matched.
  std::string text;
  driver.WaitOut(
      [&]() -> std::string {
        const auto shares = Outbox::Read("share");
        text = shares.IsEmpty() ? "" : shares.Last()["text"];
        // Only the last share counts; the same text in an earlier one does not pass.
        return Contains(text, step.Text(0)) ? "" : "the text last shared reads: " + text;
      },
      TimeoutOf(step));
  if (const auto page = step.Option("page")) CheckPage(LinkIn(text), page->Text);
  const auto name = step.Option("picture");
  if (!name) return;
  // The usage names no `by=`, which `StepDefinition::Check` therefore refuses, so this reads the
  // player's own shares.
  const std::string picture = LastShare(driver, step)["picture"];
  if (picture.empty()) throw StepFailure("no picture went with the share");
  const auto bytes = ReadFile(picture);
  static constexpr uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The length is tested first, as `std::equal` would read past the end of a file shorter than the
  // 8 signature bytes.
  if (bytes.size() < sizeof(Signature) || !std::equal(std::begin(Signature), std::end(Signature), bytes.begin()))
    throw StepFailure("the picture shared is no PNG: " + picture);
  // The shot folder is made by the first shot, which may come later.
  const auto copy = driver.OutputPath(name->Text, ".png");
  std::filesystem::create_directories(copy.parent_path());
  // Without `overwrite_existing`, a second copy under the same name would fail.
  std::filesystem::copy_file(picture, copy, std::filesystem::copy_options::overwrite_existing);
});

const StepDefinition shares("shares COUNT [by=PLAYER]",
                            "the share sheet has been handed COUNT things in all since the device was new, such as "
                            "none after a share that the player walked away from; by= another player's",
                            [](Driver& driver, const Step& step) {
  // Settled before the wait, so that `-1` or a word fails at once.
  const auto count = TryParseInt(step.Text(0));
  if (!count || *count < 0) throw StepFailure("shares takes a count: " + step.Text(0));
  const std::string root = SharerRoot(step);
  driver.WaitOut(
      [&]() -> std::string {
        // The number must match exactly: with 3 handed over, `shares 2` does not pass.
        const int handed = Outbox::Read("share", root).Count();
        return handed == *count ? "" : Format("the share sheet has been handed {0}", handed);
      },
      TimeoutOf(step));
});

const StepDefinition followShared("follow-shared [by=PLAYER]",
                                  "opens the link in the text last shared, as a friend who got it would; by= another "
                                  "player's share",
                                  [](Driver& driver, const Step& step) {
  // `LastShare` waits for a share, and `LinkIn` throws if its text holds no address, before
  // anything is opened.
  IncomingLinks::Activate(LinkIn(LastShare(driver, step)["text"]));
  driver.RunFrame();
});

}  // namespace
}  // namespace Tools
