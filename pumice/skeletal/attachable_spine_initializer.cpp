/*
 * Builds one skeleton out of a base model and optional parts. The textures of all of them are
 * packed into one, their atlases are merged into a single atlas that points into it, and a custom
 * skin then takes over the parts' attachments. The steps depend on each other: the parts must be
 * loaded before packing, the mixed atlas must exist before the skeleton data, and the skeleton
 * before the skin. Textures, atlas texts, packed rectangles and names are matched by index, with
 * the base model at 0 and the parts after it.
 */
#include "pumice/skeletal/attachable_spine_initializer.h"

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/render/texture_packing.h"
#include "engine/skeletal/lenient_json.h"
#include "pumice/skeletal/spine_extensions.h"

namespace Pumice::Spine {

using namespace Engine;
using Engine::Skeletal::AtlasRegion;
using Engine::Skeletal::Skin;

Task<Ref<Skeleton>> AttachableSpineInitializer::InitializeWithPartsAsync(std::string spineName,
                                                                         std::string defaultSkinName,
                                                                         Array<std::string> motionListFileNames,
                                                                         Array<std::string> partsNames) {
  co_await LoadBaseModelAsync(spineName);
  co_await LoadPartsDataAsync(partsNames);
  Array<std::string> names{spineName};
  if (!partsNames.IsAbsent()) names.AddRange(partsNames);
  co_await ApplyToModelWithPartsAsync(defaultSkinName, motionListFileNames, names);
  co_return _skeletonCommonAnimation.Skeleton;
}

Task<> AttachableSpineInitializer::LoadPartsDataAsync(Array<std::string> partsNames) {
  if (partsNames.IsAbsent()) co_return;
  for (const std::string& name : partsNames) {
    auto part = New<PartsData>();
    co_await part->InitializeAsync(_assetLoader, name);
    // Listed only once it has loaded, so a part whose loading throws never reaches the packing.
    _partsDataList.push_back(std::move(part));
  }
}

Task<> AttachableSpineInitializer::ApplyToModelWithPartsAsync(std::string defaultSkinName,
                                                              Array<std::string> motionListFileNames,
                                                              Array<std::string> names) {
  const Ref<UpdatableAtlasAsset> atlasAsset = CreateMixAtlasAsset(names);
  const Ref<SkeletonDataAsset> dataAsset = _baseModelData->CreateDataAsset(atlasAsset, _scale);
  co_await LoadAnimationsFromFileNameAsync(dataAsset, motionListFileNames);
  _skeletonCommonAnimation.Initialize(dataAsset);
  // Comes last because it reads the skeleton that `Initialize` has just set up from the data
  // asset.
  ApplyPartsToCustomSkin(atlasAsset, defaultSkinName);
}

Ref<UpdatableAtlasAsset> AttachableSpineInitializer::CreateMixAtlasAsset(const Array<std::string>& names) {
  try {
    std::vector<Ref<Texture>> sources{_baseModelData->Texture};
    std::vector<Ref<TextAsset>> atlasTexts{_baseModelData->AtlasTextAsset};
    for (const auto& part : _partsDataList) {
      sources.push_back(part->Texture);
      atlasTexts.push_back(part->AtlasTextAsset);
    }
    // Checked before packing, which reads the format of the first page, and while the index still
    // tells whose page is absent: with two parts, `sources[2]` belongs to `names[2]`, the second
    // part.
    for (size_t index = 0; index < sources.size(); ++index) {
      if (!sources[index]) throw InvalidOperationError(Format("The page of '{0}' is missing.", names[int(index)]));
    }
    const PackedTextures packed = PackTextures(sources, MaxTextureSize, sources.front()->Format());
    return CreateMixAtlasAsset(atlasTexts, packed.Texture, packed.Rects, names);
  } catch (const Error& failure) {
    Log::Error(failure.what());
    throw;
  }
}

Ref<UpdatableAtlasAsset> AttachableSpineInitializer::CreateMixAtlasAsset(const std::vector<Ref<TextAsset>>& atlasTexts,
                                                                         const Ref<Texture>& packedTexture,
                                                                         const std::vector<Rect>& rects,
                                                                         const Array<std::string>& names) {
  try {
    // This asset is the one handed back. The assets made in the loop below serve only to find
    // materials while each atlas text is parsed.
    const Ref<UpdatableAtlasAsset> result = _baseModelData->CreateAtlasAsset(atlasTexts.front(), packedTexture);
    std::vector<Ref<Atlas>> atlases;
    for (size_t index = 0; index < atlasTexts.size(); ++index) {
      const auto pages = _baseModelData->CreateAtlasAsset(atlasTexts[index], packedTexture, names[int(index)]);
      atlases.push_back(Atlas::Parse(atlasTexts[index]->Text,
                                     [&](std::string_view pageName) { return pages->FindMaterial(pageName); }));
    }
    // One size is kept for each region, not for each page, so that the shifting loop can look it
    // up by the region's own index. An atlas with three regions on one page gives three equal
    // entries.
    _originalAtlasRegionSizes.clear();
    for (const auto& atlas : atlases) {
      OriginalAtlasRegionSize& sizes = _originalAtlasRegionSizes.emplace_back();
      for (const auto& region : atlas->Regions())
        sizes.PageSizes.push_back({region->Page->Width, region->Page->Height});
    }

    const auto width = static_cast<float>(packedTexture->Width());
    const auto height = static_cast<float>(packedTexture->Height());
    std::vector<Ref<AtlasRegion>> regions;
    for (size_t index = 0; index < atlases.size(); ++index) {
      const auto& own = atlases[index]->Regions();
      for (size_t at = 0; at < own.size(); ++at) {
        const Ref<AtlasRegion>& region = own[at];
        // Each source has one rectangle in the packed texture, so all regions of an atlas are
        // shifted by the same one. This has to come before the replacing below, which hands on
        // data that already fits the packed texture.
        SpineExtensions::ShiftData(*region, rects[index], width, height,
                                   _originalAtlasRegionSizes[index].PageSizes[at]);
        regions.push_back(region);
        if (index == 0) continue;
        // A part's region puts its pixels under every attachment that used a region of its name.
        for (const auto& earlier : regions) {
          // The last part wins: if the base and two parts each have a region "arm", the second
          // part's data ends up in all three. The base is skipped above, so its own regions never
          // replace one another.
          if (earlier->Name == region->Name) SpineExtensions::ReplaceData(*earlier, *region);
        }
      }
    }
    // An empty list must stop here, since `front()` below needs an element. One page is enough for
    // the mix because every atlas was parsed against the same packed texture.
    if (regions.empty()) throw FormatError("The figure's atlases hold no region.");
    auto mixed = New<Atlas>(std::vector<Ref<Skeletal::AtlasPage>>{regions.front()->Page}, std::move(regions));
    mixed->FlipV();
    result->SetAtlas(std::move(mixed));
    return result;
  } catch (const Error& failure) {
    Log::Error(failure.what());
    throw;
  }
}

void AttachableSpineInitializer::ApplyPartsToCustomSkin(const Ref<AtlasAsset>& atlasAsset,
                                                        std::string_view defaultSkinName) {
  const Ref<Skeleton>& skeleton = _skeletonCommonAnimation.Skeleton;
  // The skin is made once and kept. On a later call `defaultSkinName` is not looked at, and the
  // parts go on top of what the skin already wears. Working on a copy leaves the figure's own skin
  // unchanged.
  if (!_customSkin) {
    const Ref<Skin> source = skeleton->Data()->FindSkin(defaultSkinName);
    if (!source) throw ArgumentError(Format("The figure has no skin '{0}' to dress.", defaultSkinName));
    _customSkin = New<Skin>(std::string(CustomSkinName));
    _customSkin->CopySkin(*source);
  }
  for (const auto& part : _partsDataList) part->ApplyParts(_customSkin, atlasAsset, _scale);
  skeleton->SetSkin(_customSkin);
  // Makes the slots look up their attachments again, now in the skin that was just set.
  skeleton->SetSlotsToSetupPose();
}

void AttachableSpineInitializer::PartsData::ApplyParts(const Ref<Skin>& customSkin, const Ref<AtlasAsset>& atlasAsset,
                                                       float scale) {
  // The part is read against the mixed atlas and at the base model's scale, so that its
  // attachments draw from the packed texture and match the figure in size.
  const Ref<SkeletonDataAsset> dataAsset = CreateDataAsset(atlasAsset, scale);
  const auto text = Skeletal::JsonValue::Parse(JsonText());
  if (const auto* skins = text.Find("skins")) {
    for (const auto& skin : skins->Items()) AttachPartsToSlot(customSkin, dataAsset, skin.Text("name"));
  }
}

void AttachableSpineInitializer::PartsData::AttachPartsToSlot(const Ref<Skin>& customSkin,
                                                              const Ref<SkeletonDataAsset>& partDataAsset,
                                                              std::string_view skinName) {
  const Ref<Skin> skin = partDataAsset->GetSkeletonData()->FindSkin(skinName);
  if (!skin) return;
  for (const Skin::Entry& entry : skin->Entries()) {
    const Skin::Entry* place = nullptr;
    for (const Skin::Entry& candidate : customSkin->Entries()) {
      // Compares the part's entry name with the name of the attachment in place, not with the key
      // it is filed under. If slot 4 holds "hand_red" under the key "hand", a part's entry
      // "hand_red" replaces it, still in slot 4 under "hand". Only the first match is taken, and
      // an entry without one is left out.
      if (candidate.Attachment && candidate.Attachment->Name == entry.Name) {
        place = &candidate;
        break;
      }
    }
    if (!place) continue;
    const int slot = place->Slot;
    // Copied because `place` points into the skin's entries, which `SetAttachment` is about to
    // change. Slot and key come from the figure's skin, as the part's skeleton may number its
    // slots differently.
    const std::string name = place->Name;
    customSkin->SetAttachment(slot, name, entry.Attachment);
  }
}

}  // namespace Pumice::Spine
