/*
 * Encodes each sound as its cue is added, then writes the cues in that order, with the fields in
 * the sequence in which `CueSheet` reads them.
 */
#include "engine/audio/cue_sheet_writer.h"

#include "engine/core/binary_io.h"
#include "engine/core/errors.h"

namespace Engine {

void CueSheetWriter::Add(const CueDefinition& cue, std::span<const float> samples) {
  if (std::ranges::any_of(_cues, [&](const auto& added) { return added.first.Id == cue.Id; })) {
    throw ArgumentError("The sheet already has a cue " + std::to_string(cue.Id) + ".");
  }
  auto audio = EncodedAudio::Encode(samples, cue.Channels, cue.Encoding);
  // Checked before the cue is stored, so a call that throws leaves the sheet as it was.
  if (cue.LoopEndFrame != 0 &&
      (cue.LoopStartFrame < 0 || cue.LoopStartFrame >= cue.LoopEndFrame || cue.LoopEndFrame > audio.Frames)) {
    throw ArgumentError("The loop of the cue " + cue.Name + " lies outside its sound.");
  }
  _cues.emplace_back(cue, std::move(audio));
}

std::vector<uint8_t> CueSheetWriter::Finish(uint64_t key) const {
  BinaryWriter file(CueSheetSignature);
  file.Write(EncodedAudio::KeyCheck(key));
  file.WriteCount(_cues.size());
  // Each entry is copied on purpose: `Scramble` changes the sound in place, and `_cues` must stay
  // plain for another `Finish`.
  for (auto [cue, audio] : _cues) {
    if (key != 0) audio.Scramble(key, cue.Id);
    file.Write<int32_t>(cue.Id);
    file.WriteText(cue.Name);
    file.Write(cue.Category);
    file.Write(cue.LoopStartFrame);
    file.Write(cue.LoopEndFrame);
    audio.Write(file);
  }
  return std::move(file).Finish();
}

}  // namespace Engine
