#include <gmock/gmock.h>

#include <fstream>
#include <map>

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

}  // namespace
}  // namespace Content
