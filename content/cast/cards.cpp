/*
 * Turns the members of cast/cards.json into card designs, and those into master rows and pictures.
 * Every choice follows from a member's place in the file and the rarity of the kind, not from
 * chance, so the row maker and the picture maker can each call ReadAll and get the same designs.
 * ReadAll looks its characters up in CharacterMaster, so those rows have to be in the catalog
 * before it runs. The picture functions fill their templates from copies of a design's
 * Illustrations, to which they add values of their own.
 */
#include "content/cast/cards.h"

#include <fmt/format.h>

#include "content/generator/placeholders.h"

namespace Content {
namespace {

// A card's id is its character's id times this, plus the rarity: character 12 at rarity 4 has card
// 12004. Two kinds of the same rarity would therefore give a member the same id twice.
constexpr int IdsPerCharacter = 1000;
constexpr int AttributeCount = 5;
// Cards up to this rarity are permanent, and cards from it upwards get a premium scene, so a card
// of exactly this rarity is both.
constexpr int TopRarity = 4;
constexpr int TitleDisplayGroup = 1;

// Illustrations are composed on a canvas of this size.
constexpr int CanvasWidth = 1920;
constexpr int CanvasHeight = 1440;
constexpr int FaceY = 540;

// Wraps round the list: turn 7 in a list of three picks entry 1. The list must not be empty, since
// its size is the divisor. The result refers into `choices`, so a temporary list is good only
// until the end of the full expression.
const Json& InTurn(const Json& choices, int turn) { return choices[static_cast<std::size_t>(turn) % choices.size()]; }

// `art` lists several backdrops, poses and faces; the copy keeps one of each. The backdrop "home"
// stands for that of the character's unit.
Json Illustration(const CardDesign& card, const Json& art, const Json& home, int turn) {
  Json values = art;
  for (const char* choice : {"backdrop", "pose", "face"}) values[choice] = InTurn(art[choice], turn);
  if (values["backdrop"] == "home") values["backdrop"] = home;
  // Even turns put the face right of the middle, at 960 + 50 = 1010, and odd ones left, at 910.
  // The lean takes the same sign.
  const int side = turn % 2 == 0 ? 1 : -1;
  values.update({{"character", card.Character},
                 {"outfit", card.Outfit},
                 {"seed", card.Id % 97},
                 {"faceY", FaceY},
                 {"faceX", CanvasWidth / 2 + side * 50},
                 {"lean", side * (art["overlay"] == "confetti" ? 8 : 3)}});
  return values;
}

/// Shares a card's power among its three parameters, with one of them ahead.
Json Parameters(int power, int turn) {
  Json parameters;
  for (int index = 0; index < 3; ++index) {
    // The middle term gives one parameter a twelfth more and another a twelfth less, and `turn`
    // decides which; the last adds 0 to 90 so that the numbers look less even. Power 1200 at turn
    // 0 gives 1300, 1230 and 1160.
    parameters.push_back(power + power * (1 - (index + turn) % 3) / 12 + (turn * 7 + index * 3) % 10 * 10);
  }
  return parameters;
}

const Json& CharacterRow(const Catalog& catalog, int id) {
  for (const Json& row : catalog.Rows("CharacterMaster")) {
    if (row["Id"] == id) return row;
  }
  throw ContentError(fmt::format("cards.json names character {}, who has no row", id));
}

void AddIllustration(Catalog& catalog, const CardDesign& card, std::size_t option) {
  // A copy, because each view below writes its size and window into it.
  Json values = card.Illustrations[option];
  const std::string name = fmt::format("{:09}_{}", card.Id, option);
  const auto fill = [&](const char* source) { return FillPlaceholders(catalog.ReadSource(source), values); };
  const auto addView = [&](const char* kind, int width, int height, const std::string& viewBox) {
    values.update({{"width", width}, {"height", height}, {"viewBox", viewBox}});
    catalog.AddPicture(fmt::format("ondemand/{0}/{0}_{1}.jpg", kind, name), fill("cast/pictures/card.svg"));
  };
  // A square window around the face, as an SVG viewBox. `shareAbove` is the part of it above the
  // face's middle. With zoom 1 and the face at 1010, 400 units and 0.42 give "810 372 400 400".
  const auto aroundFace = [&](float figureUnits, float shareAbove) {
    const float side = figureUnits * values["zoom"].get<float>();
    return fmt::format("{0:.0f} {1:.0f} {2:.0f} {2:.0f}", values["faceX"].get<float>() - side / 2,
                       FaceY - side * shareAbove, side);
  };
  addView("card_chara", 1600, 1200, fmt::format("0 0 {} {}", CanvasWidth, CanvasHeight));
  addView("card_icon", 256, 256, aroundFace(400, 0.42F));
  addView("card_bigIcon", 512, 512, aroundFace(580, 0.36F));

  // The templates from here on are filled with the size and viewBox that the last view left in
  // `values`, so the order of the calls matters.
  const std::string transparent = "card_chara_transparent_" + name;
  catalog.AddToBundle("ondemand_" + transparent, transparent + ".png",
                      catalog.Picture(".png", fill("cast/pictures/card_figure.svg")));
  if (option == 1 && card.Row["RarityPrimaryKey"] >= TopRarity) {
    catalog.AddPicture("ondemand/gacha/top/live2d_bg/card_background_" + name + ".jpg",
                       fill("cast/pictures/card_backdrop.svg"));
  }
}

/// The moving version of the upgraded illustration. Those of special cards are outlined too.
void AddPremiumScene(Catalog& catalog, const CardDesign& card) {
  constexpr int SpecialRarity = 7;
  const bool isOutlined = card.Row["RarityPrimaryKey"] == SpecialRarity;
  // Later values win: the illustration overrides the character's row where they share a key, and
  // the outline settings override both.
  Json values = CharacterRow(catalog, card.Character);
  values.update(card.Illustrations.back());
  values.update({{"isOutlined", isOutlined ? "true" : "false"}, {"standX", isOutlined ? 60 : 0}});

  const auto fill = [&](const char* source) {
    // Values from the character's row end up inside XML, where a character such as & has to be
    // escaped.
    return FillPlaceholders(catalog.ReadSource(source), values, Escape::Xml);
  };
  const std::string name = fmt::format("premium_card_{:09}", card.Id);
  const auto addPicture = [&](const std::string& asset, const char* source) {
    catalog.AddToBundle("ondemand_" + name, name + "/" + asset, catalog.Picture(asset, fill(source)));
  };
  addPicture("backdrop.jpg", "cast/pictures/card_backdrop.svg");
  addPicture("figure.png", "cast/pictures/card_figure.svg");
  addPicture("autograph.png", "cast/premium/autograph.svg");
  addPicture("dissolve.png", "cast/premium/dissolve.svg");
  catalog.AddToBundle("ondemand_" + name, name + "/" + name + ".xml",
                      Recipe::Of(ToBytes(fill("cast/premium/scene.xml"))));
}

void AddSmallFigures(Catalog& catalog, const CardDesign& card) {
  // Number is the last part of the file name, padded to two digits.
  static constexpr struct {
    int Number;
    const char* Pose;
    const char* Face;
  } Poses[] = {{0, "stand", "normal"}, {1, "cheer", "joy"},  {2, "slump", "cry"},
               {10, "mix", "normal"},  {11, "hype", "wink"}, {12, "mix", "cry"}};
  const std::string source = catalog.ReadSource("cast/pictures/small_figure.svg");
  for (const auto& [number, pose, face] : Poses) {
    const Json values = {{"character", card.Character}, {"outfit", card.Outfit}, {"pose", pose}, {"face", face}};
    catalog.AddPicture(fmt::format("ondemand/sd_card_chara/sd_card_chara_{:09}_{:02}.png", card.Id, number),
                       FillPlaceholders(source, values));
  }
}

}  // namespace

std::vector<CardDesign> CardDesign::ReadAll(const Catalog& catalog) {
  const Json source = catalog.ReadJson("cast/cards.json");
  std::vector<CardDesign> cards;
  // Counts members, not cards. All cards of a member share it, and moving a member within the file
  // changes the choices of those after it.
  int place = 0;
  for (const Json& member : source["members"]) {
    const Json& character = CharacterRow(catalog, member["character"]);
    // JSON keys are text, so the unit's number is dumped to look it up: 2 becomes "2".
    const Json& home = source["homes"].at(character["UnitPrimaryKey"].dump());
    for (std::size_t index = 0; index < member["titles"].size(); ++index) {
      // Titles and kinds are paired by index. A member with fewer titles gets fewer cards, and a
      // title without a kind throws.
      const Json& kind = source["kinds"].at(index);
      const int rarity = kind["rarity"];
      // Each unit starts one step further on, so that its leader does not always get the same choice.
      const int turn = place + place / 4 + rarity;
      CardDesign card{.Character = member["character"], .Outfit = kind["outfit"]};
      // The id comes before the illustrations, which take their seed from it, and those come
      // before the row, which reads the first one's faceX.
      card.Id = card.Character * IdsPerCharacter + rarity;
      card.ClothCardId = card.Character * IdsPerCharacter + kind.value("clothOf", rarity);
      for (const Json& art : kind["art"]) card.Illustrations.push_back(Illustration(card, art, home, turn));
      // Attributes run from 1 to 5: place 3 at rarity 4 gives 1 + 11 % 5 = 2. The illustration
      // distances measure from the canvas centre in half canvases, so FaceY 540 of 1440 gives 1 -
      // 0.75 = 0.25. A ClothCardId of 0 means the card's own costume.
      card.Row = {{"Id", card.Id},
                  {"RarityPrimaryKey", rarity},
                  {"CardName", member["titles"][index]},
                  {"AttributePrimaryKey", 1 + (place + rarity * 2) % AttributeCount},
                  {"CharacterPrimaryKey", card.Character},
                  {"SkillParameterPrimaryKey", InTurn(kind["skills"], turn)},
                  {"SkillName", member["skill"]},
                  {"PassiveSkillPrimaryKey", InTurn(kind.value("passives", Json::array({0})), place)},
                  {"MaxParameters", Parameters(kind["power"], turn)},
                  {"GachaMessage", character["ProfileAnswers"].back()},
                  {"ClothCardId", card.ClothCardId == card.Id ? 0 : card.ClothCardId},
                  {"DebutOrder", rarity * 100 + place},
                  {"CardIllustHeadDistanceY", {1 - 2.0 * FaceY / CanvasHeight}},
                  {"CardIllustCenterDistanceX", {2 * card.Illustrations[0]["faceX"].get<double>() / CanvasWidth - 1}},
                  {"CanUseCommonCardStackStock", rarity <= TopRarity},
                  {"IsPermanent", rarity <= TopRarity}};
      cards.push_back(std::move(card));
    }
    ++place;
  }
  return cards;
}

CONTENT_MAKER(CardRows, Stage::Rows) {
  for (const CardDesign& card : CardDesign::ReadAll(catalog)) {
    catalog.AddRow("CardMaster", card.Row);
    if (card.Row["RarityPrimaryKey"] != TopRarity) continue;
    catalog.AddRow("CardDisplayMaster", {{"Id", card.Id},
                                         {"GroupId", TitleDisplayGroup},
                                         {"CardPrimaryKey", card.Id},
                                         {"CardType", "LimitBreak"},
                                         {"Rate", 1}});
  }
}

CONTENT_MAKER(CardPictures, Stage::Assets) {
  for (const CardDesign& card : CardDesign::ReadAll(catalog)) {
    for (std::size_t option = 0; option < card.Illustrations.size(); ++option) AddIllustration(catalog, card, option);
    AddSmallFigures(catalog, card);
    if (card.Row["RarityPrimaryKey"] >= TopRarity) AddPremiumScene(catalog, card);
  }
  // Goes through all rows of the table, not just the designs above. The ending _1 is the upgraded
  // illustration, option 1 in AddIllustration.
  for (const Json& row : catalog.Rows("CardMaster")) {
    catalog.Require(fmt::format("ondemand/card_chara/card_chara_{:09}_1.jpg", row["Id"].get<int>()), "CardMaster");
  }
}

}  // namespace Content
