#pragma once

#include "game/masters/fwd.h"
#include "game/ui/navigation/map_object.h"
#include "game/ui/popup/zvn_popup_content_base.h"

namespace Engine {
class MovieView;
}  // namespace Engine

namespace Game {

/// The popup of a movie on the map: the screen's movie shown large and heard, and below it a button for each link.
class MapMoviePopup : public ZVNPopupContentBase {
  COMPONENT(MapMoviePopup, ZVNPopupContentBase);

 public:
  /// Shows what this view plays, as it plays.
  void SetSource(Ref<RawImage> source) { _source = std::move(source); }
  Task<> ShowAsync() override;
  /// The links of this movie, in place of those of the one before.
  Task<> SetButtonsAsync(Ref<MapObjectMaster> movie);

 private:
  void LateUpdate() override;

  Ref<RawImage> _screen;
  Ref<RawImage> _source;
};

/// A picture on the map.
class MapImageObject : public MapObject<MapStaticObjectData> {
  COMPONENT(MapImageObject, MapObject);

 protected:
  Task<> CreateAsync() override;

 private:
  Ref<Image> _imageObject;
};

/// A screen on the map that loops its spot's movies without sound; a tap opens them, heard, with their links.
class MapMovieObject : public MapObject<MapStaticObjectData> {
  COMPONENT(MapMovieObject, MapObject);

 public:
  /// The spot's movies in term, lower weights first and equal ones in random order.
  static Array<Ref<MapObjectMaster>> Playlist(const MapObjectMaster& row);

 protected:
  Task<> CreateAsync() override;

 private:
  Ref<MapObjectMaster> CurrentMovie() const;
  Task<> StartMovieAsync(Ref<MapObjectMaster> movie);
  Task<> OpenPopupAsync();
  bool IsPopupOpen() const { return _popUp && !_popUp->IsDestroyed(); }

  Ref<MovieView> _controller;
  Ref<RawImage> _movieImage;
  int _movieIndex = 0;
  Ref<MapMoviePopup> _popUp;
  Array<Ref<MapObjectMaster>> _playlist;
};

}  // namespace Game
