#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/audio/playback.h"
#include "engine/movie/movie_file.h"
#include "engine/reactive/subject.h"

namespace Engine {

class AudioPlayer;
class AudioStream;
class Texture;

enum class MovieStatus { Stopped, Preparing, Ready, Playing, PlayEnded, Error };

/// Plays a movie into a texture. Frames are decoded only when the texture is drawn. A MovieView owns and advances one.
class Movie : public RefCounted {
 public:
  static constexpr float MaxSpeed = 3;

  ~Movie() override;

  /// Both stop what is playing. A relative path lies in the streaming assets.
  void SetFile(std::string path);
  void SetData(std::vector<uint8_t> bytes);
  bool HasSource() const { return !_path.empty() || _data; }

  /// Reads the movie on a worker, unless that is done or under way. A failure shows in the status and is thrown here.
  Task<> PrepareAsync();
  /// Plays from the start as soon as the movie is prepared. Does nothing while it is playing.
  void Play();
  /// Goes back to the start. The movie stays prepared.
  void Stop();
  /// A paused movie keeps its status.
  void Pause(bool pause = true);
  bool IsPaused() const { return _isPaused; }

  /// Limited to 0..MaxSpeed. Any speed but 1 silences the movie's own sound until it is played anew.
  void SetSpeed(float speed);
  void SetVolume(float volume);
  void SetLoop(bool loops) { _loops = loops; }

  MovieStatus Status() const { return _status; }
  /// Whether it has reached its end or never will, so that a wait for this cannot last for ever.
  bool IsFinished() const { return _status == MovieStatus::PlayEnded || _status == MovieStatus::Error; }
  Observable<MovieStatus> OnStatusChanged() const { return _statusChanged; }
  /// Nothing until it is prepared.
  std::optional<MovieInfo> Info() const;
  int64_t TimeMicroseconds() const;
  /// Empty until it is prepared.
  const Ref<Texture>& Picture() const { return _picture; }

  void Advance(float seconds);

 private:
  Task<> LoadAsync();
  void Unload();
  void Begin();
  void SetStatus(MovieStatus status);
  void ShowFrameAt(double time);
  void FeedSound();
  void StopSound();

  std::string _path;
  std::shared_ptr<const std::vector<uint8_t>> _data;
  std::optional<Task<>> _loading;
  /// Tells a load that its source has since been replaced.
  int _sourceVersion = 0;
  std::shared_ptr<MovieDecoder> _decoder;
  Ref<Texture> _picture;

  MovieStatus _status = MovieStatus::Stopped;
  Subject<MovieStatus> _statusChanged;
  bool _playsWhenReady = false;
  bool _isPaused = false;
  bool _loops = false;
  double _time = 0;
  float _speed = 1;
  int _shownFrame = -1;

  Ref<AudioPlayer> _soundPlayer;
  Ref<AudioStream> _soundStream;
  Playback _soundPlayback;
  int64_t _fedFrames = 0;
  float _volume = 1;
};

}  // namespace Engine
