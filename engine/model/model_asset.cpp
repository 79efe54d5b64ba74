#include "engine/model/model_asset.h"

#include "engine/core/binary_io.h"
#include "engine/device/asset.h"
#include "engine/render/background_decoding.h"
#include "engine/render/graphics_device.h"
#include "engine/serialization/message_pack.h"

namespace Engine {
namespace {

constexpr char Signature[] = "VCM1";

Ref<RefCounted> ImportModel(const AssetSource& source) {
  if (!source.Name.ends_with(".model")) return nullptr;
  return New<ModelAsset>(source.Data);
}

const AssetType::Registration modelFiles(AssetType::Of<ModelAsset>(), &ImportModel);

}  // namespace

ModelAsset::ModelAsset(std::span<const uint8_t> file) {
  BinaryReader reader(file, Signature);
  _rig = MessagePack::Deserialize<ModelRig>(reader.ReadBlock());
  // A model is loaded to be shown, so the card makes room for its pictures while they are decoded, and takes them as
  // soon as they are.
  _atlas = DecodeInBackground(reader.ReadBlock(), /*isUploadedOnArrival=*/true);
  GraphicsDevice::Reserve(*_atlas);
}

std::vector<uint8_t> ModelAsset::Write(const ModelRig& rig, std::span<const uint8_t> atlas) {
  BinaryWriter writer(Signature);
  writer.WriteBlock(MessagePack::Serialize(rig));
  writer.WriteBlock(atlas);
  return std::move(writer).Finish();
}

void ParseField(std::string_view text, Ref<ModelAsset>& value) {
  value = AssetType::Of<ModelAsset>().LoadReferenced(text).Cast<ModelAsset>();
  if (!value) throw FormatError("The bundle has no model \"" + std::string(text) + "\".");
}

}  // namespace Engine
