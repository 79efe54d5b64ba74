/*
 * Builds the animated model files of the characters and of the cards that have an outfit of their
 * own. The rig is assembled once from rig.json and acting.json: starred entries are doubled into
 * left and right, and expressions and gestures become lists the rig type can read. That one rig
 * and one Studio are shared by all recipes. Each model goes into its own bundle with a small
 * template naming it, and is drawn only when its recipe runs.
 */
#include <fmt/format.h>

#include "content/cast/cards.h"
#include "content/cast/drawing/figure.h"
#include "content/cast/drawing/studio.h"
#include "content/cast/model/model_file.h"
#include "engine/core/strings.h"
#include "engine/serialization/json.h"

namespace Content {
namespace {

/// How long a motion's own expression takes to come, and to go.
constexpr float ExpressionSeconds = 0.25F;

/// Turns each entry whose name ends in "*" into one for the left, mirrored, and one for the right.
Json BothSides(const Json& entries) {
  Json result = Json::array();
  for (const Json& entry : entries) {
    if (!entry["Name"].get<std::string>().ends_with('*')) {
      result.push_back(entry);
      continue;
    }
    // The star is replaced in the entry's serialized text, not just in its name, so a reference
    // inside the entry to another starred name can follow to the same side.
    Json left = Json::parse(Engine::Replace(entry.dump(), "*", "Left"));
    const auto mirror = [](Json& object, const char* member) {
      if (object.contains(member)) object[member] = -object[member].get<float>();
    };
    // Entries are written for the right side. The left one gets its pivot and its binding
    // rotations negated, and other members stay as written.
    mirror(left, "PivotX");
    if (left.contains("Bindings")) {
      for (Json& binding : left["Bindings"]) mirror(binding, "Rotation");
    }
    result.push_back(left);
    result.push_back(Json::parse(Engine::Replace(entry.dump(), "*", "Right")));
  }
  return result;
}

/// {"HeadX": 1} as [{"Parameter": "HeadX", member: 1}].
Json ByParameter(const Json& values, const char* member) {
  Json list = Json::array();
  for (const auto& value : values.items()) list.push_back({{"Parameter", value.key()}, {member, value.value()}});
  return list;
}

/// A gesture with an expression gives two motions: one with that expression built in, and one ending in "_E" without.
void AddMotions(Json& rig, const std::string& name, const Json& gesture, const Json& expressions) {
  const float duration = gesture["duration"];
  Json tracks = gesture["tracks"];
  const auto add = [&](const std::string& motion) {
    rig["Motions"].push_back({{"Name", motion},
                              {"Duration", duration},
                              {"Loops", gesture.value("loops", false)},
                              {"Tracks", ByParameter(tracks, "Keys")}});
  };
  // Must come before the loop below: `add` sees `tracks` by reference, so after the loop the
  // expression would be in this motion too.
  add(name + "_E");
  for (const auto& offset : expressions.at(gesture.value("expression", "E_normal")).items()) {
    // Eases in, holds and eases out: an offset of 1 over 2 seconds gives 0 at 0, 1 at 0.25, 1 at
    // 1.75 and 0 at 2. It replaces a track the gesture has for the same parameter. The times stay
    // in order for a duration of at least half a second.
    tracks[offset.key()] = {
        {0, 0}, {ExpressionSeconds, offset.value()}, {duration - ExpressionSeconds, offset.value()}, {duration, 0}};
  }
  add(name);
}

std::string ReadRig(const Catalog& catalog) {
  Json rig = catalog.ReadJson("cast/model/rig.json");
  for (const char* list : {"Parameters", "Deformers", "Layers"}) rig[list] = BothSides(rig[list]);
  const Json acting = catalog.ReadJson("cast/model/acting.json");
  for (const auto& expression : acting["expressions"].items()) {
    rig["Expressions"].push_back({{"Name", expression.key()}, {"Offsets", ByParameter(expression.value(), "Value")}});
  }
  for (const auto& gesture : acting["gestures"].items())
    AddMotions(rig, gesture.key(), gesture.value(), acting["expressions"]);
  return rig.dump();
}

}  // namespace

CONTENT_MAKER(CharacterModels, Stage::Assets) {
  using Engine::JsonSerializer;
  const auto studio = Studio::Load(catalog);
  const std::string rigText = ReadRig(catalog);
  // Rejecting unknown members makes a misspelt key in the rig's JSON an error here instead of a
  // setting that is silently ignored.
  const auto rig = std::make_shared<const Engine::ModelRig>(
      JsonSerializer::Deserialize<Engine::ModelRig>(rigText, JsonSerializer::UnknownMembers::Reject));
  // The part of the digest that all models have in common, computed once. Each recipe adds its
  // character and outfit to it.
  const std::string sources = Inputs(studio->Sources)
                                  .Text(rigText)
                                  .Code("cast/model/model_file.cpp")
                                  .Code("generator/picture.cpp")
                                  .Code("../engine/model/model_rig.h")
                                  .Code("../engine/model/model_asset.cpp")
                                  .Code("../engine/render/bitmap_codecs.cpp")
                                  .Digest();

  const auto add = [&](const std::string& name, int character, const std::string& outfit) {
    const std::string bundle = "ondemand_" + name;
    const std::string file = name + "_rig.model";
    const std::string root =
        fmt::format(R"(<Template><Object name="{}" component="CharacterModel" model="{}"/></Template>)", name, file);
    catalog.AddToBundle(bundle, name + ".xml", Recipe::Of(ToBytes(root)));
    // Captures by value, so the recipe holds on to the Studio and the rig. MakeModelFile takes the
    // rig by value and can fill in layer places without touching the shared one.
    catalog.AddToBundle(bundle, file, Recipe(Inputs().Text(sources).Number(character).Text(outfit), [=] {
                          return MakeModelFile(Figure(*studio, std::to_string(character), outfit), *rig);
                        }));
  };
  for (const Json& row : catalog.Rows("CharacterMaster")) {
    // Character 7 becomes "live2d_chara_0070001".
    add(fmt::format("live2d_chara_{:03}0001", row["Id"].get<int>()), row["Id"], "casual");
  }
  for (const CardDesign& card : CardDesign::ReadAll(catalog)) {
    // A card whose ClothCardId names another card gets no model here.
    if (card.ClothCardId == card.Id) add(fmt::format("live2d_card_chara_{:09}", card.Id), card.Character, card.Outfit);
  }
}

}  // namespace Content
