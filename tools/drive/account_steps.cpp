/*
 * Defines script steps that carry text across launches, sign the player in and check the addresses
 * that the game opens. The steps see what the game opened by reading the outbox, and answer it by
 * activating an incoming link. Those that wait pass WaitOut a function that returns what is still
 * missing, or an empty string once the step can go on. Files beside the device folder hold what
 * must survive a restart, since each launch is a new process. LoadPage and CheckPage fetch a page
 * over HTTP and turn whatever goes wrong into a StepFailure.
 */
#include <httplib.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/device/folders.h"
#include "engine/device/incoming_links.h"
#include "engine/device/outbox.h"
#include "engine/input/keyboard.h"
#include "engine/serialization/message_pack.h"
#include "game/app/links/web_utility.h"
#include "shared/objects/sns_deep_link_data.h"
#include "tools/drive/app.h"
#include "tools/drive/driver.h"
#include "tools/drive/pages.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

template <class E>
E EnumArgumentOf(const std::string& text) {
  // A word that names no value fails the step instead of falling back to a default; E() only tells
  // DescribeEnum which type to name.
  if (const auto value = ParseEnum<E>(text, true)) return *value;
  throw StepFailure(text + " is no " + DescribeEnum(E()).Name());
}

/// Beside the device folder, so that it outlasts a launch and a device's damage.
std::filesystem::path Remembered(const std::string& name) {
  return std::filesystem::path(Folders::Root()).parent_path() / ("remembered-" + name);
}

const StepDefinition remember("remember NAME TARGET", "keeps the text that it shows, across launches, for type-remembered",
                              [](Driver& driver, const Step& step) {
                                // Word 0 is the NAME, so the target's description starts at word
                                // 1.
                                const Target target = Target::Of(step, 1);
                                std::string text;
                                driver.WaitOut(
                                    [&]() -> std::string {
                                      // Each try takes a new view, so that it looks at the screen
                                      // as it is now and not as it was when the wait began.
                                      const ScreenView view;
                                      const auto found = view.Find(target);
                                      if (found.IsEmpty()) return target.Describe() + " is not on the screen";
                                      // If several elements match, the first one counts. An
                                      // element without text keeps the wait going, so an empty
                                      // text is never remembered.
                                      text = view.TextOf(*found.First());
                                      return text.empty() ? target.Describe() + " shows no text" : "";
                                    },
                                    TimeoutOf(step));
                                // Replaces whatever was kept under the same name before.
                                WriteFileAtomically(Remembered(step.Text(0)).string(), ToBytes(text));
                              });

const StepDefinition typeRemembered("type-remembered NAME", "types what remember kept into the field being edited",
                                    [](Driver& driver, const Step& step) {
                                      const auto path = Remembered(step.Text(0));
                                      // Checked before the wait, so that a wrong name fails at
                                      // once.
                                      if (!FileExists(path.string())) throw StepFailure("nothing is remembered as " + step.Text(0));
                                      driver.WaitOut([] { return Keyboard::Receiver() ? "" : "no text field is being edited"; }, 2);
                                      const auto field = Keyboard::Receiver();
                                      // Selects what the field already holds, so that the typed
                                      // text replaces it instead of being added to it.
                                      field->OnEditKey(EditKey::SelectAll, false);
                                      field->OnTextTyped(std::string(AsText(Bytes::From(ReadFile(path.string())))));
                                      // Gives the game a frame to take in the typing before the
                                      // next step looks at it.
                                      driver.RunFrame();
                                    });

/// The state of the sign-in page that the game opened last; empty when it has opened none.
std::string LastSignInState() {
  const auto opened = Outbox::Read("open").Where([](const Outbox::Fields& fields) {
    return Contains(fields.GetValueOrDefault("url"), "/pages/sign-in?");
  });
  // A sign-in address without a state also gives an empty string, which the sign-in step treats
  // like no page at all.
  return opened.IsEmpty() ? "" : Game::ParseQueryString(opened.Last()["url"]).GetValueOrDefault("state");
}

/// The player at the sign-in page that the game opened last, which the dev server serves. Each page is answered once.
const StepDefinition signIn(
    "sign-in USER", "signs in as USER on the sign-in page that the game opens next, and opens the link that it answers",
    [](Driver& driver, const Step& step) {
      // The state answered last is kept in a file, not in memory, so that a page answered before a
      // restart is not taken for a new one after it.
      const auto answered = Remembered("answered sign-in");
      const std::string last = FileExists(answered.string()) ? std::string(AsText(Bytes::From(ReadFile(answered.string())))) : "";
      std::string state;
      driver.WaitOut(
          [&]() -> std::string {
            state = LastSignInState();
            // If "a1" was answered last and the newest page still carries "a1", the wait goes on;
            // once the game opens a page with "b2", it ends.
            return !state.empty() && state != last ? "" : "the game has opened no new sign-in page";
          },
          TimeoutOf(step));
      // Noted before the link is opened, so that the page counts as answered even if the game does
      // not get through handling the link.
      WriteFileAtomically(answered.string(), ToBytes(state));
      IncomingLinks::Activate(AskServer(driver, "sign-in-answer " + state + " " + step.Text(0)));
      driver.RunFrame();
    });

/// A link that says what a sign-in page would, made by nobody's server: what anyone could open the game with.
const StepDefinition forgedSignIn(
    "forged-sign-in Apple|Twitter [status=N]", "opens a link that claims a sign-in was linked, without any page",
    [](Driver& driver, const Step& step) {
      const auto link = New<Shared::SNSDeepLinkData>();
      link->Target = EnumArgumentOf<Shared::TransferType>(step.Text(0));
      link->StatusCode = static_cast<int>(step.NumberOption("status", 0));
      // The packed bytes are binary, and plain Base64 could contain plus signs, slashes and equals
      // signs, which have a meaning of their own in an address; the URL form avoids that.
      IncomingLinks::Activate("velk://sns?sns=" + ToBase64Url(MessagePack::Serialize(link)));
      driver.RunFrame();
    });

/// An address as it reads once its escapes are undone.
std::string Unescaped(const std::string& address) {
  std::string text;
  for (size_t at = 0; at < address.size(); ++at) {
    // An escape needs two characters after the percent sign, so one cut short at the end is copied
    // as it stands. In "a%20b" the digits "20" give byte 32, a space, and the loop goes on at "b".
    // Bytes are undone one at a time, so a character of several bytes comes together again from
    // its several escapes.
    if (address[at] == '%' && at + 2 < address.size()) {
      text += static_cast<char>(std::stoi(address.substr(at + 1, 2), nullptr, 16));
      at += 2;
    } else {
      text += address[at];
    }
  }
  return text;
}

const StepDefinition opened("opened TEXT [page=TEXT]", "the address that the game handed to the system last reads TEXT, "
                            "unescaped and with its line breaks as \\n, somewhere; page= loads it, which must give a page "
                            "that holds that text", [](Driver& driver, const Step& step) {
  std::string last;
  std::string address;
  driver.WaitOut(
      [&]() -> std::string {
        const auto opened = Outbox::Read("open");
        address = opened.IsEmpty() ? "" : opened.Last()["url"];
        // Unescaping has to come first, as the line breaks are still written as %0D%0A before it.
        // The address itself stays escaped, because CheckPage loads it in that form.
        last = Replace(Unescaped(address), "\r\n", "\n");
        return Contains(last, step.Text(0)) ? "" : "the last address opened reads " + last;
      },
      TimeoutOf(step));
  if (const auto page = step.Option("page")) CheckPage(address, page->Text);
});

}  // namespace

std::string LoadPage(const std::string& address) {
  const std::size_t scheme = address.find("://");
  // Searching from three characters past the scheme's end skips its own two slashes, so this finds
  // the slash after the host and port. Everything before it goes to the client, and everything
  // from it on, query included, to the request.
  const std::size_t path = scheme == std::string::npos ? std::string::npos : address.find('/', scheme + 3);
  if (!address.starts_with("http://") || path == std::string::npos)
    throw StepFailure("the address is no page of the dev server: " + address);
  httplib::Client client(address.substr(0, path));
  // With redirects followed, the status and text checked below are those of the page finally
  // reached.
  client.set_follow_location(true);
  client.set_connection_timeout(std::chrono::seconds(5));
  const httplib::Result reply = client.Get(address.substr(path));
  // A result without a reply must be ruled out before its status is read.
  if (!reply) throw StepFailure("nothing answers at " + address);
  if (reply->status != 200) throw StepFailure(Format("{0} answers {1}: {2}", address, reply->status, reply->body));
  return reply->body;
}

// Compares with the body as it was sent, so markup and HTML escapes in the page count as part of
// its text.
void CheckPage(const std::string& address, const std::string& text) {
  if (!Contains(LoadPage(address), text)) throw StepFailure("the page at " + address + " does not hold " + text);
}

}  // namespace Tools
