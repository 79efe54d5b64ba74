/*
 * Decides which gachas the top offers, which one it opens on and which card stands behind it. The
 * constructor filters and sorts the list, then picks the opening gacha from the status and the
 * save data. Selecting a gacha runs OnSelected, which resets the card and the mode, and views
 * follow through the reactive properties. PickupCards supplies the cards both for that reset and
 * for stepping on to the next picture.
 */
#include "game/gacha/top/gacha_top_model.h"

#include "game/app/save_data/gacha_save_data.h"
#include "game/app/tutorial/tutorial_manager.h"

namespace Game {
namespace {

// An absent map or a missing id counts as 0.
int CountOf(const Map<int, int>& counts, int id) { return counts.IsAbsent() ? 0 : counts.GetValueOrDefault(id); }

bool IsBelowLimit(const Ref<GachaDrawMaster>& draw, const Ref<Shared::GachaStatus>& status) {
  // A DrawLimit of 0 means no limit. With a limit of 3, two draws so far still pass and three do
  // not.
  return draw->DrawLimit == 0 || CountOf(status->LimitCounts, draw->Id) < draw->DrawLimit;
}

bool IsFreeDraw(const Ref<GachaDrawMaster>& draw) {
  return draw->StockPrimaryKey == StockMaster::FreeDiamondId && draw->StockAmount == 0;
}

// A gacha without an entry gets a new, default count object, so callers need no null check.
Ref<Shared::GachaAuditionCount> AuditionOf(const Ref<Shared::GachaStatus>& status, int gachaId) {
  const auto found = status->AuditionCounts.IsAbsent() ? nullptr : status->AuditionCounts.GetValueOrDefault(gachaId);
  return found ? found : New<Shared::GachaAuditionCount>();
}

}  // namespace

GachaTopModel::GachaTopModel(const Ref<Shared::GachaStatus>& status, bool forceSelectLastCheckedGachaIndex) {
  // A gacha stays while one of its options can be drawn, or resets daily even if used up today.
  // One without draw options drops out.
  GachaMasters = GachaSaveData::GetValidGachaMasters(status->OverrideEndDate)
                     .Where([&](const auto& gacha) {
                       return gacha->GetDraws().Any(
                           [&](const auto& draw) { return draw->IsResetLimitEveryday || IsBelowLimit(draw, status); });
                     })
                     .OrderBy([](const auto& gacha) { return gacha->AscendingSortId; });

  _selection = SelectedGachaMaster.Subscribe([this](const Ref<GachaMaster>&) { OnSelected(); });

  const auto saved = GachaSaveData::Load();
  int index = -1;
  if (!forceSelectLastCheckedGachaIndex) {
    const auto freeDraw = [&](const Ref<GachaMaster>& gacha) {
      return gacha->Type != GachaType::Audition &&
             gacha->GetDraws().Any([&](const auto& draw) { return IsFreeDraw(draw) && IsBelowLimit(draw, status); });
    };
    // Both the cycles and the draws must have room, though a free draw passes the second test.
    // With 3 cycles of 10 draws, 2 adoptions and 9 draws qualify, but 3 adoptions do not.
    const auto auditionToPlay = [&](const Ref<GachaMaster>& gacha) {
      if (gacha->Type != GachaType::Audition) return false;
      const auto audition = AuditionOf(status, gacha->Id);
      return gacha->GetDraws().Any([&](const auto& draw) {
        return (gacha->StepLoopCount == 0 || audition->LimitCount < gacha->StepLoopCount) &&
               (draw->DrawLimit == 0 || audition->AuditionCount < draw->DrawLimit || IsFreeDraw(draw));
      });
    };
    const auto unseen = [&](const Ref<GachaMaster>& gacha) { return !saved->CheckedGachaIDs.Contains(gacha->Id); };
    // Each test runs over the whole list before the next is tried, so a free draw late in the list
    // wins over an unseen gacha at its head.
    for (const auto& test : {std::function<bool(const Ref<GachaMaster>&)>(freeDraw), {auditionToPlay}, {unseen}}) {
      index = GachaMasters.FindIndex(test);
      if (index >= 0) break;
    }
  }
  // Reached when the last one is asked for and also when no test matched. If that gacha is no
  // longer offered, the index stays -1 and the first is taken; an empty list selects nothing.
  if (index < 0)
    index = GachaMasters.FindIndex([&](const auto& gacha) { return gacha->Id == saved->LastCheckGachaId; });
  if (!GachaMasters.IsEmpty()) SetSelectedGachaIndex(std::max(index, 0));
  // The selection above has already run OnSelected, so that method must not rely on _status.
  _status = status;
  // SelectBonusDict and UpdateSelectBonus need a map to work on, so an absent one is replaced in
  // the status itself.
  if (_status->SelectBonusCounts.IsAbsent()) _status->SelectBonusCounts = Map<int, int>::Empty();
}

int GachaTopModel::SelectedGachaIndex() const {
  const auto& selected = SelectedGachaMaster.Value();
  if (!selected) return -1;
  return GachaMasters.FindIndex([&](const auto& gacha) { return gacha->Id == selected->Id; });
}

void GachaTopModel::SetSelectedGachaIndex(int index) {
  if (index < 0 || index >= GachaMasters.Count()) throw ArgumentError("no gacha at that index");
  SelectedGachaMaster.SetValue(GachaMasters[index]);
}

Array<Ref<CardMaster>> GachaTopModel::PickupCards() {
  const auto& gacha = SelectedGachaMaster.Value();
  if (gacha && !gacha->PickUpCards().IsEmpty()) return gacha->PickUpCards();
  return GetRandomOtherCardsFromConstant(gacha);
}

bool GachaTopModel::HasSpecificBG() const {
  const auto& gacha = SelectedGachaMaster.Value();
  return gacha && gacha->HasSpecificBg;
}

Array<Ref<CardMaster>> GachaTopModel::GetRandomOtherCardsFromConstant(const Ref<GachaMaster>& gacha) {
  if (!gacha || gacha->HasSpecificBg) return {};
  // The random choice is kept for the life of the model. A new choice at each call could lose the
  // shown card from the list that GetPickupNextIllustOrCard searches.
  if (const auto cached = _cachedRandomOtherCardsDict.Find(gacha->Id)) return *cached;
  return _cachedRandomOtherCardsDict.GetOrAdd(gacha->Id) = gacha->GetRandomMaxRarityOtherCards();
}

void GachaTopModel::OnSelected() {
  // Cleared first, so a gacha without cards ends with none shown. The mode is reset before the new
  // card is set, so that card opens as an illustration.
  ShowCard.SetValue(nullptr);
  IsLive2DMode.SetValue(false);
  const auto pickUps = PickupCards();
  if (!pickUps.IsEmpty())
    ShowCard.SetValue(Shared::Card::CreatePerfectCard(pickUps.First()->Id, CardIllustType::MaxLimitBreak));
}

Ref<Shared::Card> GachaTopModel::GetPickupNextIllustOrCard(bool forceNextCard) {
  const auto pickUps = PickupCards();
  const auto& shown = ShowCard.Value();
  if (pickUps.IsEmpty() || !shown) return nullptr;

  const int index = pickUps.FindIndex([&](const auto& card) { return card->Id == shown->Id; });
  // This changes the shown card in place, even when the next card is forced. The same object may
  // be returned, so a caller has to force the notification.
  shown->IllustType = shown->GetNextIllustType();
  if (shown->IllustType != CardIllustType::LimitBreak && !forceNextCard) return shown;
  // The step wraps round: with 3 pick-ups, index 2 leads to 0. A shown card that is not in the
  // list has index -1 and leads to the first.
  return Shared::Card::CreatePerfectCard(pickUps[(index + 1) % pickUps.Count()]->Id, CardIllustType::MaxLimitBreak);
}

}  // namespace Game
