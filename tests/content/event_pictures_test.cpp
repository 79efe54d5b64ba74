#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "content/generator/catalog.h"
#include "content/generator/source_files.h"

namespace Content {
namespace {

/// Counts the characters of a UTF-8 text.
int Length(const std::string& text) {
  int count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

std::string FirstCharacter(const std::string& text) {
  size_t end = 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return text.substr(0, end);
}

/// One column of the sample events, by event id.
std::map<int, std::string> EventColumn(const std::string& column) {
  Catalog catalog(VELK_SOURCE_DIR "/content");
  AddRowFiles(catalog);
  std::map<int, std::string> values;
  for (const Json& row : catalog.Rows("EventMaster")) values[row.at("Id").get<int>()] = row.at(column);
  return values;
}

/// The pictures that the events' schedule makes from one template, one entry each.
Json EventPictures(const std::string& templatePath) {
  std::ifstream file(VELK_SOURCE_DIR "/content/events/schedule.assets.json");
  for (const Json& recipe : Json::parse(file, nullptr, true, true)) {
    if (recipe.value("template", "") == templatePath) return recipe.at("each");
  }
  return Json::array();
}

/// Each event's title logo writes the event's name on two lines left of its two members: the name is broken between
/// words (after a ・ where it has one, and never before a character that cannot begin a line), and each line ends
/// before the first member stands.
TEST(EventLogos, BreakTheNameBetweenWordsAndKeepClearOfTheMembers) {
  std::map<int, std::string> names = EventColumn("Name");
  int logos = 0;
  for (const Json& logo : EventPictures("../home/teaser_logo.svg")) {
    const int id = logo.at("id");
    SCOPED_TRACE(id);
    const std::string line1 = logo.at("line1"), line2 = logo.at("line2");
    ASSERT_TRUE(names.count(id));
    EXPECT_EQ(line1 + line2, names[id]);
    if (names[id].find("・") != std::string::npos) EXPECT_THAT(line1, testing::EndsWith("・"));
    EXPECT_THAT(
        (std::vector<std::string>{"ー", "・", "ッ", "ャ", "ュ", "ョ", "ァ", "ィ", "ゥ", "ェ", "ォ", "、", "。", "！"}),
        testing::Not(testing::Contains(FirstCharacter(line2))));
    // The text starts at x 52 (the second line at 66) and the first member's arm reaches left to about x 530.
    const int size = logo.at("size");
    EXPECT_LE(52 + Length(line1) * size, 530) << line1;
    EXPECT_LE(66 + Length(line2) * size, 530) << line2;
    ++logos;
  }
  EXPECT_GE(logos, 7);
}

/// The first page of an event's how-to-play explains what its own kind of event plays: no two kinds of event share it.
TEST(EventTips, EachKindOfEventExplainsItsOwnPlayOnItsFirstPage) {
  std::map<int, std::string> types = EventColumn("Type");
  std::map<std::string, std::string> typeOfFirstPage;
  for (const Json& page : EventPictures("../tips/tip.svg")) {
    if (page.at("page") != "00") continue;
    const int id = page.at("id");
    ASSERT_TRUE(types.count(id)) << id;
    const std::string text = page.at("heading").get<std::string>() + page.at("lines").dump();
    const auto kept = typeOfFirstPage.emplace(text, types[id]).first;
    EXPECT_EQ(kept->second, types[id]) << "event " << id << " explains itself as a " << kept->second << " does";
  }
  EXPECT_GE(typeOfFirstPage.size(), 7u);
}

/// The luminance of a colour written #RRGGBB, as contrast between colours is measured.
double LuminanceOf(const std::string& hex) {
  double luminance = 0;
  const double weights[] = {0.2126, 0.7152, 0.0722};
  for (int i = 0; i < 3; ++i) {
    const double channel = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
    luminance += weights[i] * (channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4));
  }
  return luminance;
}

/// The raid result writes each boss's name in its own ink inside a dark edge: every name stands out from that edge
/// as a text does from its ground.
TEST(RaidBossNames, StandOutFromTheEdgeAroundTheirLetters) {
  std::ifstream svg(VELK_SOURCE_DIR "/content/events/raid/raid_boss_name.svg");
  std::stringstream read;
  read << svg.rdbuf();
  const std::string letters = read.str();
  std::smatch edge;
  ASSERT_TRUE(std::regex_search(letters, edge, std::regex(R"re(stroke="(#[0-9A-Fa-f]{6})")re")));
  std::ifstream file(VELK_SOURCE_DIR "/content/events/raid/raid.assets.json");
  int names = 0;
  for (const Json& recipe : Json::parse(file, nullptr, true, true)) {
    if (recipe.value("template", "") != "raid_boss_name.svg") continue;
    for (const Json& boss : recipe.at("each")) {
      SCOPED_TRACE(boss.at("name").get<std::string>());
      const double ink = LuminanceOf(boss.at("ink")), ground = LuminanceOf(edge[1]);
      EXPECT_GE((std::max(ink, ground) + 0.05) / (std::min(ink, ground) + 0.05), 4.5) << boss.at("ink");
      ++names;
    }
  }
  EXPECT_GE(names, 6);
}

}  // namespace
}  // namespace Content
