/*
 * Builds and moves the figures of the town map and the area symbols of its overview. A figure's
 * CreateAsync loads either a scene character, with its balloon, title and badge, or a passer-by
 * put together from parts, who may then walk a path without end. Two things drive a figure's
 * opacity, the fade of FadeAsync and the dimming near the ends of a path, and _baseAlpha keeps
 * them from fighting. An area symbol prepares both of its looks at creation, and UpdateSpot
 * switches between them.
 */
#include "game/town_map/map_objects.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/skeletal/skeleton_renderer.h"
#include "engine/text/text.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/masters/story/episode_master.h"
#include "game/town_map/map_views.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/asset_management/file_asset_loader.h"
#include "pumice/skeletal/spine_controller.h"

namespace Game {

REGISTER(MapCharacterObject, _eventText, _baloonPanel, _spineController, _spineRect, _canvasGroups, _skeleton, _particle,
         _newBadgeImage, _newBadgeSprites, _motionNames, _mobMotionNames, _threasholdDistance);
REGISTER(AreaMapSymbolObject, _icon, _iconContainer, _spotCurrent, _spotNormal);

float MapCharacterObject::PathEndAlpha(Vector3 position, Vector3 first, Vector3 last, float threshold) {
  const auto near = [&](Vector3 end) {
    const float distance = (position - end).Magnitude();
    // With a threshold of 100, a figure 30 from the first point and 400 from the last gets 0.3 and
    // 1, and so 0.3. A threshold of 0 never reaches the division, as no distance is below it.
    return distance < threshold ? distance / threshold : 1.0f;
  };
  return std::min(near(first), near(last));
}

Task<> MapCharacterObject::CreateAsync() {
  // Named after who stands there, so that a figure can be told from the others.
  if (const auto& character = Data()->Master) {
    GetGameObject()->SetName(Format("Figure{0}", character->Id));
  } else if (const auto& mob = Data()->MobMaster) {
    GetGameObject()->SetName(Format("Passerby{0}", mob->Id));
  }
  return Data()->CharacterType == MapCharacterType::Mob ? InitializeMobAsync() : InitializeCharacterAsync();
}

void MapCharacterObject::Face(bool isOpposite) {
  // Half a turn about the vertical axis mirrors the flat figure.
  _spineRect->SetLocalEulerAngles({0, isOpposite ? 180.0f : 0.0f, 0});
}

Task<> MapCharacterObject::InitializeCharacterAsync() {
  const auto data = Data();
  // Character 12 in skin 3 loads "spine_chara_0120003": three digits for the character, four for
  // the skin.
  co_await _spineController->InitializeAsync(
      New<Pumice::DownloadInterceptEncryptedPersistentFileAssetLoader>("ondemand/spine/"),
      Format("spine_chara_{0:000}{1:0000}", data->Master->CharacterId(), data->SkinId), {}, 1);
  // MotionId is used as an index as it stands, so _motionNames must have an entry for each id that
  // the data can hold.
  _spineController->SetAnimation(_motionNames[data->MotionId], 0, true);
  Face(data->IsOpposite);
  _baloonPanel->SetActive(false);
  try {
    _spineController->SetSkin(data->IsOpposite ? "reverse" : "normal");
  } catch (const ArgumentError&) {
    // A figure without that skin keeps the one it wears.
  }
  _eventText->SetActive(false);
  // Anyone but a normal character is finished here, with balloon and text hidden and the badge
  // untouched.
  if (!data->IsNormalCharacter()) co_return;
  // Only the first character of an event speaks for it, so a scene with several figures shows one
  // balloon. If the event has no episode, the balloon appears without a title.
  if (data->Master == data->Event->Characters()[0]) {
    _baloonPanel->StartFadeAsync().Forget();
    if (const auto episode = EpisodeMaster::GetOrDefault({EpisodeCategory::Map, data->Event->Id})) {
      _eventText->SetActive(true);
      _eventText->SetText(episode->Title);
    }
  }
  _newBadgeImage->SetSprite(_newBadgeSprites[data->Event->EventType == MapEventType::Special ? 1 : 0]);
  // The size follows the sprite, so it is set after the sprite is chosen.
  _newBadgeImage->SetNativeSize();
  UpdateNewBadge();
}

Task<> MapCharacterObject::InitializeMobAsync() {
  const auto data = Data();
  const auto mob = data->MobMaster;
  const auto parts = mob->Parts();
  // The first part names the skeleton to load and the others are put on it, so a passer-by needs
  // at least one part.
  co_await _spineController->InitializeWithPartsAsync(
      New<Pumice::DownloadInterceptEncryptedPersistentFileAssetLoader>("ondemand/spine_mob/"), parts[0], "00", {}, 1,
      parts.Skip(1));
  Face(data->IsOpposite);
  _spineController->SetAnimation(_mobMotionNames[data->MotionId], 0, true);
  if (mob->MovingPattern != MobMovingPattern::Fixed) Walk(*mob);
  _baloonPanel->SetActive(false);
  _eventText->SetActive(false);
  UpdateNewBadge();
}

void MapCharacterObject::Walk(const MapMobMaster& mob) {
  auto points = mob.WayPoints();
  // One point is no path: such a passer-by stays where the map put it.
  if (points.Count() < 2) return;
  const bool isLoop = mob.MovingPattern == MobMovingPattern::Loop;
  const Vector3 first = points.First();
  // Both ends are taken before a loop is closed below, so last is the row's own last point and not
  // the first one again.
  const Vector3 last = points.Last();
  if (isLoop) points.Add(first);
  // Passers-by of one row set off at different moments, up to a third of their walk early.
  const int spread = 3 * static_cast<int>(mob.MovingDuration / 3);
  // A MovingDuration below 3 truncates to a spread of 0, and the walk then starts without an
  // offset.
  const int offset = spread > 0 ? Random::Range(-spread, 0) : 0;
  // Below zero, the walk begins that far into its path.
  const float delay = mob.DelaySeconds + static_cast<float>(offset);
  const auto transform = GetRectTransform();
  // The tween sets out from where the figure stands, so it is placed on the first point here and
  // the path is given only the points after it.
  transform->SetLocalPosition(first);
  // Shared, because the update callback outlives this method and must remember the position from
  // one call to the next.
  auto previous = std::make_shared<Vector3>(first);
  Tween::LocalPath(transform, points.Skip(1), mob.MovingDuration, PathType::CatmullRom)
      .SetStart(delay)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::Forever)
      .OnStepComplete([transform, first] { transform->SetLocalPosition(first); })
      .OnUpdate([this, transform, previous, first, last, isLoop] {
        // A move from x 50 to 52 is a step of 2 and turns the figure to the right. Sideways steps
        // of 0.01 or less leave it as it is, so it does not flicker on an upright stretch.
        const Vector3 now = transform->LocalPosition();
        // Drawn facing left, the figure turns to where it walks, whichever way it stood before it set off.
        if (const float step = now.x - previous->x; std::abs(step) > 0.01f) Face(step > 0);
        *previous = now;
        // A loop has no ends to fade at. While FadeAsync holds the figure below full opacity, the
        // path leaves the alpha alone, or it would show a figure that is meant to be hidden.
        if (!isLoop && _baseAlpha >= 1) SetAlpha(PathEndAlpha(now, first, last, _threasholdDistance));
      });
}

// _baseAlpha is left out on purpose of the path: were 0.3 stored there, the check in Walk would
// fail and the figure would stay dim.
void MapCharacterObject::SetAlpha(float alpha) {
  for (const auto& group : _canvasGroups) group->SetAlpha(alpha);
  _skeleton->SetAlpha(alpha);
}

Task<> MapCharacterObject::FadeAsync(float startValue, float endValue, float duration) {
  SetActive(true);
  for (const auto& group : _canvasGroups) group->SetAlpha(startValue);
  Array<Task<>> fades;
  for (const auto& group : _canvasGroups) fades.Add(Tween::Fade(group, endValue, duration).ToTask());
  // The skeleton is not reached by the groups' fades and gets its own. The same tween records how
  // far the fade has come, which Walk reads.
  fades.Add(Tween::Value(this, startValue, endValue, duration, [this](float alpha) {
              _skeleton->SetAlpha(alpha);
              _baseAlpha = alpha;
            }).ToTask());
  // The figure stays active after a fade to 0; nothing here switches it off.
  co_await WhenAll(fades);
}

void MapCharacterObject::PlayEffect() {
  if (!_particle) return;
  // The effect must be active before it is restarted, and restarting lets a second call play it
  // from the beginning.
  _particle->SetActive(true);
  _particle->Restart();
}

void AreaMapSymbolObject::UpdateSpot(int currentMapId) {
  // Call this whenever the current map changes: creation fills both spots but does not choose
  // between them.
  const bool isCurrent = Data()->MapId() == currentMapId;
  _spotCurrent->SetActive(isCurrent);
  _spotNormal->SetActive(!isCurrent);
}

Task<> AreaMapSymbolObject::CreateAsync() {
  const auto data = Data();
  for (const auto& character : data->Characters) {
    const auto icon = InstantiateBeside(_icon);
    // Each icon is waited for before the next is made, so a symbol with many characters takes
    // longer to be ready.
    co_await BindAsync(Pumice::ADV::ADVFolderPath::GetCharacterIconPath(character->Master->CharacterId()), icon);
  }
  // Hidden only now, because the copies are taken from it and are not switched on separately.
  _icon->SetActive(false);
  _iconContainer->SetActive(data->Characters.Any());
  // Both spots get the same id and name, so that UpdateSpot has nothing to load when it swaps
  // them.
  co_await _spotCurrent->SetDataAsync(data->MapId(), data->Master->Name);
  co_await _spotNormal->SetDataAsync(data->MapId(), data->Master->Name);
  UpdateNewBadge();
}

}  // namespace Game
