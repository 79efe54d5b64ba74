/*
 * Makes up the two inputs of a result scene, a draw option and an answer, from local master data
 * and a given list of cards.
 */
#include "game/gacha/draw/sample_draw.h"

namespace Game::SampleDraw {

Ref<GachaDrawMaster> DrawMasterOrFirst(int drawMasterId) {
  return GachaDrawMaster::GetOrDefault(drawMasterId) ? GachaDrawMaster::Get(drawMasterId)
                                                     : GachaDrawMaster::GetList().First();
}

Ref<GachaResponse> Answer(Array<Ref<GachaCard>> drawn, int ownedCount) {
  const auto response = New<GachaResponse>();
  response->Cards = drawn.Take(ownedCount).Select([](const Ref<GachaCard>& drawnCard) {
    const auto card = New<Card>();
    card->Id = drawnCard->CardId;
    return card;
  });
  // Moved only after `Take` has read the list, since a moved-from list could leave `Cards` short.
  response->DrawCards = std::move(drawn);
  return response;
}

}  // namespace Game::SampleDraw
