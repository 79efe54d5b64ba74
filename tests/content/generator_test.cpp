/*
 * Feeds the content generator small source trees and checks what it publishes, reports or refuses.
 * A test writes sources below a temporary root, reads them into a catalog, and then either
 * publishes it, makes single assets from it or adds the master files, whose faults come back as a
 * list of texts. Sources, cache and output share that root, so removing it after a test clears all
 * three.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "content/generator/asset_cache.h"
#include "content/generator/catalog.h"
#include "content/generator/files.h"
#include "content/generator/master_files.h"
#include "content/generator/publisher.h"
#include "content/generator/source_files.h"
#include "engine/core/date_time.h"
#include "engine/render/bitmap.h"
#include "engine/serialization/message_pack.h"
#include "game/masters/items/stock_master.h"

namespace Content {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using testing::ElementsAre;
using testing::HasSubstr;

class Generator : public testing::Test {
 protected:
  // The root is named after the process, so the tests of one run share it; without this removal
  // one test's sources and cached assets would reach the next.
  void TearDown() override { fs::remove_all(Root); }

  void Source(const std::string& path, std::string_view text) { WriteFile(Root / "sources" / path, ToBytes(text)); }

  // Rows go in before the asset recipes, which refer to them by table.
  Catalog Read() {
    Catalog catalog(Root / "sources");
    AddRowFiles(catalog);
    AddAssetFiles(catalog);
    return catalog;
  }

  Json Manifest() { return Json::parse(ReadText(Root / "out/manifest.json")); }

  // Must stay declared before Cache, whose initializer uses it.
  const fs::path Root = fs::temp_directory_path() / ("velk_content_" + std::to_string(getpid()));
  const AssetCache Cache{Root / "cache"};
};

TEST_F(Generator, RemakesAndRevisesOnlyWhatChanged) {
  std::atomic<int> made = 0;
  // The catalog is new on each call; what lasts from one call to the next is the cache and the
  // output folder.
  const auto publish = [&](const std::map<std::string, std::string>& files) {
    Catalog catalog(Root);
    for (const auto& file : files) {
      // The recipe captures its file by value because it runs after this loop, inside Publish. Its
      // cache key comes from the text alone, not from the path.
      catalog.Add(file.first, Inputs().Text(file.second), [&made, file] { return ++made, ToBytes(file.second); });
    }
    return Publish(catalog, Cache, Root / "out", 3).Revision;
  };

  const int first = publish({{"a", "1"}, {"b/c", "2"}, {"same", "2"}});
  // Three files but two different texts: "b/c" and "same" share one made asset.
  EXPECT_EQ(made, 2);
  EXPECT_EQ(publish({{"a", "1"}, {"b/c", "2"}, {"same", "2"}}), first);

  const int second = publish({{"a", "1"}, {"b/c", "three"}});
  // Two from the first call, none from the repeated one and one for "three"; "a" is taken from the
  // cache and keeps its first revision.
  EXPECT_EQ(made, 3);
  EXPECT_GT(second, first);
  EXPECT_EQ(Manifest()["files"]["a"]["revision"], first);
  EXPECT_EQ(Manifest()["files"]["b/c"]["revision"], second);
  EXPECT_EQ(Manifest()["files"]["b/c"]["size"], 5);
  EXPECT_EQ(ReadText(Root / "out/download/b/c"), "three");
  // A file that has left the catalog is also removed from the output.
  EXPECT_FALSE(fs::exists(Root / "out/download/same"));
}

TEST_F(Generator, AFailedRecipeNamesItsAssetAndPublishesNothing) {
  Catalog catalog(Root);
  // The unfinished picture is accepted here; it fails when Publish runs its recipe, before a
  // manifest is written.
  catalog.AddPicture("broken.png", "<svg");
  EXPECT_THAT([&] { Publish(catalog, Cache, Root / "out", 2); },
              testing::ThrowsMessage<ContentError>(HasSubstr("broken.png")));
  EXPECT_FALSE(fs::exists(Root / "out/manifest.json"));
  EXPECT_THROW(catalog.AddPicture("broken.png", ""), ContentError);
}

// The second recipe has no template, so it makes nothing and only states which files the table
// needs: 03.png and 04.png. The first recipe makes a picture just for the row whose Exp is 1, so
// 03.png is reported. The & in the name must be escaped on its way into the SVG, or the picture
// would not parse.
TEST_F(Generator, FillsTemplatesFromRowsAndReportsWhatNothingMakes) {
  Source("a/a.rows.json",
         R"({"StockMaster": {"defaults": {"Name": "A&B"}, "rows": [{"Id": 3}, {"Id": 4, "Exp": 1}]}})");
  Source("a/icon.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="{{Id}}" height="1"><title>{{Name}}</title>
                          <rect width="9" height="9" fill="#FF8000" fill-opacity=".5"/></svg>)");
  Source("a/a.assets.json",
         R"([{"table": "StockMaster", "where": {"Exp": 1}, "template": "icon.svg", "path": "{{Id:D2}}.png"},
                                {"table": "StockMaster", "path": "{{Id:D2}}.png"}])");
  Source("b/builtin/terms/text.txt", "terms");
  const Catalog catalog = Read();

  EXPECT_THAT(catalog.MissingAssets(), ElementsAre(HasSubstr("03.png")));
  EXPECT_EQ(catalog.AssetsOf(Delivery::BuiltIn).at("terms/text.txt").Make(), ToBytes("terms"));
  const auto icon = Engine::Bitmap::Decode(catalog.AssetsOf(Delivery::Download).at("04.png").Make());
  EXPECT_EQ(icon.Width(), 4);
  // An opacity of .5 is 127.5 of 255, rounded up to 128.
  EXPECT_EQ(icon.Pixel(0, 0), (Engine::Color32{255, 128, 0, 128}));
}

TEST_F(Generator, RejectsRowsThatTheClientCouldNotUse) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"StokMaster": [{"Id": 1}]})", "StokMaster"},
      {R"({"StockMaster": [{"Id": 1, "Nmae": "x"}]})", "Nmae"},
      {R"({"StockMaster": [{"Id": 1}, {"Id": 1}]})", "StockMaster"},
      {R"({"StockMaster": [{"Id": 1, "ViewCategoryPrimaryKey": 9}]})", "StockViewCategoryMaster 9"},
      {R"({"EpisodeMaster": [{"Id": 1, "ConditionsPrimaryKey": [1, 2]}], "ConditionMaster": [{"Id": 1}]})",
       "ConditionMaster 2"}};
  // Each case overwrites the same file, so no fault carries over, and exactly one fault must be
  // reported. In the last case condition 1 exists and only 2 is named.
  for (const auto& [rows, fault] : cases) {
    Source("a/a.rows.json", rows);
    Catalog catalog = Read();
    EXPECT_THAT(AddMasterFiles(catalog, system_clock::now()), ElementsAre(HasSubstr(fault)));
  }
}

TEST_F(Generator, CountsDatesFromTodayInJapan) {
  Source("a/a.rows.json", R"({"StockMaster": [{"Id": 1, "StartDate": "today-2 15:00"}]})");
  Catalog catalog = Read();
  // 16:00 UTC on 28 February is 01:00 on 1 March in Japan, so today-2 is 27 February; counted from
  // the UTC date it would be the 26th.
  ASSERT_THAT(AddMasterFiles(catalog, sys_days(2030y / February / 28) + 16h), ElementsAre());

  const Bytes file = catalog.AssetsOf(Delivery::Download).at("Master/StockMaster.msgpack").Make();
  const auto rows = Engine::MessagePack::Deserialize<Engine::Map<int, Engine::Ref<Game::StockMaster>>>(file);
  EXPECT_EQ(rows[1]->StartDate, Engine::DateTime::Parse("2030-02-27 15:00:00"));
  // The row gives no end date, so this is the default.
  EXPECT_EQ(rows[1]->EndDate, Engine::DateTime::Parse("2099-12-31 23:59:59"));
}

}  // namespace
}  // namespace Content
