/*
 * Maps a table's name to its file and returns the plain content, with UsePlain deciding both the
 * file's ending and whether it is deciphered.
 */
#include "pumice/asset_management/master_loader.h"

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/device/folders.h"
#include "pumice/asset_management/asset_decrypter.h"
#include "pumice/asset_management/master_table.h"

namespace Pumice {

std::string MasterLoader::GetPath(std::string_view tableName) {
  const std::string root = DirectoryName.starts_with('/') ? "" : Folders::PersistentData() + "/";
  // With DirectoryName "master/", CardMaster is "master/CardMaster.msgpack.enc" below the
  // persistent data folder.
  return Format("{0}{1}{2}.msgpack{3}", root, DirectoryName, tableName, UsePlain ? "" : ".enc");
}

std::optional<Bytes> MasterLoader::LoadBytes(std::string_view tableName) {
  const std::string path = GetPath(tableName);
  if (!FileExists(path)) return std::nullopt;

  const auto content = ReadFile(path);
  return UsePlain ? Bytes::From(content) : AssetDecrypter::Decrypt(content);
}

void MasterLoader::ClearCacheAll() {
  // All() builds tables that were not yet used, but reads none of their files.
  for (MasterTable* table : MasterTable::All()) table->ClearCache();
}

}  // namespace Pumice
