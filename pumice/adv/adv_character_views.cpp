#include "pumice/adv/adv_character_views.h"

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "pumice/adv/adv_asset_loader.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/adv/adv_table.h"
#include "pumice/asset_management/file_asset_loader.h"

namespace Pumice::ADV {

Task<> ADVViewCharacterIcon::InitializeAsync(int characterId) {
  const auto sprite = co_await ADVAssetLoader::LoadAsync<Sprite>(ADVFolderPath::GetCharacterIconPath(characterId));
  if (IsDestroyed()) co_return;
  _image->SetSprite(sprite);
  if (sprite) _image->SetNativeSize();
}

void ADVViewItem::Initialize(const std::string& itemName) {
  LoadAsync(std::string(ADVFolderPath::ItemFolderPath) + ADVTable::Item.GetValueOrDefault(itemName, itemName)).Forget();
}

Task<> ADVViewItem::LoadAsync(std::string path) {
  const auto sprite = co_await New<StreamingAssetsAssetLoader>()->LoadAsync<Sprite>(path);
  if (IsDestroyed()) co_return;
  _image->SetSprite(sprite);
  if (sprite) _image->SetNativeSize();
}

Ref<ADVViewObjectBase> ADVItemManager::Create(const std::string& itemName) {
  const auto item = Instantiate(_item, GetTransform());
  item->Initialize(itemName);
  return item;
}

REGISTER(ADVViewCharacterIcon, _image);
REGISTER(ADVViewItem, _image);
REGISTER(ADVItemManager, _item);

}  // namespace Pumice::ADV
