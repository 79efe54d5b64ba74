/*
 * Checks that links lead to declared destinations. CustomHrefCommand splits a link's text into a
 * target and parameters, and Route tells whether that target exists. One test tries the link forms
 * by hand, and the last one gathers links from the source tree's content and dev server folders
 * and looks up their targets.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "game/app/links/custom_href_command.h"
#include "game/app/links/route.h"
#include "game/app/links/routes/challenges.h"
#include "game/app/links/routes/events.h"
#include "game/app/links/routes/home.h"
#include "game/home/home_presenter.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

// A destination that code takes and that nothing declares would fail only when a player pressed its button.
TEST(Routes, EachIsDeclaredOnce) {
  for (const std::string& fault : Route::Faults()) ADD_FAILURE() << fault;
  // A floor on the count, because an empty route table would have no faults to report and would
  // pass the loop above.
  EXPECT_GT(Route::Targets().Count(), 40);
}

TEST(Routes, ScenesAreKnownByTheirLinkNameAndWhatDerivesFromThem) {
  // Type objects are compared by address, so SceneOf has to return the very object that TypeOf
  // gives.
  EXPECT_EQ(Route::SceneOf("scene:Home"), &TypeOf<HomePresenter>());
  EXPECT_TRUE(Routes::Home.IsOf(TypeOf<HomePresenter>()));
  EXPECT_FALSE(Routes::Home.IsOf(TypeOf<ModuleBase>()));
}

TEST(Routes, ALinkFindsItsTargetByTheNameItWrites) {
  // A scene or popup keeps its name in the target, and its parameters start after the first comma.
  // For info and adv the target is the prefix alone, so whatever follows the colon is parameters:
  // adv:1,5,confirm has three. An external link, or text without a colon, has an empty target and
  // counts as one parameter.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"scene:SingleMusicSelect,101_102,4,TRUE", "scene:SingleMusicSelect", 3},
      {"popup:GenericPopup,1", "popup:GenericPopup", 1},
      {"popup:SimplePopup", "popup:SimplePopup", 0},
      {"info:3", "info", 1},
      {"adv:1,5,confirm", "adv", 3},
      {"external:https://a.example/?a=[PlayerId]", "", 1},
      {"info", "", 1}};
  for (const auto& [text, target, parameters] : cases) {
    const auto command = CustomHrefCommand::Create(text);
    EXPECT_EQ(command.Target(), target) << text;
    EXPECT_EQ(command.Parameters().Count(), parameters) << text;
    if (!command.Target().empty()) EXPECT_TRUE(Route::Exists(command.Target())) << text;
  }
  // A class's name is no route: the link name is what a route declares.
  for (const char* text : {"scene:HomePresenter", "popup:ObtainableDiamondCheck", "popup:Button"}) {
    EXPECT_THROW(CustomHrefCommand::Execute(text), ArgumentError) << text;
  }
}

// The links in the sample content and in the dev server's texts, as the server would send them.
struct Link {
  std::string Text;
  std::string Where;
};

Array<Link> LinksInTheContent() {
  // The link must fill the whole quoted string: it starts right after one quote and runs to the
  // next, with no backslash between. The raw string needs its own delimiter because the pattern
  // itself contains a parenthesis followed by a quote.
  const std::regex quoted(R"re("((?:scene|popup|info|adv|external):[^"\\]*)")re");
  const std::regex inText(R"re(<link=([^>]+)>)re");
  Array<Link> links;
  const std::filesystem::path root(VELK_SOURCE_DIR);
  for (const char* folder : {"content", "devserver"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".json" && extension != ".cpp" && extension != ".h")) continue;
      std::ifstream file(entry.path());
      std::string line;
      // Files are searched line by line, so a link tag broken across two lines is not found.
      for (int number = 1; std::getline(file, line); ++number) {
        const std::string where = std::filesystem::relative(entry.path(), root).string() + ":" + std::to_string(number);
        for (const std::regex* pattern : {&quoted, &inText}) {
          for (std::sregex_iterator match(line.begin(), line.end(), *pattern), end; match != end; ++match) {
            // The capture is copied out here, since the match points into line, which the next
            // getline overwrites.
            links.Add({(*match)[1].str(), where});
          }
        }
      }
    }
  }
  return links;
}

TEST(Routes, EveryLinkInTheContentLeadsSomewhere) {
  const Array<Link> links = LinksInTheContent();
  for (const Link& link : links) {
    const std::string target = CustomHrefCommand::Create(link.Text).Target();
    EXPECT_TRUE(target.empty() || Route::Exists(target)) << link.Where << ": " << link.Text << " leads nowhere";
  }
  // Without this floor, a wrong folder or pattern that finds no links would let the loop pass
  // unnoticed.
  EXPECT_GT(links.Count(), 5);
}

}  // namespace
}  // namespace Game
