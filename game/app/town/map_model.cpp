/*
 * Draws one random state of the town and keeps it in a shared instance until it is deleted or
 * replaced. Construction picks the open maps, casts unlocked scenes onto free spots, adds extras,
 * chooses the map to open on, draws one object per spot, and notes when the master data next
 * changes. The queries then filter those stored arrays by map, so screens see the same draw until
 * a new model is made.
 */
#include "game/app/town/map_model.h"

#include "engine/core/random.h"
#include "game/app/player.h"
#include "game/app/player_episodes.h"
#include "game/app/player_profile.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/map/map_object_master.h"
#include "game/masters/story/episode_master.h"
#include "pumice/extensions/list_extensions.h"
#include "shared/logic/weight_random_table.h"

namespace Game {

namespace {

constexpr int MaxStoryCharactersOnMap = 6;
/// From a scene's feet to about its faces.
constexpr float StartAxisYOffset = 280;

constexpr auto IsInTerm = [](const auto& row) { return row->IsValidTerm(); };

Ref<MapModel>& Current() {
  // The holder is allocated and never freed, so no destructor runs on it at exit.
  static auto& instance = *new Ref<MapModel>;
  return instance;
}

/// The map episodes that have a scene and whose conditions are met, in term or not.
Array<Ref<EpisodeMaster>> UnlockedEpisodes() {
  return EpisodeMaster::Where([](const auto& episode) {
    // The key check guarantees that `EventOf` has a row to find for each of these episodes.
    return episode->Category == EpisodeCategory::Map && MapEventMaster::ContainsKey(episode->Id) &&
           episode->IsAvailable();
  });
}

Ref<MapEventMaster> EventOf(const Ref<EpisodeMaster>& episode) { return MapEventMaster::Get(episode->Id); }
bool IsBirthday(const Ref<EpisodeMaster>& episode) { return EventOf(episode)->EventType == MapEventType::Birthday; }
bool IsRead(const Ref<MapEventMaster>& event) { return Player::Episodes().IsEpisodeRead(EpisodeCategory::Map, event->Id); }

/// Birthdays come first, then unread special scenes in their order, then unread ones, then the rest.
float CalcEventRate(const Ref<MapEventMaster>& event) {
  const bool isRead = IsRead(event);
  // A special scene that has been read skips this and competes as an ordinary read one. An unread
  // ordinary scene with two characters scores 5.4 plus the random part, and each further character
  // adds 0.2.
  if (event->EventType == MapEventType::Special && !isRead) return 15;
  const float base = (event->EventType == MapEventType::Birthday ? 100 : 0) + (isRead ? 0 : 5);
  return base + 0.2f * static_cast<float>(event->CharactersPrimaryKey.Count()) + Random::Value();
}

bool IsSpecial(const Ref<MapCharacterData>& character) { return character->Event->EventType == MapEventType::Special; }

/// The lowest comes first: with special scenes about, only a birthday outranks them.
std::pair<float, int> StartOrder(const Ref<MapCharacterData>& character, bool hasSpecial) {
  // An unread special scene gives -150 and other special entries about -101, with the lower event
  // id winning a tie. An unread birthday gives -1000, as does any unread scene when no special one
  // is about; the rest lie near -1.
  if (IsSpecial(character)) return {character->IsNew() ? -150 : -101 - Random::Value(), character->Event->Id};
  const bool isUrgent = character->IsNew() && (!hasSpecial || character->Event->EventType == MapEventType::Birthday);
  return {isUrgent ? -1000 : -1 - Random::Value(), 0};
}

}  // namespace

namespace {

bool IsBeginningOver() {
  return Player::IsSignedIn() && TutorialPhaseExtensions::IsMainTutorialEnded(Player::Profile().TutorialPhase());
}

}  // namespace

Ref<MapModel> MapModel::Instance() {
  // A model drawn during the tutorial is thrown away at the first request after it ends. The new
  // one records that it was drawn afterwards, so the swap does not repeat.
  if (Current() && !Current()->_isDrawnAfterBeginning && IsBeginningOver()) DeleteInstance();
  if (!Current()) Current() = New<MapModel>();
  return Current();
}

void MapModel::DeleteInstance() { Current() = nullptr; }

MapModel::MapModel() : _isDrawnAfterBeginning(IsBeginningOver()) {
  // The order matters: characters are placed only on the maps selected here, and the start map is
  // chosen from the characters placed.
  CreateMasterCache();
  CreateCharacterDataArray();
  ChooseStartMap();
  CreateObjectDataArray();
  SetNextUpdateDate();
}

bool MapModel::NeedsForceBirthdayMap() const {
  return StoryCharactersOn(BirthdayCafeMapId).Any([](const auto& who) { return who->IsNew(); });
}

bool MapModel::NeedsUpdateMap() const { return _nextUpdateDate < DateTimeHelper::Now(); }

Array<Ref<MapCharacterData>> MapModel::GetAllCharacterData() const {
  return _characterDataArray.Where([this](const auto& character) { return character->MapId() == CurrentMapId; });
}

Array<Ref<IMapObjectData>> MapModel::GetObjectData() const {
  return _objectDataArray.Where([this](const auto& object) { return object->MapId() == CurrentMapId; });
}

void MapModel::SetReadInSpot(int spotId) {
  // A spot is keyed by map and spot id together, so the id is matched on the current map alone.
  for (const auto& character : GetAllCharacterData()) {
    if (character->SpotId == spotId) character->SetRead();
  }
}

Array<Ref<AreaMapSymbolData>> MapModel::GetSymbolData() const {
  return _mapMasters.Select(
      [this](const auto& map) { return New<AreaMapSymbolData>(map, StoryCharactersOn(map->Id)); });
}

void MapModel::ChangeMapId(int id) {
  CurrentMapId = id;
  // The view opens on a new character's spot if there is one. Without a story character or a spot
  // row, `StartAxis` keeps its earlier value.
  const auto first =
      StoryCharactersOn(id).OrderByDescending([](const auto& who) { return who->IsNew(); }).FirstOrDefault();
  const Ref<MapSpotMaster> spot = first ? MapSpotMaster::GetOrDefault({id, first->SpotId}) : nullptr;
  if (!spot) return;
  const Array<Vector2> positions = spot->Positions();
  Vector2 sum;
  for (const Vector2 position : positions) sum += position;
  // The centre of the spot's positions, raised: (100, 0) and (300, 0) give (200, 280). A scene is
  // placed only where each of its characters has a position, so the count is not zero.
  StartAxis = sum / static_cast<float>(positions.Count()) + Vector2(0, StartAxisYOffset);
}

void MapModel::CreateMasterCache() {
  const bool isBirthday = UnlockedEpisodes().Where(IsInTerm).Any(&IsBirthday);
  const auto open = MapMaster::Where([isBirthday](const auto& map) {
    // A birthday scene in term opens the café even when the map's own term or conditions would
    // keep it closed.
    return (map->IsValidTerm() && map->IsAvailable()) || (isBirthday && map->Id == BirthdayCafeMapId);
  });
  // Only open maps hide others, and the ids are gathered before any map is dropped. If A hides B
  // and B hides C, only A remains.
  const Array<int> hiddenIds = open.Select([](const auto& map) { return map->HideMapId; });
  _mapMasters = open.Where([&](const auto& map) { return !hiddenIds.Contains(map->Id); });
}

bool MapModel::IsSelected(int mapId) const {
  return _mapMasters.Any([mapId](const auto& map) { return map->Id == mapId; });
}

Array<Ref<MapCharacterData>> MapModel::StoryCharactersOn(int mapId) const {
  return _characterDataArray.Where(
      [mapId](const auto& character) { return character->IsNormalCharacter() && character->MapId() == mapId; });
}

void MapModel::CreateCharacterDataArray() {
  auto freeSpots =
      MapSpotMaster::Where([this](const auto& spot) { return spot->IsValidTerm() && IsSelected(spot->MapPrimaryKey); });
  auto candidates = UnlockedEpisodes().Where(IsInTerm).Select(&EventOf);
  const auto isPlaced = [this](const Ref<CharacterMaster>& character) {
    return _characterDataArray.Any(
        [&](const auto& placed) { return placed->Master->CharacterId() == character->CharacterId(); });
  };
  // Each pass removes at least the chosen event, placed or not, so the loop ends. It also drops
  // scenes that share a placed character: once a scene with 1 and 2 stands, one with 2 and 3 is
  // out, and nobody appears in two scenes.
  while (candidates.Any()) {
    const auto event = candidates.OrderByDescending(&CalcEventRate).First();
    PlaceEvent(event, freeSpots);
    candidates.RemoveAll([&](const auto& other) { return other == event || other->Characters().Any(isPlaced); });
  }

  // Extras come after the loop because `isPlaced` reads the `Master` of every entry, and a
  // passer-by has none.
  for (const auto& mob : MapMobMaster::Where(IsInTerm)) {
    if (IsSelected(mob->MapPrimaryKey)) _characterDataArray.Add(New<MapCharacterData>(mob));
  }
}

void MapModel::PlaceEvent(const Ref<MapEventMaster>& event, Array<Ref<MapSpotMaster>>& freeSpots) {
  const int count = event->CharactersPrimaryKey.Count();
  const auto spot = RandomOrDefault(freeSpots.Where([&](const auto& candidate) {
    const bool isAllowed = event->MapPrimaryKey == AnyMapId || event->MapPrimaryKey == candidate->MapPrimaryKey;
    return isAllowed && candidate->Positions().Count() >= count;
  }));
  if (!spot) return;
  // The spot is used up even if the next check turns the scene away. With five story characters on
  // the map, a scene of two would make seven, so it is left out and not tried elsewhere.
  freeSpots.Remove(spot);
  if (StoryCharactersOn(spot->MapPrimaryKey).Count() + count > MaxStoryCharactersOnMap) return;
  for (const int index : Range(0, count)) {
    // Only the last character of an unread scene is marked new, so the scene counts as new once
    // and not once per character.
    _characterDataArray.Add(New<MapCharacterData>(event, spot, index, index == count - 1 && !IsRead(event)));
  }
}

void MapModel::CreateObjectDataArray() {
  for (const auto& [spotId, objects] :
       MapObjectMaster::Where(IsInTerm).GroupBy([](const auto& row) { return row->SpotPrimaryKey; })) {
    const Array<int> weights = objects.Select([](const auto& row) { return row->RandomWeight; });
    // A spot whose weights are all zero has nothing to draw from and stays empty.
    if (weights.Sum() > 0)
      _objectDataArray.Add(New<MapStaticObjectData>(CreateWeightRandomTable(objects, weights).Get()));
  }
}

void MapModel::ChooseStartMap() {
  // The calls to `First` below need at least one map.
  if (_mapMasters.IsEmpty()) return;
  if (NeedsForceBirthdayMap()) return ChangeMapId(BirthdayCafeMapId);
  if (NeedsForceDefaultMap())
    return ChangeMapId(_mapMasters.First([](const auto& map) { return map->ForceDefaultMap; })->Id);

  // Extras are left out because the ordering reads each character's `Event`, which they do not
  // have.
  const auto cast = _characterDataArray.Where([](const auto& who) { return who->IsNormalCharacter(); });
  const bool hasSpecial = cast.Any(&IsSpecial);
  const auto first =
      cast.OrderBy([hasSpecial](const auto& character) { return StartOrder(character, hasSpecial); }).FirstOrDefault();
  ChangeMapId(first ? first->MapId() : _mapMasters.First()->Id);
}

void MapModel::SetNextUpdateDate() {
  const DateTime now = DateTimeHelper::Now();
  // Keeps the earliest start or end still ahead. At 12:00, a row from 10:00 to 15:00 gives 15:00,
  // and another starting at 14:00 lowers it to 14:00. Whole lists are passed, since rows not yet
  // in term matter too.
  const auto watch = [&](const auto& rows) {
    for (const auto& row : rows) {
      for (const DateTime date : {row->StartDate, row->EndDate}) {
        if (date > now) _nextUpdateDate = std::min(_nextUpdateDate, date);
      }
    }
  };
  watch(MapObjectMaster::GetList());
  watch(MapMaster::GetList());
  // Of the scenes, only unlocked birthdays set the date; the term of any other scene does not call
  // for a redraw.
  watch(UnlockedEpisodes().Where(&IsBirthday));
  watch(MapMobMaster::GetList());
}

}  // namespace Game
