/*
 * Maps each configured place to the device folder that the engine reports for it.
 */
#include "pumice/application_path.h"

#include "engine/core/errors.h"
#include "engine/device/folders.h"

namespace Pumice {

std::string ToPath(ApplicationPathType type) {
  switch (type) {
    case ApplicationPathType::PersistentData: return Folders::PersistentData();
    case ApplicationPathType::StreamingAssets: return Folders::StreamingAssets();
    case ApplicationPathType::Data: return Folders::Data();
    case ApplicationPathType::TemporaryCache: return Folders::TemporaryCache();
    case ApplicationPathType::ConsoleLog: return Folders::ConsoleLog();
  }
  // Each named value returns above, so only a number outside the enum, such as one cast from a
  // setting, gets here.
  throw ArgumentError("type is invalid");
}

}  // namespace Pumice
