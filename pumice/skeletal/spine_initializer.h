#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/map.h"
#include "engine/skeletal/skeleton_renderer.h"
#include "pumice/asset_management/asset_loader.h"

namespace Pumice::Spine {

using Engine::Skeletal::Atlas;
using Engine::Skeletal::AtlasAsset;
using Engine::Skeletal::Skeleton;
using Engine::Skeletal::SkeletonDataAsset;
using Engine::Skeletal::SkeletonGraphic;
using Engine::Skeletal::SkeletonRenderer;

/// An atlas asset that can be handed an atlas already built, in place of the one its text would give.
class UpdatableAtlasAsset : public AtlasAsset {
 public:
  void SetAtlas(Ref<Atlas> atlas) { _atlas = std::move(atlas); }
};

/// Loads one skeletal figure from downloaded files through an asset loader, relative to its base folder:
/// name + ".json" (else ".skel.bytes", the same text), name + ".atlas" and the page that the atlas names on its
/// second line. Animations may come from separate files: a motion list ".motions.txt" names them, separated by
/// commas, and "Animations/" + name + ".motion.txt" holds one, as a member of an object. An initializer serves one
/// load; animations read from files are shared by every later load of the process.
class SpineInitializer : public RefCounted {
 public:
  static constexpr std::string_view JsonFileExt = ".skel.bytes";
  static constexpr std::string_view RawJsonFileExt = ".json";
  static constexpr std::string_view AtlasFileExt = ".atlas";
  static constexpr std::string_view AnimationFileExt = ".motion.txt";
  static constexpr std::string_view AnimationListFileExt = ".motions.txt";

  struct AtlasTextureInfo {
    /// The atlas text's second line: the page's file.
    std::string FileName;
    static AtlasTextureInfo Parse(std::string_view atlasText);
  };

  /// The texts and the page of one model or part.
  class SpineModelData : public RefCounted {
   public:
    Ref<Engine::TextAsset> AtlasTextAsset;
    SpineInitializer::AtlasTextureInfo AtlasTextureInfo;
    Ref<Engine::Texture> Texture;

    /// Reads the skeleton text while it reads the atlas and then its page. Lists itself first in the model cache.
    /// Throws InvalidOperationError for a missing atlas; a missing skeleton text leaves the text empty.
    Task<> InitializeAsync(Ref<Pumice::IAssetLoader> loader, std::string name);
    /// An atlas asset whose one material draws `texture`, which takes the bare name of the page's file.
    Ref<UpdatableAtlasAsset> CreateAtlasAsset(const Ref<Engine::TextAsset>& atlasFile,
                                              const Ref<Engine::Texture>& texture) const;
    /// The same, with the texture named after `materialName`.
    Ref<UpdatableAtlasAsset> CreateAtlasAsset(const Ref<Engine::TextAsset>& atlasFile,
                                              const Ref<Engine::Texture>& texture, std::string_view materialName) const;
    Ref<SkeletonDataAsset> CreateDataAsset(const Ref<AtlasAsset>& atlasAsset, float scale) const;
    const std::string& JsonText() const { return _json; }

   private:
    Ref<Engine::Material> Material(const Ref<Engine::Texture>& texture) const;

    std::string _json;
  };

  /// The world's or the canvas's figure, behind one face.
  class SkeletonCommonAnimation {
   public:
    SkeletonCommonAnimation(Ref<SkeletonRenderer> renderer, std::string defaultSkinName);
    SkeletonCommonAnimation(Ref<SkeletonGraphic> graphic, std::string defaultSkinName);

    const std::string InitialSkinName;
    /// The renderer's skeleton, until `Initialize` makes a separate one from the new data.
    Ref<Engine::Skeletal::Skeleton> Skeleton;
    /// Gives the data to the renderer, which rebuilds its skeleton and animation from it.
    std::function<void(const Ref<SkeletonDataAsset>&)> Initialize;
  };

  SpineInitializer(Ref<Pumice::IAssetLoader> assetLoader, Ref<SkeletonRenderer> skeleton, std::string defaultSkinName,
                   float scale);
  SpineInitializer(Ref<Pumice::IAssetLoader> assetLoader, Ref<SkeletonGraphic> skeleton, std::string defaultSkinName,
                   float scale);

  /// Loads the model, adds the animations of the motion lists (none when the array is absent) and hands it to the
  /// renderer.
  Task<> InitializeAsync(std::string spineName, Array<std::string> motionListFileNames);

  void ClearAnimationCache();
  /// Drops the loaded texts and pages it keeps; nothing in use is destroyed.
  static void ClearModelDataCache();
  /// How many models and parts have started loading since it was last cleared.
  static int ModelDataCacheCount() { return static_cast<int>(_modelDataCache.size()); }

 protected:
  Task<> LoadBaseModelAsync(std::string spineName);
  Task<> LoadAnimationsFromFileNameAsync(Ref<SkeletonDataAsset> dataAsset, Array<std::string> motionListFileNames);
  Task<> LoadAnimationsFromAnimationNameAsync(Ref<SkeletonDataAsset> dataAsset, Array<std::string> names);

  Ref<SpineModelData> _baseModelData = New<SpineModelData>();
  Ref<Pumice::IAssetLoader> _assetLoader;
  float _scale;
  SkeletonCommonAnimation _skeletonCommonAnimation;

 private:
  static inline Map<std::string, Ref<Engine::Skeletal::Animation>> _animationCache;
  static inline std::vector<Ref<SpineModelData>> _modelDataCache;
};

}  // namespace Pumice::Spine
