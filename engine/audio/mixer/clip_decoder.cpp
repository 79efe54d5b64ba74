/*
 * Decodes clips on one background thread, with a queue of jobs that each decode a chunk and
 * requeue the rest.
 */
#include "engine/audio/mixer/clip_decoder.h"

namespace Engine {

// The thread is the last member, so it starts after the queue exists and is joined before the
// queue goes.
ClipDecoder::ClipDecoder() : _thread([this](std::stop_token stop) { Run(stop); }) {}

void ClipDecoder::Prepare(const std::shared_ptr<AudioClip>& clip, int64_t startFrame) {
  constexpr int64_t HeadStartFrames = AudioSampleRate / 10;
  clip->Decode(startFrame, HeadStartFrames);
  if (clip->ChunkCount() <= 1) return;

  const std::lock_guard lock(_mutex);
  _jobs.push_front({clip, startFrame / AudioClip::ChunkFrames, clip->ChunkCount()});
  _hasJobs.notify_one();
}

void ClipDecoder::Run(std::stop_token stop) {
  std::unique_lock lock(_mutex);
  while (_hasJobs.wait(lock, stop, [&] { return !_jobs.empty(); }) && !stop.stop_requested()) {
    const Job job = std::move(_jobs.front());
    _jobs.pop_front();
    const auto clip = job.Clip.lock();
    if (!clip) continue;
    // Requeued at the back, so clips take turns. Chunks wrap: of 5, starting at 3, the order is 3,
    // 4, 0, 1, 2.
    if (job.ChunksLeft > 1) _jobs.push_back({clip, job.NextChunk + 1, job.ChunksLeft - 1});

    lock.unlock();
    clip->Decode(job.NextChunk % clip->ChunkCount() * AudioClip::ChunkFrames, 1);
    lock.lock();
  }
}

}  // namespace Engine
