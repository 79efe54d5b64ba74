#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/app/sound/wave_file_creator.h"

namespace Engine {
class OutputAnalyzer;
}

namespace Game {

/// Writes all that the game plays to a file, across changes of scene.
class CriAtomRecorderInstance : public Component {
  COMPONENT(CriAtomRecorderInstance, Component);

 public:
  /// Ends any recording, and opens the file of the next.
  void SetParameters(std::string path);
  void StartRecording();
  void StopRecording();
  bool IsRecording() const { return static_cast<bool>(_analyzer); }
  /// Empty before the first file.
  std::string GetCreatedFileFullPath() const { return _waveFileCreator ? _waveFileCreator->FileFullPath() : ""; }

 private:
  void Start() override;
  void Update() override;
  void OnDisable() override { StopRecording(); }

  std::optional<WaveFileCreator> _waveFileCreator;
  Ref<OutputAnalyzer> _analyzer;
};

/// What a record button and a stop button call. The template "AudioRecorder" has it.
class RecordingADX2OnRuntime : public Component {
  COMPONENT(RecordingADX2OnRuntime, Component);

 public:
  static constexpr char BackUpDirectory[] = "SavedGameData";

  /// The file is named after the device's time.
  void OnRecordStart();
  void OnRecordStop() { _atomRecorder->StopRecording(); }

 private:
  Ref<CriAtomRecorderInstance> _atomRecorder;
  std::string _fileName = "recordedaudio";
};

}  // namespace Game
