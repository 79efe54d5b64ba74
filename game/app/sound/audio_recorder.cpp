/*
 * Records the game's output to wave files. The button component names a file and starts the
 * recorder, which then hands captured samples to the file writer at each update until it is
 * stopped or disabled. A non-null analyzer is what marks a recording as running.
 */
#include "game/app/sound/audio_recorder.h"

#include <filesystem>

#include "engine/audio/audio_format.h"
#include "engine/audio/output_analyzer.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/device/folders.h"
#include "engine/scene/scene.h"

namespace Game {
namespace {

constexpr int Channels = 2;
constexpr int FramesPerCapture = 512;

}  // namespace

REGISTER(CriAtomRecorderInstance);
REGISTER(RecordingADX2OnRuntime, _atomRecorder, _fileName);

void CriAtomRecorderInstance::Start() { DontDestroyOnLoad(this); }

void CriAtomRecorderInstance::SetParameters(std::string path) {
  // Must come before the writer is replaced, or a running recording would not be finished.
  StopRecording();
  _waveFileCreator.emplace(std::move(path), Channels, AudioSampleRate);
}

void CriAtomRecorderInstance::StartRecording() {
  if (_waveFileCreator && !IsRecording()) _analyzer = New<OutputAnalyzer>();
}

void CriAtomRecorderInstance::StopRecording() {
  // The exchange makes a second stop do nothing. The writer exists whenever an analyzer does,
  // because `StartRecording` checks for it.
  if (std::exchange(_analyzer, nullptr)) _waveFileCreator->StopAndWrite();
}

void CriAtomRecorderInstance::Update() {
  if (!IsRecording()) return;
  _analyzer->CapturePcm(FramesPerCapture, [this](auto left, auto right) { _waveFileCreator->CapturePcm(left, right); });
}

void RecordingADX2OnRuntime::OnRecordStart() {
  const std::string folder = Folders::PersistentData() + "/" + BackUpDirectory;
  std::filesystem::create_directories(folder);
  _atomRecorder->SetParameters(Format("{0}/{1}_{2:yyyyMMdd_HH_mm_ss}", folder, _fileName, DateTime::Now()));
  _atomRecorder->StartRecording();
}

}  // namespace Game
