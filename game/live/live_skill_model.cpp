/*
 * Builds what a live shows and computes for each card's skill, once at construction, either for
 * one deck or for the members of a room.
 */
#include "game/live/live_skill_model.h"

#include "engine/core/format.h"
#include "engine/text/rich_text.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/text/defined_game_text_type.h"
#include "game/masters/text/live_texts.h"
#include "shared/objects/room.h"

namespace Game {

// The owner's name is escaped because the cast text is rich text, in which markup inside a name
// would otherwise take effect. Without a name the text mentions no owner.
LiveSkillModel::LiveSkillModel(Ref<Shared::Card> card, const Array<int>& mainCardIds,
                               std::optional<std::string> userName)
    : Card(card),
      Parameter(card, mainCardIds, card->OverwriteParameter ? card->OverwriteParameter->SkillId : std::nullopt),
      InvokeText(userName ? GameText::SkillCastFrom.Format(RichText::Escape(*userName))
                          : GameText::SkillCast.ToString()),
      NameAndLevel(Format("{0} Lv.{1}", card->Master()->SkillName, card->SkillLevel->Value)) {}

// The ids of all the given cards go to each model as its main cards, so pass the whole deck and
// not a part of it.
Array<Ref<LiveSkillModel>> LiveSkillModel::CreateLiveSkillModel(const Array<Ref<Shared::Card>>& cards) {
  const auto cardIds = cards.Select([](const auto& card) { return card->Id; });
  return cards.Select([&](const auto& card) { return New<LiveSkillModel>(card, cardIds); });
}

// Each member's card is reckoned with that member's own main cards, not with the other cards in
// the room.
Array<Ref<LiveSkillModel>> LiveSkillModel::CreateLiveSkillModel(const Array<Ref<RoomUser>>& users) {
  return users.Select([](const auto& user) { return New<LiveSkillModel>(user->Card, user->MainCardIds, user->Name); });
}

}  // namespace Game
