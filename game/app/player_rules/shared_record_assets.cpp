// The operations of the shared records that load assets.

#include "engine/async/waits.h"
#include "engine/audio/audio.h"
#include "engine/device/folders.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/rect_transform.h"
#include "game/app/zvn_asset_loader.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/asset_management/file_asset_loader.h"
#include "pumice/sound/bgm_player.h"
#include "pumice/sound/cri_utility.h"
#include "shared/objects/card.h"
#include "shared/objects/chart_data.h"
#include "shared/objects/club.h"

namespace Shared {

using namespace Game;

Task<Ref<Texture>> Card::LoadCardImageAsync() const { return LoadMasterTexture(GetCardImagePath()); }

Task<Ref<Texture>> Card::LoadIconImageAsync(CardIconTextureSize size) const {
  return LoadMasterTexture(GetIconImagePath(size));
}

Task<Ref<Texture>> Card::LoadTransparentImageAsync() const {
  // Comes straight from the asset bundles, unlike the card's other pictures, which go through
  // LoadMasterTexture.
  return AssetBundleAssetLoader::Instance->LoadAsync<Texture>(GetTransparentImagePath());
}

Task<Ref<Texture>> Card::LoadSDImageAsync(SDPose pose, bool isDj) const {
  // Uses the master row's own outfit, not the one that the player chose for the character; pass a
  // cloth id to the static overload for another.
  return LoadSDImageAsync(pose, Master()->GetClothCardId(), isDj);
}

Task<Ref<Texture>> Card::LoadSDImageAsync(SDPose pose, int clothId, bool isDj) {
  return LoadMasterTexture(GetSDImagePath(pose, clothId, isDj));
}

// Loads the poses together and returns the sprites in the order of SDPose.
Task<Array<Ref<Sprite>>> Card::LoadSDSpriteAllAsync(int clothId, bool isDj) {
  const auto textures =
      co_await WhenAll(EnumValues<SDPose>().Select([&](SDPose pose) { return LoadSDImageAsync(pose, clothId, isDj); }));
  co_return textures.Select([](const Ref<Texture>& texture) -> Ref<Sprite> {
    // A pose without a texture keeps its place as none, so the sprites after it still line up with
    // their poses.
    if (!texture) return nullptr;
    const auto sprite = New<Sprite>(texture);
    sprite->Pivot = {0.5f, 0};
    return sprite;
  });
}

// Moves the illustration against the offset of its focus point, to bring that point towards the
// middle. With a height of 2000 and a focus of 0.3 the distance is 300; a size delta of 400 caps
// the shift at 200, so y becomes -200.
void Card::AdjustCardIllustFullScreenPosition(RectTransform& transform, std::optional<Vector2> overrideSizeDelta,
                                              bool isHome) const {
  const float distance = GetCardIllustFocusDistance(IllustFocusType::HeadY, isHome) * (transform.Height() * 0.5f);
  // Half the size delta is what overhangs on each side, so a larger shift would bare an edge.
  const float limit = overrideSizeDelta.value_or(transform.SizeDelta()).y * 0.5f;
  const float shift = std::min(std::abs(distance), limit);
  transform.SetAnchoredPosition({transform.AnchoredPosition().x, distance < 0 ? shift : -shift});
}

void Card::FitCardIllustFullScreen(RectTransform& frame, const Texture& picture, bool isHome) const {
  // The size without its delta is the area that the anchors span.
  const Vector2 room = frame.Size() - frame.SizeDelta();
  const float aspect = static_cast<float>(picture.Width()) / static_cast<float>(picture.Height());
  // Covers the room and keeps the aspect. A 1600 by 1000 picture in a room of 2000 by 1000 becomes
  // 2000 by 1250, with a delta of 250 in height; in a room of 1000 by 2000 it becomes 3200 by
  // 2000.
  const Vector2 size = room.x / room.y > aspect ? Vector2{room.x, room.x / aspect} : Vector2{room.y * aspect, room.y};
  frame.SetSizeDelta(size - room);
  // Must follow the new size delta, from which the shift and its limit are worked out.
  AdjustCardIllustFullScreenPosition(frame, std::nullopt, isHome);
}

Task<Ref<Texture>> ClubDeck::LoadThumbnailAsync(Ref<ClubDeck> deck) {
  // The deck's thumbnail path is relative to the persistent data folder.
  const auto loader = New<FileAssetLoader>("file://" + Folders::PersistentData() + "/");
  return loader->LoadAsync<Texture>(deck->ThumbnailFilePath());
}

Task<Ref<ChartData>> ChartData::LoadAsync(Ref<ChartMaster> master) {
  const Ref<MusicMaster> music = master->Music();
  // The key comes first because the cue sheet cannot be requested without it.
  const std::uint64_t key = co_await music->GetEncryptKeyAsync();
  // Neither this nor the common data is awaited yet, so both can load alongside the notes.
  const auto reading = CriUtility::GetOrAddAcbAsync(music->MusicFileName(), key);
  const auto common = LoadMessagePackAsync<ChartCommonData>(ZVNAssetLoader::Default(), GetCommonDataPath(master->Id));

  // A live never starts without its notes.
  const auto chart = co_await LoadRequiredMessagePackAsync<ChartData>(ZVNAssetLoader::Default(), GetPath(master->Id));
  const Ref<CueSheet> song = co_await reading;
  chart->Acb = song;
  // Dispose finds the sheet again by this name.
  chart->_acbName = music->MusicFileName();
  chart->CommonData = co_await common;

  // The song may be none; the common data is then filled in without a length.
  const auto cue = song ? song->FindCue(0) : std::nullopt;
  chart->FillEmptyCommonData(cue ? std::optional(cue->Length) : std::nullopt);
  co_return chart;
}

void ChartData::Dispose(const BGMPlayer& musicPlayer) {
  // A sheet that is sounding right now is left loaded so the music is not cut off; one that is
  // current but not playing is removed.
  const bool isHeard =
      musicPlayer.CurrentCue().SheetName == _acbName && musicPlayer.GetStatus() == AudioPlayerStatus::Playing;
  if (!isHeard) Audio::RemoveCueSheet(_acbName);
}

}  // namespace Shared
