/*
 * Loads a story file through a scene player of its own, lets the converter turn the commands into
 * text and writes the result below the export folder.
 */
#include "pumice/adv/adv_data_exporter.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_scene_player.h"
#include "pumice/adv/adv_utility.h"

namespace Pumice::ADV {

Task<> ADVDataExporter::ExportAsync(std::string resourceName, std::string exportRootDir,
                                    Ref<ADVFunctionProvider> provider,
                                    std::shared_ptr<IADVExportDataConverter> converter) {
  const auto player = New<ADVScenePlayer>(provider.Get());
  co_await player->LoadFileAsync(resourceName, false, false, "", std::nullopt);
  const std::string text = player->CreateExportTextData(*converter);
  const std::string path = exportRootDir + "/" + resourceName + "." + converter->FileExt();
  // The resource name may contain folders: root "out", name "a/b" and extension "txt" give
  // "out/a/b.txt", so "out/a" must exist before the write.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  WriteFileAtomically(path, ToBytes(text));
  ADVDebugLog::Log(resourceName + "のエクスポート完了");
}

}  // namespace Pumice::ADV
