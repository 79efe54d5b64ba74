#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/mixer/audio_clip.h"

namespace Engine {

/// Decodes the clips that have started to play, a chunk of each in turn, on a thread that runs some hundred times
/// faster than they play.
class ClipDecoder {
 public:
  ClipDecoder();

  /// Decodes what is heard first before it returns, and the rest of the clip in the background.
  void Prepare(const std::shared_ptr<AudioClip>& clip, int64_t startFrame);

 private:
  struct Job {
    std::weak_ptr<AudioClip> Clip;
    int64_t NextChunk;
    int64_t ChunksLeft;
  };

  void Run(std::stop_token stop);

  std::mutex _mutex;
  std::condition_variable_any _hasJobs;
  std::deque<Job> _jobs;
  std::jthread _thread;
};

}  // namespace Engine
