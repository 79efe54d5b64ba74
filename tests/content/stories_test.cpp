#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/generator/catalog.h"
#include "content/generator/source_files.h"
#include "content/sound/sheets.h"
#include "shared/enums/episode_enums.h"

namespace Content {
namespace {

/// The story player asks for an episode's voice sheet only when its row says that it has voices, and offers to play
/// it with or without them only then: an episode that speaks must be marked so, and one marked so must have its sheet.
TEST(Stories, AnEpisodeHasVoicesExactlyWhenItsRowSaysSo) {
  Catalog catalog(VELK_SOURCE_DIR "/content");
  AddRowFiles(catalog);
  for (const Maker* maker : Maker::All()) {
    if (std::string_view(maker->Name) == "SoundSheets") maker->Run(catalog);
  }
  const auto& downloads = catalog.AssetsOf(Delivery::Download);
  int voiced = 0;
  int voiceless = 0;
  for (const Json& row : catalog.Rows("EpisodeMaster")) {
    const auto category = Engine::ParseEnum<Shared::EpisodeCategory>(row.at("Category").get<std::string>());
    ASSERT_TRUE(category) << row.dump();
    const std::string sheet =
        fmt::format("adv/ondemand/voice/sce_{}{:09}", static_cast<int>(*category), row.at("Id").get<int>());
    const bool hasSheet = downloads.contains(CueSheetPath(sheet));
    EXPECT_EQ(row.value("HasVoice", false), hasSheet) << sheet;
    ++(hasSheet ? voiced : voiceless);
  }
  EXPECT_GT(voiced, 0);
  EXPECT_GT(voiceless, 0);
}

}  // namespace
}  // namespace Content
