#include <fmt/format.h>

#include "content/generator/catalog.h"
#include "content/generator/placeholders.h"
#include "game/masters/items/stock_master.h"

namespace Content {
namespace {

constexpr int BasicCategory = 1;
constexpr int UnitCategory = 2;
/// The last level brings the second variant of an item's effect.
constexpr int UnitItemLevels = 5;
constexpr int IconSize = 160;
constexpr int PictureSize = 512;

/// The values of each item's series and kind, with its "id".
std::vector<Json> ReadItems(const Catalog& catalog) {
  const Json source = catalog.ReadJson("club/series.json");
  std::vector<Json> items;
  for (const Json& series : source["series"]) {
    for (Json item : source["kinds"]) {
      item.update(series);
      item["id"] = item["spot"].get<int>() * 100 + item["series"].get<int>();
      items.push_back(item);
    }
  }
  return items;
}

std::string Fill(const Catalog& catalog, const std::string& source, const Json& values) {
  return FillPlaceholders(catalog.ReadSource("club/" + source), values, Escape::Xml);
}

void AddObject(Catalog& catalog, const std::string& bundle, const std::string& name, Json item) {
  const std::string art = name + "_art." + (item.value("art", "") == "room" ? "jpg" : "png");
  if (item.contains("art")) {
    const std::string source = fmt::format("items/{}.svg", item["art"].get<std::string>());
    catalog.AddToBundle(bundle, art, catalog.Picture(art, Fill(catalog, source, item)));
  }
  item["art"] = art;
  const std::string source = fmt::format("items/{}.xml", item["object"].get<std::string>());
  catalog.AddToBundle(bundle, name + ".xml", Recipe::Of(ToBytes(Fill(catalog, source, item))));
}

}  // namespace

CONTENT_MAKER(ClubItemRows, Stage::Rows) {
  for (const Json& item : ReadItems(catalog)) {
    catalog.AddRow("ClubItemMaster", {{"Id", item["id"]},
                                      {"GroupId", item["series"]},
                                      {"DetailId", item["series"]},
                                      {"SpotPrimaryKey", item["spot"]},
                                      {"CategoryPrimaryKey", item["unit"] == 0 ? BasicCategory : UnitCategory},
                                      {"Name", item["title"].get<std::string>() + item["noun"].get<std::string>()},
                                      {"Description", item["description"]}});
  }
  const Json source = catalog.ReadJson("club/series.json");
  for (const Json& series : source["series"]) {
    if (series["unit"] == 0) continue;
    for (int level = 1; level <= UnitItemLevels; ++level) {
      catalog.AddRow("ClubItemDetailMaster", {{"Id", series["series"]},
                                              {"Level", level},
                                              {"TargetType", "Unit"},
                                              {"TargetId", series["unit"]},
                                              {"EffectValue", 0.5 * (level + 1)},
                                              {"RequiredStockId1", Game::StockMaster::CoinId},
                                              {"RequiredAmount1", 3000 * level * level}});
    }
  }
}

CONTENT_MAKER(ClubItemAssets, Stage::Assets) {
  std::vector<Json> items = ReadItems(catalog);
  for (Json& item : items) {
    const int id = item["id"];
    const std::string name = fmt::format("clubitem_{:06}", id);
    item["size"] = IconSize;
    catalog.AddPicture(fmt::format("ondemand/clubitem/clubitem_icon_{:06}.png", id), Fill(catalog, "icon.svg", item));
    item["size"] = PictureSize;
    const std::string picture = item.contains("picture") ? "items/" + item["picture"].get<std::string>() : "icon";
    catalog.AddPicture("ondemand/clubitem/" + name + ".png", Fill(catalog, picture + ".svg", item));
    if (item.contains("object")) AddObject(catalog, "ondemand_" + name, name, item);
  }

  // The room that shows when no background is placed: the first one, unlit.
  Json bare = items.front();
  bare.update({{"main", "#4A4F8C"}, {"sub", "#5A62A8"}, {"wall", "#14163A"}});
  AddObject(catalog, "clubitem_shared", "clubitem_default_stage", bare);
}

}  // namespace Content
