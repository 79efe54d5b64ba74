#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "content/generator/catalog.h"

namespace Content {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// The towers' and the tour's banners write their title left of the member who points at it: at the template's size
/// even the longest title ends before her arm, which reaches left to about x 900 of the banner's 1280.
TEST(ChallengeBanners, EveryTitleEndsBeforeTheMember) {
  const std::string banner = ReadFile(VELK_SOURCE_DIR "/content/town_map/challenge_banner.svg");
  std::smatch text;
  ASSERT_TRUE(std::regex_search(banner, text, std::regex(R"re(<text x="(\d+)"[^>]* font-size="(\d+)")re")));
  const int left = std::stoi(text[1]), size = std::stoi(text[2]);

  const Json recipes =
      Json::parse(ReadFile(VELK_SOURCE_DIR "/content/town_map/challenges.assets.json"), nullptr, true, true);
  int titles = 0;
  for (const Json& recipe : recipes) {
    const std::string title = recipe.at("values").at("title");
    int characters = 0;
    for (unsigned char c : title) characters += (c & 0xC0) != 0x80;
    EXPECT_LE(left + characters * size, 900) << title;
    ++titles;
  }
  EXPECT_GE(titles, 3);
}

}  // namespace
}  // namespace Content
