/*
 * Picks who talks in a cut-in and which script they follow. The constructor narrows the master
 * table to the conversations that this deck can fill, and Draw shuffles the deck and draws a
 * priority by weight. IsSatisfy then fits a script of that priority to the speakers, and may
 * reorder them. A cast with a blank script is the fallback, so a returned cast has a script to
 * read.
 */
#include "game/live/show/cutin/cutin_casting.h"

#include <numeric>
#include "engine/core/random.h"
#include "game/masters/live/live_cutin_master.h"

namespace Game {

namespace {

/// By a script's priority. Priority 0 stands for no script at all.
constexpr std::array SelectRates = {1, 2, 3, 5};

// Walks the weights with a ticket that has to lie below their total. With {1, 2, 3, 5}, ticket 4
// becomes 3, then 1, and stops at priority 2. A weight of 0 is stepped over.
int DrawPriority(const std::array<int, 4>& currentRates) {
  const int currentTotalRates = std::accumulate(currentRates.begin(), currentRates.end(), 0);
  int ticket = Random::Range(0, currentTotalRates);
  int priority = 0;
  for (; ticket >= currentRates[priority]; ++priority) ticket -= currentRates[priority];
  return priority;
}

}  // namespace

CutinCasting::CutinCasting(Array<int> characterIds) : _characterIds(std::move(characterIds)) {
  // An id of 0 leaves the position free, so it fits whatever deck this is.
  const auto isPresent = [this](int id) { return id == 0 || _characterIds.Contains(id); };
  _scripts = LiveCutinMaster::Where([&](const auto& row) {
    return !row->IsGeneral() && isPresent(row->CharacterId1) && isPresent(row->CharacterId2) &&
           isPresent(row->CharacterId3) && row->IsValidTerm() && row->IsAvailable();
  });
}

std::optional<CutinCast> CutinCasting::Draw(int skillPosition) const {
  const auto others =
      Random::Shuffled(Range(0, _characterIds.Count()).Where([=](int at) { return at != skillPosition; }));
  // A deck of two whose skill member is one of them leaves a single other, which gives no cast.
  if (others.Count() < 2) return std::nullopt;
  CutinCast cast{.Speakers = {others[0], others[1]}, .Script = New<LiveCutinMaster>()};
  if (skillPosition >= 0) cast.Speakers.Add(skillPosition);

  auto currentRates = SelectRates;
  for (int priority = DrawPriority(currentRates); priority > 0; priority = DrawPriority(currentRates)) {
    for (const auto& script : Random::Shuffled(_scripts)) {
      if (script->Priority() != priority || !IsSatisfy(*script, cast)) continue;
      cast.Script = script;
      return cast;
    }
    // Nothing of this priority fitted, so it leaves the draw. The weight of priority 0 stays,
    // which keeps the total above zero and ends the loop.
    currentRates[priority] = 0;
  }
  return cast;
}

bool CutinCasting::IsSatisfy(const LiveCutinMaster& script, CutinCast& cast) const {
  const auto character = [&](int panel) { return _characterIds[cast.Speakers[panel]]; };
  const auto allows = [&](int position, int panel) {
    return script.Item(position) < 1 || script.Item(position) == character(panel);
  };
  // Two speakers fill positions 1 and 2, so a script with Has1 is turned down. Of three, the last
  // stays last and has to suit position 2.
  if (cast.Speakers.Count() == 2 ? script.Has1() : !allows(2, 2)) return false;

  const int first = cast.PositionOf(0);
  // The swap needs the script to name speaker 0 for the second place; a free position is no reason
  // to swap. The cast changes just on success, so a refused script leaves it as it was for the
  // next.
  if (allows(first, 1) && script.Item(first + 1) == character(0)) {
    std::swap(cast.Speakers[0], cast.Speakers[1]);
    return true;
  }
  return allows(first, 0) && allows(first + 1, 1);
}

}  // namespace Game
