#pragma once

#include "engine/scene/component.h"
#include "game/masters/fwd.h"
#include "game/prelude.h"

namespace Game {

/// Anything that stands on a map.
class IMapObjectData : public RefCounted {
 public:
  virtual int MapId() const = 0;
  /// From the map's bottom left corner.
  virtual Vector2 Position() const = 0;
  /// 0 keeps the template's scale.
  virtual float CharacterScale() const = 0;
  virtual bool IsNew() const = 0;
};

/// A picture, template or movie that a master row puts on a map.
class MapStaticObjectData : public IMapObjectData {
 public:
  explicit MapStaticObjectData(Ref<MapObjectMaster> master) : Master(std::move(master)) {}

  int MapId() const override;
  Vector2 Position() const override;
  float CharacterScale() const override { return 1; }
  bool IsNew() const override { return false; }
  /// The template for the row's kind of object, such as "MapImageObject".
  Ref<GameObject> LoadObjectBase() const;

  const Ref<MapObjectMaster> Master;
};

/// What a map needs of an object, whatever it shows.
class MapObjectBase : public Component {
  COMPONENT(MapObjectBase, Component);

 public:
  Observable<> OnPush() const;
  Task<> ShowAsync(Ref<IMapObjectData> data);
  void UpdateNewBadge();

 protected:
  /// Builds what the object shows, once it is in place.
  virtual Task<> CreateAsync() = 0;

  Ref<IMapObjectData> _data;
  Ref<Button> _button;

 private:
  OptionalRef<GameObject> _newBadge;
};

/// An object on a map, for one kind of data.
template <class TData>
class MapObject : public MapObjectBase {
  GENERIC_COMPONENT(MapObject, (MapObjectBase));

 public:
  Ref<TData> Data() const { return _data.Cast<TData>(); }
};

}  // namespace Game
