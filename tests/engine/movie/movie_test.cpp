/*
 * Makes short movies in memory whose frames tell their own number by their grey, then plays them
 * and reads the picture to see which frame is shown. The tests on Movie advance time by hand, with
 * Audio::Advance beside it where there is sound. The last test plays through a MovieView and real
 * frames instead. A movie has to be given its data and prepared before it plays, and failures come
 * out of the awaited preparation.
 */
#include "engine/movie/movie.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/movie/movie_view.h"
#include "engine/render/rendering.h"
#include "engine/scene/resources.h"
#include "tests/support/frames.h"

namespace Engine {
namespace {

constexpr int FramesPerSecond = 10;
constexpr int FrameCount = 25;
// The last frame is 24, so the brightest grey is 240 and still fits a byte.
constexpr int LevelStep = 10;

/// Each frame is a grey that tells its number.
std::vector<uint8_t> CountingMovie(bool withSound) {
  MovieWriter writer(32, 16, FramesPerSecond);
  for (int frame = 0; frame < FrameCount; ++frame) {
    Bitmap picture(32, 16);
    // Row(16) is one past the last row, so the fill covers the whole picture in one go.
    std::fill(picture.Row(0), picture.Row(16), frame * LevelStep);
    writer.AddFrame(picture);
  }
  if (withSound) {
    // One second of tone against 25 / 10 = 2.5 seconds of picture.
    std::vector<float> tone(AudioSampleRate);
    for (size_t index = 0; index < tone.size(); ++index) tone[index] = 0.5f * std::sin(index * 0.05f);
    writer.SetSound(tone, 1);
  }
  return writer.Finish();
}

// This is no coroutine, so SetData takes effect during the call, before anyone awaits the task.
Task<> Prepared(Ref<Movie> movie, std::vector<uint8_t> bytes) {
  movie->SetData(std::move(bytes));
  return movie->PrepareAsync();
}

long ShownFrame(const Movie& movie) {
  // Rounding to the nearest step of 10 forgives an error of a few levels from the compression.
  return std::lround(movie.Picture()->ReadPixels().Pixel(8, 8).g / static_cast<float>(LevelStep));
}

TEST(Movie, FollowsSpeedPauseAndStopToItsEnd) {
  const auto movie = New<Movie>();
  Await(Prepared(movie, CountingMovie(false)));
  EXPECT_EQ(movie->Status(), MovieStatus::Ready);
  EXPECT_EQ(movie->Info()->Width, 32);

  movie->Play();
  movie->Advance(0.25f);
  // 0.25 seconds at 10 frames a second is 2.5, and the frame begun last is the one shown.
  EXPECT_EQ(ShownFrame(*movie), 2);
  movie->SetSpeed(100);
  movie->Advance(0.5f);
  movie->Pause();
  movie->Advance(1);
  // The speed of 100 is held to 3: 0.25 + 0.5 * 3 = 1.75 seconds. The second after the pause adds
  // nothing.
  EXPECT_EQ(movie->TimeMicroseconds(), 1'750'000);
  EXPECT_EQ(ShownFrame(*movie), 17);

  movie->Stop();
  movie->Play();
  movie->Advance(0.125f);
  // Stop goes back to the start but keeps the speed: 0.125 * 3 = 0.375 seconds, which is frame 3.
  EXPECT_EQ(ShownFrame(*movie), 3);
  movie->Advance(5);
  EXPECT_EQ(movie->Status(), MovieStatus::PlayEnded);
  EXPECT_EQ(ShownFrame(*movie), FrameCount - 1);
}

TEST(Movie, SoundsAtItsVolumeAndOutlastsAShortSoundTrack) {
  // The mixer is shared by the whole program, so sound from elsewhere must not count towards the
  // peak.
  Audio::Reset();
  const auto movie = New<Movie>();
  Await(Prepared(movie, CountingMovie(true)));
  movie->SetVolume(0.5f);
  movie->Play();

  float peak = 0;
  int steps = 0;
  // The bound of 100 steps turns a movie that never finishes into a failed expectation instead of
  // an endless loop.
  for (; !movie->IsFinished() && steps < 100; ++steps) {
    std::vector<AudioFrame> heard;
    Audio::Advance(0.1, &heard);
    movie->Advance(0.1f);
    for (const AudioFrame& frame : heard) peak = std::max(peak, frame.Right);
  }
  // The tone's height of 0.5 at a volume of 0.5 gives 0.25.
  EXPECT_NEAR(peak, 0.25f, 0.05f);
  // The movie runs its 25 steps of 0.1 seconds although the sound ends after about 10.
  EXPECT_NEAR(steps, FrameCount, 1);
}

TEST(Movie, DamageIsAnErrorAndNeverAWait) {
  const auto whole = CountingMovie(false);
  auto flipped = whole;
  flipped[whole.size() / 2] ^= 1;
  MovieFile garbled = MovieFile::Read(whole);
  // The file is read, changed and written anew, so the fault lies in the first frame's packet and
  // not in the file around it.
  garbled.Frames[0].Packet.assign(40, 7);

  const auto movie = New<Movie>();
  for (const auto& bytes :
       {std::vector(whole.begin(), whole.end() - 9), flipped, garbled.Write(), std::vector<uint8_t>()}) {
    EXPECT_THROW(Await(Prepared(movie, bytes)), FormatError);
    // A failed movie counts as finished, so a caller that waits for its end is not held up.
    EXPECT_TRUE(movie->IsFinished());
  }
  movie->SetFile("/no/such/movie");
  EXPECT_THROW(Await(movie->PrepareAsync()), IoError);
  movie->Stop();
  // Stop does not clear the failure, so preparing again reports the same error.
  EXPECT_THROW(Await(movie->PrepareAsync()), IoError);
  EXPECT_TRUE(movie->IsFinished());

  // New data arrives before this task is awaited, so it ends as cancelled and not with the error
  // of its damaged bytes.
  const Task<> replaced = Prepared(movie, flipped);
  Await(Prepared(movie, whole));
  EXPECT_THROW(Await(replaced), OperationCanceled);
  EXPECT_EQ(movie->Status(), MovieStatus::Ready);
}

using MovieOnScreen = SceneTest;

TEST_F(MovieOnScreen, PlaysOnBeingShownAndStopsOnBeingHidden) {
  const auto canvas =
      Instantiate(Resources::Build("<Template><Canvas><MovieView active='false'/></Canvas></Template>"));
  // The argument lets the search find the view although it is inactive.
  const auto view = canvas->GetComponentInChildren<MovieView>(true);
  view->SetData(CountingMovie(false));
  view->SetActive(true);
  Await(view->GetMovie()->PrepareAsync());
  // The extra 0.05 seconds aim at the middle of frame 10, away from its edges. The tolerance of 4
  // is less than half a step, so a neighbouring frame would not pass.
  RunSeconds(1.05f);
  EXPECT_NEAR(Rendering::Capture().Pixel(100, 100).g, 10 * LevelStep, 4);
  RunSeconds(1);
  EXPECT_NEAR(Rendering::Capture().Pixel(100, 100).g, 20 * LevelStep, 4);

  view->SetActive(false);
  EXPECT_EQ(view->GetMovie()->Status(), MovieStatus::Stopped);
}

}  // namespace
}  // namespace Engine
