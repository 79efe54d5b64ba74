/*
 * Reads cues and their encoded sounds into parallel lists, so that the index of a cue also finds
 * its sound and later its clip. A sheet without a key gets its clips in the constructor, a locked
 * one when `SetKey` is given the matching key. `Release` drops the sounds but keeps the list of
 * cues.
 */
#include "engine/audio/cue_sheet.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/cue_sheet_writer.h"
#include "engine/core/binary_io.h"

namespace Engine {
namespace {

CueInfo ReadCue(BinaryReader& file) {
  CueInfo cue;
  cue.Id = file.Read<int32_t>();
  cue.Name = file.ReadText();
  cue.Category = file.Read<SoundCategory>();
  cue.LoopStartFrame = file.Read<int64_t>();
  cue.LoopEndFrame = file.Read<int64_t>();
  return cue;
}

template <class Key, class Member>
std::optional<CueInfo> Find(const std::vector<CueInfo>& cues, const Key& key, Member member) {
  const auto found = std::ranges::find(cues, key, member);
  return found == cues.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

CueSheet::CueSheet(std::span<const uint8_t> bytes) {
  BinaryReader file(bytes, CueSheetSignature);
  _keyCheck = file.Read<uint64_t>();
  for (size_t count = file.ReadCount(); count > 0; --count) {
    CueInfo& cue = _cues.emplace_back(ReadCue(file));
    const int64_t frames = _lockedSounds.emplace_back(EncodedAudio::Read(file)).Frames;

    const bool loops = cue.LoopEndFrame != 0;
    // The end is exclusive: in a sound of 1000 frames a loop from 0 to 1000 is valid and one from
    // 500 to 500 is not.
    const bool isLoopInside =
        cue.LoopStartFrame >= 0 && cue.LoopStartFrame < cue.LoopEndFrame && cue.LoopEndFrame <= frames;
    if (static_cast<int>(cue.Category) >= SoundCategoryCount || (loops && !isLoopInside)) {
      throw FormatError("The cue " + cue.Name + " is malformed.");
    }
    // Multiplies first, because half a second of frames would otherwise divide to 0 instead of
    // giving 500.
    cue.Length = loops ? -1 : frames * 1000 / AudioSampleRate;
  }
  if (_keyCheck == 0) CreateClips(0);
}

CueSheet::~CueSheet() = default;

std::optional<CueInfo> CueSheet::FindCue(int id) const { return Find(_cues, id, &CueInfo::Id); }
std::optional<CueInfo> CueSheet::FindCue(std::string_view name) const { return Find(_cues, name, &CueInfo::Name); }

void CueSheet::SetKey(uint64_t key) {
  // A check of 0 marks an open sheet, so a repeated call does not add the clips twice.
  if (_keyCheck == 0 || _keyCheck != EncodedAudio::KeyCheck(key)) return;
  _keyCheck = 0;
  CreateClips(key);
}

void CueSheet::Release() {
  AudioSystem::Instance().StopPlaybacksOf(*this);
  _isReleased = true;
  _lockedSounds.clear();
  _clips.clear();
}

void CueSheet::CreateClips(uint64_t key) {
  for (size_t index = 0; index < _lockedSounds.size(); ++index) {
    // Undoes the scrambling of `CueSheetWriter::Finish`, so the key and the cue's id must be the
    // same as there.
    if (key != 0) _lockedSounds[index].Scramble(key, _cues[index].Id);
    _clips.push_back(std::make_shared<AudioClip>(std::move(_lockedSounds[index])));
  }
  _lockedSounds.clear();
}

std::shared_ptr<AudioClip> CueSheet::ClipOf(int cueId) const {
  // An unknown id gives the index past the last cue, for which `at` throws; so does any id while
  // there are no clips.
  return _clips.at(std::ranges::find(_cues, cueId, &CueInfo::Id) - _cues.begin());
}

}  // namespace Engine
