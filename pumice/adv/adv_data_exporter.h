#pragma once

#include <memory>
#include <string>

#include "pumice/adv/adv_command.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

class ADVFunctionProvider;

/// Writes the commands of a story file out through a converter, for checking scripts with other tools.
class ADVDataExporter {
 public:
  /// To `exportRootDir`/`resourceName`.`FileExt()`, replacing what is there.
  static Task<> ExportAsync(std::string resourceName, std::string exportRootDir, Ref<ADVFunctionProvider> provider,
                            std::shared_ptr<IADVExportDataConverter> converter);
};

}  // namespace Pumice::ADV
