/*
 * Builds a skeletal figure in stages: the base model's texts and page are fetched, wrapped in an
 * atlas asset and a data asset, extended with animations from listed files, and only then given to
 * the renderer. A small adapter hides whether that renderer belongs to the world or to a canvas.
 * Two stores are shared by the whole process: animations, looked up by name before a file is
 * requested, and model data, which grows with each load until it is cleared.
 */
#include "pumice/skeletal/spine_initializer.h"

#include <exception>

#include "engine/async/waits.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/skeletal/skeleton_json.h"

namespace Pumice::Spine {

using namespace Engine;
using Engine::Skeletal::JsonValue;
using Engine::Skeletal::SkeletonJson;

// Takes the text between the first and second line breaks, so "\nhero.png\nsize: 64,64" gives
// "hero.png". Without a second break the rest of the text counts, and without any break the file
// name stays empty.
SpineInitializer::AtlasTextureInfo SpineInitializer::AtlasTextureInfo::Parse(std::string_view atlasText) {
  const size_t first = atlasText.find('\n');
  if (first == std::string_view::npos) return {};
  std::string_view second = atlasText.substr(first + 1);
  second = second.substr(0, second.find('\n'));
  // With Windows line ends the carriage return would otherwise become part of the file name that
  // is loaded.
  if (!second.empty() && second.back() == '\r') second.remove_suffix(1);
  return {std::string(second)};
}

Task<> SpineInitializer::SpineModelData::InitializeAsync(Ref<Pumice::IAssetLoader> loader, std::string name) {
  // Listed before the first await, so a load that fails later is still counted and kept until the
  // cache is cleared.
  _modelDataCache.push_back(Ref<SpineModelData>(this));
  // Both readers are coroutines without captures that take their inputs by value, so each frame
  // owns what it uses across its awaits.
  const auto readJson = [](Ref<Pumice::IAssetLoader> loader, std::string name) -> Task<NullableString> {
    NullableString text = co_await loader->LoadAsync<NullableString>(name + std::string(RawJsonFileExt));
    // The second extension is tried only when the first file is absent; a file that exists but is
    // empty is taken as it is.
    if (text.IsAbsent()) text = co_await loader->LoadAsync<NullableString>(name + std::string(JsonFileExt));
    co_return text;
  };
  const auto readAtlas = [](Ref<SpineModelData> data, Ref<Pumice::IAssetLoader> loader, std::string name) -> Task<> {
    const NullableString atlas = co_await loader->LoadAsync<NullableString>(name + std::string(AtlasFileExt));
    if (atlas.IsAbsent()) throw InvalidOperationError(Format("The figure '{0}' has no atlas.", name));
    data->AtlasTextAsset = New<TextAsset>(atlas);
    data->AtlasTextureInfo = AtlasTextureInfo::Parse(atlas);
    // Has to follow the parse, since the atlas text is what names the page.
    data->Texture = co_await loader->LoadAsync<Engine::Texture>(data->AtlasTextureInfo.FileName);
  };
  const Task<NullableString> json = readJson(loader, name);
  const Task<> atlas = readAtlas(Ref<SpineModelData>(this), loader, name);
  co_await WhenAll(Task<>(json), atlas);
  // WhenAll has finished both tasks here, so the result is ready; a failure in either has already
  // been thrown at the await.
  _json = json.Result();
}

Ref<Material> SpineInitializer::SpineModelData::Material(const Ref<Engine::Texture>& texture) const {
  auto material = New<Engine::Material>();
  material->MainTexture = texture;
  return material;
}

Ref<UpdatableAtlasAsset> SpineInitializer::SpineModelData::CreateAtlasAsset(const Ref<TextAsset>& atlasFile,
                                                                            const Ref<Engine::Texture>& texture) const {
  return CreateAtlasAsset(atlasFile, texture, AtlasTextureInfo.FileName);
}

Ref<UpdatableAtlasAsset> SpineInitializer::SpineModelData::CreateAtlasAsset(const Ref<TextAsset>& atlasFile,
                                                                            const Ref<Engine::Texture>& texture,
                                                                            std::string_view materialName) const {
  if (!atlasFile) throw InvalidOperationError("A figure's atlas is missing.");
  if (!texture) throw InvalidOperationError(Format("The page '{0}' of a figure is missing.", materialName));
  auto asset = New<UpdatableAtlasAsset>();
  asset->AtlasText = atlasFile->Text;
  // Renames the caller's texture itself, not a copy, so everything that shares the texture sees
  // the new name.
  texture->Name = std::string(Skeletal::BareFileName(materialName));
  asset->Materials.push_back(Material(texture));
  return asset;
}

Ref<SkeletonDataAsset> SpineInitializer::SpineModelData::CreateDataAsset(const Ref<AtlasAsset>& atlasAsset,
                                                                         float scale) const {
  auto asset = New<SkeletonDataAsset>();
  asset->AtlasAssets = {atlasAsset};
  asset->SkeletonJsonText = _json;
  // The reader of separate animation files takes its scale from this asset too, so it has to be
  // set before they are loaded.
  asset->Scale = scale;
  return asset;
}

namespace {

/// Gives a renderer of either kind the new data, and makes the separate skeleton that the dressing works on.
template <class Renderer>
std::function<void(const Ref<SkeletonDataAsset>&)> Initializer(Ref<Renderer> renderer, Ref<Skeleton>& skeleton) {
  // The renderer is held by value, but the skeleton is a reference to the member of the
  // SkeletonCommonAnimation that stores this callable. That object must therefore stay in place
  // for as long as the callable is used.
  return [renderer, &skeleton](const Ref<SkeletonDataAsset>& asset) {
    renderer->Figure().DataAsset = asset;
    renderer->Initialize();
    skeleton = New<Skeleton>(asset->GetSkeletonData());
  };
}

}  // namespace

SpineInitializer::SkeletonCommonAnimation::SkeletonCommonAnimation(Ref<SkeletonRenderer> renderer,
                                                                   std::string defaultSkinName)
    : InitialSkinName(std::move(defaultSkinName)), Skeleton(renderer->GetSkeleton()) {
  // The parameter has been moved from by now, so the name is read from the member.
  renderer->Figure().InitialSkinName = InitialSkinName;
  Initialize = Initializer(renderer, Skeleton);
}

SpineInitializer::SkeletonCommonAnimation::SkeletonCommonAnimation(Ref<SkeletonGraphic> graphic,
                                                                   std::string defaultSkinName)
    : InitialSkinName(std::move(defaultSkinName)), Skeleton(graphic->GetSkeleton()) {
  graphic->Figure().InitialSkinName = InitialSkinName;
  Initialize = Initializer(graphic, Skeleton);
}

SpineInitializer::SpineInitializer(Ref<Pumice::IAssetLoader> assetLoader, Ref<SkeletonRenderer> skeleton,
                                   std::string defaultSkinName, float scale)
    : _assetLoader(std::move(assetLoader)),
      _scale(scale),
      _skeletonCommonAnimation(std::move(skeleton), std::move(defaultSkinName)) {}

SpineInitializer::SpineInitializer(Ref<Pumice::IAssetLoader> assetLoader, Ref<SkeletonGraphic> skeleton,
                                   std::string defaultSkinName, float scale)
    : _assetLoader(std::move(assetLoader)),
      _scale(scale),
      _skeletonCommonAnimation(std::move(skeleton), std::move(defaultSkinName)) {}

Task<> SpineInitializer::LoadBaseModelAsync(std::string spineName) {
  co_await _baseModelData->InitializeAsync(_assetLoader, spineName);
}

Task<> SpineInitializer::InitializeAsync(std::string spineName, Array<std::string> motionListFileNames) {
  co_await LoadBaseModelAsync(spineName);
  const auto atlasAsset = _baseModelData->CreateAtlasAsset(_baseModelData->AtlasTextAsset, _baseModelData->Texture);
  const auto dataAsset = _baseModelData->CreateDataAsset(atlasAsset, _scale);
  // Adds the animations to the asset's skeleton data before the renderer receives the asset, so
  // they are present when it builds its animation state.
  co_await LoadAnimationsFromFileNameAsync(dataAsset, motionListFileNames);
  // Only a failure to build is logged with the figure's name; errors from the loads above reach
  // the caller without this message.
  try {
    _skeletonCommonAnimation.Initialize(dataAsset);
  } catch (const Error&) {
    Log::Error("Spineの生成に失敗 " + spineName);
    throw;
  }
}

Task<> SpineInitializer::LoadAnimationsFromFileNameAsync(Ref<SkeletonDataAsset> dataAsset,
                                                         Array<std::string> motionListFileNames) {
  // Absent means that no lists were asked for. An empty array goes on with no names and adds
  // nothing.
  if (motionListFileNames.IsAbsent()) co_return;
  Array<std::string> names = Array<std::string>::Empty();
  for (const std::string& list : motionListFileNames) {
    const NullableString text =
        co_await _assetLoader->LoadAsync<NullableString>(list + std::string(AnimationListFileExt));
    // Every piece counts as it stands, so a line break at the end names an animation that does not exist.
    for (size_t start = 0;;) {
      // "idle,walk" gives "idle" from the comma at 4, then "walk" from start 5 to the end. Empty
      // pieces are kept: "idle,,walk" asks for an animation with an empty name, and so does an
      // empty list.
      const size_t comma = text.find(',', start);
      names.Add(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  co_await LoadAnimationsFromAnimationNameAsync(dataAsset, names);
}

Task<> SpineInitializer::LoadAnimationsFromAnimationNameAsync(Ref<SkeletonDataAsset> dataAsset,
                                                              Array<std::string> names) {
  const Ref<Skeletal::SkeletonData> data = dataAsset->GetSkeletonData();
  if (!data) {
    // Logged rather than thrown, so the caller carries on without the listed animations.
    Log::Error("Load animations failed: null SkeletonData");
    co_return;
  }
  std::string text;
  for (const std::string& name : names) {
    // Timelines address bones and slots by index, so a cached animation serves only a figure of its layout.
    if (const auto* cached = _animationCache.Find(name); cached && (*cached)->FitsLayoutOf(*data)) {
      // The cached object is shared, not copied, so a change to it would show in every figure that
      // uses it.
      data->Animations.push_back(*cached);
      continue;
    }
    const NullableString animation =
        co_await _assetLoader->LoadAsync<NullableString>("Animations/" + name + std::string(AnimationFileExt));
    // Each file holds one member such as "idle": {...}, so the joined pieces become a single
    // object once braces are put around them. Every piece ends in a comma, which leaves one before
    // the closing brace for the parser to accept.
    text += animation;
    text += ',';
  }
  // Empty only when there were no names or the cache served them all, since each file read adds at
  // least its comma.
  if (text.empty()) co_return;

  const JsonValue members = JsonValue::Parse("{" + text + "}");
  const SkeletonJson reader({}, dataAsset->Scale);
  for (const auto& [key, value] : members.Members()) {
    try {
      reader.ReadAnimation(value, key, *data);
    } catch (const Error&) {
      // Adds the animation's key while keeping the original error nested inside. The loop ends
      // here, but animations read before this one stay in the data and in the cache.
      std::throw_with_nested(FormatError("Error reading animation: " + key));
    }
    // Stored under the key inside the file, not the file's name, so a later load finds it by
    // listing that key.
    _animationCache.Set(key, data->FindAnimation(key));
  }
}

// The cache is static, so this empties it for every initializer. Figures already loaded keep their
// animations through the references in their own data.
void SpineInitializer::ClearAnimationCache() { _animationCache.Clear(); }

void SpineInitializer::ClearModelDataCache() { _modelDataCache.clear(); }

}  // namespace Pumice::Spine
