/*
 * Turns a figure's columns into a walking path and draws its random looks. The body comes from the
 * variants of its skin, while face and hair are plain numbers. `GenerateMobParts` stores what it
 * draws, and `Parts` returns that until the next draw.
 */
#include "game/masters/map/map_mob_master.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "game/masters/characters/cloth_master.h"

namespace Game {

namespace {

constexpr int FaceCount = 3;
constexpr int HairCount = 20;

// The variant has at least two digits: "face" and 2 give `spine_mob_face_02`.
std::string PartName(std::string_view part, int variant) { return Format("spine_mob_{0}_{1:00}", part, variant); }

}  // namespace

Array<Vector3> MapMobMaster::WayPoints() const {
  const Array<Vector2> stops = {Vector2(WayPoint1X, WayPoint1Y), Vector2(WayPoint2X, WayPoint2Y),
                                Vector2(WayPoint3X, WayPoint3Y), Vector2(WayPoint4X, WayPoint4Y),
                                Vector2(WayPoint5X, WayPoint5Y)};
  auto path = stops.TakeWhile([](Vector2 stop) { return stop != Vector2(); });
  // Added after the cut, so a figure that starts at (0, 0) still keeps its way points. The path
  // thus has at least one point.
  path.Insert(0, Position());
  return path.Select([](Vector2 point) { return ToVector3(point); });
}

Array<std::string> MapMobMaster::GenerateMobParts() {
  // One summer period that holds now is enough to switch to the summer skin.
  const bool isSummer = SummerClothMaster::Any([](const auto& period) { return period->IsValidTerm(); });
  const Array<int> bodies = MobBodyVariantMaster::GetVariants(isSummer ? SummerSkin : Skin);
  // Body 1 stands in when the skin has no variants. The + 1 makes face and hair numbers start at
  // 1.
  _parts = {PartName("body", bodies.IsEmpty() ? 1 : Random::Pick(bodies)),
            PartName("face", Random::Range(0, FaceCount) + 1), PartName("hair", Random::Range(0, HairCount) + 1)};
  return _parts;
}

Array<int> MobBodyVariantMaster::GetVariants(int skin) {
  return Where([&](const auto& row) { return row->Skin == skin; }).Select([](const auto& row) { return row->SpineId; });
}

}  // namespace Game
