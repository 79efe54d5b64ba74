#include <gmock/gmock.h>

#include "content/generator/catalog.h"
#include "content/generator/source_files.h"
#include "game/masters/items/stock_master.h"

namespace Content {
namespace {

std::string StockName(const Catalog& catalog, int id) {
  for (const Json& row : catalog.Rows("StockMaster")) {
    if (row.at("Id").get<int>() == id) return row.at("Name").get<std::string>();
  }
  return "";
}

/// The help on converted rewards names what a member drawn again really brings: the gacha's shells, and the stacking
/// that the server keeps for it.
TEST(Help, TheConversionHelpNamesWhatADuplicateBecomes) {
  Catalog catalog(VELK_SOURCE_DIR "/content");
  AddRowFiles(catalog);
  const std::string shell = StockName(catalog, Game::StockMaster::SoundShellId);
  ASSERT_FALSE(shell.empty());
  std::string help;
  for (const Json& row : catalog.Rows("HelpMaster")) {
    if (row.at("Title").get<std::string>() == "アイテム変換について") help = row.at("Content").get<std::string>();
  }
  ASSERT_FALSE(help.empty());
  EXPECT_THAT(help, testing::HasSubstr(shell));
  EXPECT_THAT(help, testing::HasSubstr("特訓パス"));
  EXPECT_THAT(help, testing::Not(testing::HasSubstr("メモリ")));
}

}  // namespace
}  // namespace Content
