/*
 * Streams the game's mixed sound to disk while a script plays. The step replaces the one global
 * recording, whose constructor opens the file and subscribes to the end of each frame. There, new
 * samples are appended and the header is rewritten to match them.
 */
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/async/frame_loop.h"
#include "engine/audio/audio_format.h"
#include "engine/audio/output_analyzer.h"
#include "tools/drive/driver.h"
#include "tools/drive/steps.h"

namespace Tools {
namespace {

/// What the game plays, written to a WAV file of 32-bit floats as it is mixed, so that a file cut short by a crash
/// still holds everything before it. The mixer renders the sound only while something listens to it.
class Recording {
 public:
  static constexpr int Channels = 2;
  static constexpr int BytesPerSample = 4;
  static constexpr int FramesAtATime = AudioBlockFrames;

  explicit Recording(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    _file.open(path, std::ios::binary | std::ios::trunc);
    if (!_file) throw StepFailure("cannot write " + path.string());
    WriteHeader();
    _everyFrame = FrameLoop::Every(Phase::EndOfFrame).Subscribe([this] { Capture(); });
  }
  ~Recording() {
    // Ends the callbacks, which hold `this`, before one last capture takes what the analyzer still
    // has.
    _everyFrame.Dispose();
    Capture();
  }

 private:
  template <class Value>
  void Put(Value value) {
    _file.write(reinterpret_cast<const char*>(&value), sizeof value);
  }

  void WriteHeader() {
    constexpr uint16_t IeeeFloat = 3;
    // With 480 frames, 480 * 2 * 4 gives 3840 data bytes, and the RIFF size below becomes 3876.
    const auto dataBytes = static_cast<uint32_t>(_frames * Channels * BytesPerSample);
    _file.seekp(0);
    _file.write("RIFF", 4);
    Put<uint32_t>(36 + dataBytes);
    _file.write("WAVEfmt ", 8);
    Put<uint32_t>(16);
    Put<uint16_t>(IeeeFloat);
    Put<uint16_t>(Channels);
    Put<uint32_t>(AudioSampleRate);
    Put<uint32_t>(AudioSampleRate * Channels * BytesPerSample);
    Put<uint16_t>(Channels * BytesPerSample);
    Put<uint16_t>(8 * BytesPerSample);
    _file.write("data", 4);
    Put<uint32_t>(dataBytes);
    // Back to the end, or the next samples would overwrite those that follow the header.
    _file.seekp(0, std::ios::end);
  }

  void Capture() {
    const int64_t before = _frames;
    _analyzer->CapturePcm(FramesAtATime, [this](auto left, auto right) {
      for (size_t index = 0; index < left.size(); ++index) {
        Put(left[index]);
        Put(right[index]);
      }
      _frames += static_cast<int64_t>(left.size());
    });
    if (_frames == before) return;
    WriteHeader();
    _file.flush();
  }

  std::ofstream _file;
  Ref<OutputAnalyzer> _analyzer = New<OutputAnalyzer>();
  int64_t _frames = 0;
  Subscription _everyFrame;
};

// The runner leaves a launch through `std::_Exit`, which skips this object's destructor, so a
// recording never stopped keeps what its last capture flushed.
std::unique_ptr<Recording> recording;

void Record(Driver& driver, const Step& step) {
  // The old recording completes and closes its file before a new one opens, as both may have the
  // same name.
  recording.reset();
  if (step.Text(0) != "stop") recording = std::make_unique<Recording>(driver.OutputPath(step.Text(0), ".wav"));
}

const StepDefinition record("record NAME|stop",
                            "writes what is heard to NAME.wav in the shot folder, until `record stop` or the end of "
                            "the launch",
                            &Record);

}  // namespace
}  // namespace Tools
