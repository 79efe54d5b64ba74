#include "game/ui/navigation/map_base.h"

namespace Game {
namespace {

/// A named place on the sample map.
struct SampleSpot : IMapObjectData {
  SampleSpot(std::string name, Vector2 place) : Name(std::move(name)), Place(place) {}
  int MapId() const override { return 1; }
  Vector2 Position() const override { return Place; }
  float CharacterScale() const override { return 0; }
  bool IsNew() const override { return false; }

  std::string Name;
  Vector2 Place;
};

class SamplePin : public MapObject<SampleSpot> {
  COMPONENT(SamplePin, MapObject);
  Task<> CreateAsync() override {
    _button->SetText(Data()->Name);
    co_return;
  }
};
REGISTER(SamplePin);

/// The sample map with a few pins; a tap on one zooms in on it.
class MapSampler : public MapBase<SamplePin, SampleSpot> {
  COMPONENT(MapSampler, MapBase);

  void Start() override {
    ShowAsync({New<SampleSpot>("広場", Vector2(1500, 420)), New<SampleSpot>("レコード店", Vector2(600, 1000))}, {}, 1)
        .Forget();
    OnPush().Subscribe(this, [this](const Ref<SampleSpot>& spot) {
      ResetZoom();
      MoveTo(spot->Place, 0.5f);
      ZoomTo(1.5f, 0.5f);
    });
  }
};
REGISTER(MapSampler);

}  // namespace
}  // namespace Game
