/*
 * Looks a path up in the server's file list, answering false while there is no revision manager.
 */
#include "game/app/extensions/published_files.h"

#include "pumice/asset_management/revision_manager.h"

namespace Game {

bool IsPublished(const std::string& path) {
  const auto& revisions = Pumice::RevisionManager::Instance;
  return revisions && revisions->ServerItems().ContainsKey(path);
}

}  // namespace Game
