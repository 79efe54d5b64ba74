#include <filesystem>
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/generator/catalog.h"
#include "content/generator/source_files.h"
#include "content/sound/sheets.h"
#include "engine/core/strings.h"
#include "pumice/adv/adv_config.h"
#include "pumice/adv/adv_folder_path.h"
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

/// Every episode can be offered by some list: the chapters of the units', the characters' and the events' stories, a
/// card's episode, the town's scenes, the growth board's, the stories after a live (which a character's memories list
/// too) and the tutorial's. Each chapter needs its episode row, and each episode its script, or the story player has
/// nothing to play when the chapter is tapped.
TEST(Stories, EveryEpisodeThatAListOffersHasItsScript) {
  Catalog catalog(VELK_SOURCE_DIR "/content");
  AddRowFiles(catalog);
  for (const Stage stage : {Stage::Rows, Stage::DerivedRows}) {
    for (const Maker* maker : Maker::All()) {
      if (maker->RunsIn == stage) maker->Run(catalog);
    }
  }
  AddAssetFiles(catalog);
  const auto& downloads = catalog.AssetsOf(Delivery::Download);
  const auto key = [](Shared::EpisodeCategory category, int id) {
    return fmt::format("{}{:09}", static_cast<int>(category), id);
  };
  std::set<std::string> episodes;
  std::vector<std::string> missing;
  for (const Json& row : catalog.Rows("EpisodeMaster")) {
    const auto category = Engine::ParseEnum<Shared::EpisodeCategory>(row.at("Category").get<std::string>());
    ASSERT_TRUE(category) << row.dump();
    const std::string name = key(*category, row.at("Id").get<int>());
    episodes.insert(name);
    const std::string script = fmt::format("{}/sce_{}.txt", Pumice::ADV::ADVFolderPath::ScenarioDataFolderPath, name);
    if (!downloads.contains(script)) missing.push_back(script);
  }
  for (const auto& [table, category] : {std::pair("UnitEpisodeMaster", Shared::EpisodeCategory::Unit),
                                        std::pair("CharacterEpisodeMaster", Shared::EpisodeCategory::Character),
                                        std::pair("EventEpisodeMaster", Shared::EpisodeCategory::Event),
                                        std::pair("MapEventMaster", Shared::EpisodeCategory::Map),
                                        std::pair("GrowthEpisodeMaster", Shared::EpisodeCategory::Growth),
                                        std::pair("LiveResultEpisodeMaster", Shared::EpisodeCategory::LiveResult)}) {
    for (const Json& row : catalog.Rows(table)) {
      const std::string name = key(category, row.at("Id").get<int>());
      if (!episodes.contains(name)) missing.push_back(fmt::format("the episode row of {} {}", table, name));
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty());
  EXPECT_GT(episodes.size(), 40u);
}

/// A message is the run of text lines between a story's commands, and its window is drawn for a few rows of a few
/// characters each (the story engine's settings); the writer breaks a longer line where it reads well.
TEST(Stories, EveryMessageFitsTheMessageWindow) {
  const Pumice::ADV::ADVConfig window;
  const auto isText = [](std::string_view line) {
    for (const std::string_view start : {"\uFF3B", "{", "}", "//", "(@", ";", "#"}) {
      if (line.starts_with(start)) return false;
    }
    return !line.empty();
  };
  int messages = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(VELK_SOURCE_DIR "/content")) {
    const std::string path = entry.path().generic_string();
    if (entry.path().extension() != ".txt" || path.find("/scenario/") == std::string::npos) continue;
    std::ifstream file(entry.path());
    int rows = 0;
    for (std::string line; std::getline(file, line);) {
      const std::string trimmed = Engine::Trim(line);
      if (!isText(trimmed)) {
        messages += rows > 0;
        rows = 0;
        continue;
      }
      // What follows a mark is a command played at that point of the message, not its text.
      const std::string_view shown = std::string_view(trimmed).substr(0, trimmed.find("\uFF20"));
      EXPECT_LE(Engine::Utf16Length(shown), window.MaxTextLength) << path << ": " << line;
      EXPECT_LE(++rows, window.MaxTextRow) << path << ": " << line;
    }
    messages += rows > 0;
  }
  EXPECT_GT(messages, 100);
}

}  // namespace
}  // namespace Content
