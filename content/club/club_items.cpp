#include <cmath>

#include <fmt/format.h>

#include "content/generator/catalog.h"
#include "content/generator/placeholders.h"
#include "game/masters/items/stock_master.h"

namespace Content {
namespace {

constexpr int BasicCategory = 1;
constexpr int UnitCategory = 2;
constexpr int BasicDetailId = 1;
/// Levels past it also take neon parts, and ask for more than stocks.
constexpr int PlainLevels = 5;
constexpr int NeonPartsId = 2601;
constexpr int AttributeCount = 5;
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

/// What an item of a unit's series raises, by its spot: each kind of target is on some spot, so that every set has all
/// of them. Parameters are counted from 0 (heart); the sets raise technique and physical.
struct Target {
  const char* Type;
  int Id;
  float PerLevel;
  int Levels;
};

Target TargetOf(int spot, int unit) {
  const int attribute = (unit - 1) % AttributeCount + 1;
  const int parameter = unit % 2 + 1;
  switch (spot) {
    case 11: return {"Unit", unit, 0.5f, 10};
    case 12: return {"Attribute", attribute, 0.4f, 10};
    case 21: return {"Character", unit * 10 + 1, 1.0f, 10};
    case 22: return {"Parameter", parameter, 0.6f, 5};
    case 31: return {"Unit", unit, 0.3f, 5};
    case 32: return {"Parameter", 3 - parameter, 0.4f, 5};
    case 41: return {"All", 0, 0.2f, 10};
    default: return {"Attribute", attribute % AttributeCount + 1, 0.3f, 5};
  }
}

/// The levels of one item of a unit's set. Up to the fifth, coins alone buy them; the later ones take neon parts too
/// and are held back: the sixth by the player's level, the eighth by the set's floor at its fifth level, the tenth by
/// the unit's level.
void AddLevels(Catalog& catalog, const Json& item) {
  const int id = item["id"];
  const int unit = item["unit"];
  const Target target = TargetOf(item["spot"], unit);
  const int floorId = 11 * 100 + item["series"].get<int>();
  for (int level = 1; level <= target.Levels; ++level) {
    Json row = {{"Id", id},
                {"Level", level},
                {"TargetType", target.Type},
                {"TargetId", target.Id},
                // In whole hundredths, so that the percentage reads as written: 1.8, not 1.8000001.
                {"EffectValue", std::round(target.PerLevel * static_cast<float>(level + 1) * 100) / 100},
                {"RequiredStockId1", Game::StockMaster::CoinId},
                {"RequiredAmount1", level <= PlainLevels ? 2000 * level * level : 20000 * level}};
    if (level > PlainLevels) {
      row["RequiredStockId2"] = NeonPartsId;
      row["RequiredAmount2"] = 4 * (level - PlainLevels);
    }
    Json conditions = Json::array();
    const auto condition = [&](int conditionId, const char* category, Json value) {
      catalog.AddRow("ConditionMaster", {{"Id", conditionId}, {"Category", category}, {"Value", value}});
      conditions.push_back(conditionId);
    };
    const int conditionId = id * 100 + level * 3;
    if (level > PlainLevels) condition(conditionId, "UserLevel", {5 + level});
    if (level >= 8 && id != floorId) condition(conditionId + 1, "ClubItem", {floorId, PlainLevels});
    if (level == 10) condition(conditionId + 2, "UnitLevel", {unit, 5});
    if (!conditions.empty()) row["ConditionsPrimaryKey"] = conditions;
    catalog.AddRow("ClubItemDetailMaster", row);
  }
}

}  // namespace

CONTENT_MAKER(ClubItemRows, Stage::Rows) {
  for (const Json& item : ReadItems(catalog)) {
    catalog.AddRow("ClubItemMaster", {{"Id", item["id"]},
                                      {"GroupId", item["series"]},
                                      // The basic set shares its levels; every other item has its own.
                                      {"DetailId", item["unit"] == 0 ? BasicDetailId : item["id"].get<int>()},
                                      {"SpotPrimaryKey", item["spot"]},
                                      {"CategoryPrimaryKey", item["unit"] == 0 ? BasicCategory : UnitCategory},
                                      {"Name", item["title"].get<std::string>() + item["noun"].get<std::string>()},
                                      {"Description", item["description"]},
                                      {"SearchWords", item["words"]}});
  }
  for (const Json& item : ReadItems(catalog)) {
    if (item["unit"] == 0) continue;
    AddLevels(catalog, item);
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
