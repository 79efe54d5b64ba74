#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "content/generator/catalog.h"
#include "content/generator/source_files.h"
#include "engine/scene/xml.h"

namespace Content {
namespace {

/// Every fifth level of an item opens one more variant of its effect, counted from the plain one; each needs a child of
/// its own in the item's stage object, or choosing it leaves the item without an effect.
TEST(ClubItems, EachStageObjectHasAVariantForEveryOneThatItsLevelsOpen) {
  Catalog catalog(VELK_SOURCE_DIR "/content");
  AddRowFiles(catalog);
  for (const Maker* maker : Maker::All()) {
    const std::string_view name = maker->Name;
    if (name == "ClubItemRows" || name == "ClubItemAssets") maker->Run(catalog);
  }
  std::map<int, int> topLevels;
  for (const Json& row : catalog.Rows("ClubItemDetailMaster")) {
    int& top = topLevels[row["Id"].get<int>()];
    top = std::max(top, row["Level"].get<int>());
  }

  int objects = 0;
  for (const Json& item : catalog.Rows("ClubItemMaster")) {
    const std::string name = fmt::format("clubitem_{:06}", item["Id"].get<int>());
    const auto bundle = catalog.Bundles().find("ondemand_" + name);
    if (bundle == catalog.Bundles().end()) continue;
    ++objects;
    const Bytes bytes = bundle->second.Assets.at(name + ".xml").Make();
    const auto root = Engine::XmlElement::Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, name);
    ASSERT_EQ(root.Children.size(), 1u) << name;
    const auto& children = root.Children[0].Children;
    const int variants =
        static_cast<int>(std::ranges::count(children, std::string("Object"), &Engine::XmlElement::Name)) - 1;
    const int opened = topLevels.at(item["DetailId"].get<int>()) / 5;
    EXPECT_GE(variants, opened + 1) << name << " reaches variant " << opened;
  }
  EXPECT_GT(objects, 40);
}

}  // namespace
}  // namespace Content
