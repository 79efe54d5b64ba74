/*
 * Builds the texts and asset paths for birthday halls and flower stands. A stand's name and
 * description go through the same steps: an unknown flower type gives an empty text, then an
 * overwrite text wins, and else the text is put together from the character, the type and the
 * anniversary. The image paths come from ids alone.
 */
#include "game/masters/map/birthday_masters.h"

#include "engine/core/format.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

namespace {

bool IsKnown(MapBirthdayFlowerType type) {
  return type == MapBirthdayFlowerType::Public || type == MapBirthdayFlowerType::Private;
}

}  // namespace

// The character must not be null. Its id is padded to three digits, so 7 becomes `007`.
std::string MapBirthdayHallMaster::GetPrivateBirthdayFlowerShareImagePath(const Ref<CharacterMaster>& character) {
  return Format("ondemand/birthdayhall/private_flower_share/private_flower_share_{0:D3}.png", character->CharacterId());
}

std::string MapBirthdayHallMaster::GetTowerBoardImagePath(const Ref<CharacterMaster>& character) {
  return Format("ondemand/birthdayhall/tower_board/tower_board_{0:D3}.png", character->CharacterId());
}

std::string MapBirthdayFlowerMaster::GetName() const {
  // This test comes before the overwrite, so a row of another type stays nameless even if it has
  // an overwrite name.
  if (!IsKnown(FlowerType)) return "";
  if (!OverwriteName.empty()) return OverwriteName;

  std::string name = "[" + Character()->FullName + "]";
  if (FlowerType == MapBirthdayFlowerType::Public) return name + GameText::PublicBirthdayFlower.ToString();
  // Public stands have returned by now, so an anniversary shows in private names alone. The parts
  // end up as "[full name]", anniversary, flower label.
  if (AnniversaryId != 0) name += GameText::Anniversary.Format(AnniversaryId);
  return name + GameText::PrivateBirthdayFlower.ToString();
}

std::string MapBirthdayFlowerMaster::GetDescription() const {
  if (!IsKnown(FlowerType)) return "";
  if (!OverwriteDescription.empty()) return OverwriteDescription;

  if (FlowerType == MapBirthdayFlowerType::Public) {
    return GameText::PublicBirthdayFlowerDescription.Format(Character()->FullName);
  }
  // With no anniversary, or a card id that is not in the table, `card` is null and the plain
  // private description below is used.
  if (const auto card = AnniversaryId != 0 ? CardMaster::GetOrDefault(RequiredCardId) : nullptr) {
    return GameText::PrivateBirthdayFlowerWithAnnivDescription.Format(card->GetCardAndCharacterName());
  }
  return GameText::PrivateBirthdayFlowerDescription.Format(Character()->FullName);
}

std::string MapBirthdayHallMaster::GetBackgroundAssetFilePath() const {
  // Here the id is not padded, unlike in the image paths above: 7 gives `BirthdayHall_7`.
  return Format("BirthdayHall_{0}", Character()->CharacterId());
}

std::string MapBirthdayFlowerMaster::GetTexturePath() const {
  return Format("ondemand/birthday_flower_icon/birthday_flower_{0}.png", Id);
}

}  // namespace Game
