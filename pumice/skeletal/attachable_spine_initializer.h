#pragma once

#include "pumice/skeletal/spine_initializer.h"

namespace Pumice::Spine {

/// Loads a figure dressed with parts, each a model of its own. All pages are packed into one texture of at most
/// 2048 pixels a side, so the figure draws in one batch; a part's region replaces the base's region of the same name,
/// and the skin "CustomSkin", a copy of the default skin, takes each part's attachments in place of the ones named
/// like them. Page files are named like their model or part.
class AttachableSpineInitializer : public SpineInitializer {
 public:
  static constexpr int MaxTextureSize = 2048;
  static constexpr std::string_view CustomSkinName = "CustomSkin";

  /// One part, and how it dresses the figure.
  class PartsData : public SpineModelData {
   public:
    /// Reads the part on the mixed atlas and copies every skin that its text lists into the custom skin.
    void ApplyParts(const Ref<Engine::Skeletal::Skin>& customSkin, const Ref<AtlasAsset>& atlasAsset, float scale);
    /// Each attachment of the part's skin takes the place of the first attachment of the custom skin that has its
    /// entry's name. One that has no such place is left out.
    void AttachPartsToSlot(const Ref<Engine::Skeletal::Skin>& customSkin, const Ref<SkeletonDataAsset>& partDataAsset,
                           std::string_view skinName);
  };

  /// The declared page size of each region of one atlas, in its order, before any was moved.
  struct OriginalAtlasRegionSize {
    std::vector<Engine::Vector2Int> PageSizes;
  };

  using SpineInitializer::SpineInitializer;

  /// Returns the skeleton dressed with "CustomSkin", which starts from `defaultSkinName`.
  Task<Ref<Skeleton>> InitializeWithPartsAsync(std::string spineName, std::string defaultSkinName,
                                               Array<std::string> motionListFileNames, Array<std::string> partsNames);
  template <class... Names>
  Task<Ref<Skeleton>> InitializeWithPartsAsync(std::string spineName, std::string defaultSkinName,
                                               Array<std::string> motionListFileNames, Names... partsNames) {
    return InitializeWithPartsAsync(std::move(spineName), std::move(defaultSkinName), std::move(motionListFileNames),
                                    Array<std::string>{std::string(partsNames)...});
  }

 private:
  Task<> LoadPartsDataAsync(Array<std::string> partsNames);
  Task<> ApplyToModelWithPartsAsync(std::string defaultSkinName, Array<std::string> motionListFileNames,
                                    Array<std::string> names);
  Ref<UpdatableAtlasAsset> CreateMixAtlasAsset(const Array<std::string>& names);
  Ref<UpdatableAtlasAsset> CreateMixAtlasAsset(const std::vector<Ref<Engine::TextAsset>>& atlasTexts,
                                               const Ref<Engine::Texture>& packedTexture,
                                               const std::vector<Engine::Rect>& rects, const Array<std::string>& names);
  void ApplyPartsToCustomSkin(const Ref<AtlasAsset>& atlasAsset, std::string_view defaultSkinName);

  std::vector<Ref<PartsData>> _partsDataList;
  std::vector<OriginalAtlasRegionSize> _originalAtlasRegionSizes;
  Ref<Engine::Skeletal::Skin> _customSkin;
};

}  // namespace Pumice::Spine
