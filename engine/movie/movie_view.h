#pragma once

#include "engine/movie/movie.h"
#include "engine/render/image.h"

namespace Engine {

/// An image that shows a movie. Being enabled prepares the movie and, unless `playOnEnable` is false, plays it; being
/// disabled stops it.
class MovieView : public RawImage {
  COMPONENT(MovieView, RawImage);

 public:
  const Ref<Movie>& GetMovie() const { return _movie; }
  /// A relative path lies in the streaming assets. Both start the new movie if the view is enabled.
  void SetPath(std::string path);
  void SetData(std::vector<uint8_t> bytes);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Open();

  std::string _moviePath;
  bool _playOnEnable = true;
  bool _loop = false;
  Ref<Movie> _movie = New<Movie>();
};

}  // namespace Engine
