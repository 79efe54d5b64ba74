/*
 * Fills a map object from its data record; for a master row the position comes from the row's
 * spot. `ShowAsync` keeps the record and sets the transform before it calls the subclass's
 * `CreateAsync`, and `UpdateNewBadge` reads the kept record, so it has to come after.
 */
#include "game/ui/navigation/map_object.h"

#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "game/masters/map/map_object_master.h"

namespace Game {

REGISTER(MapObjectBase, _button, _newBadge);

int MapStaticObjectData::MapId() const { return Master->Spot()->MapPrimaryKey; }

Vector2 MapStaticObjectData::Position() const { return Master->Spot()->Position(); }

Ref<GameObject> MapStaticObjectData::LoadObjectBase() const {
  return Resources::Load("Map" + ToString(Master->Spot()->ObjectType) + "Object");
}

Observable<> MapObjectBase::OnPush() const { return _button->OnClick(); }

Task<> MapObjectBase::ShowAsync(Ref<IMapObjectData> data) {
  _data = data;
  RectTransform& transform = *GetRectTransform();
  // The layer takes the map's size later, which must not move the object.
  transform.SetAnchors({0, 0}, {0, 0});
  transform.SetLocalPosition(ToVector3(data->Position()));
  // Multiplies the template's own scale: 0.5 in the template and 2 in the record give 1.
  if (data->CharacterScale() > 0) transform.SetLocalScale(transform.LocalScale() * data->CharacterScale());
  return CreateAsync();
}

void MapObjectBase::UpdateNewBadge() {
  if (_newBadge) _newBadge->SetActive(_data->IsNew());
}

}  // namespace Game
