/*
 * Forwards the static audio calls to the one AudioSystem, which holds the device, the registered
 * sheets and the mixer. Sheets are kept by name, and both ways of adding one take any old sheet of
 * that name out through RemoveCueSheet. Category and parameter indices are checked here before
 * they reach the mixer.
 */
#include "engine/audio/audio.h"

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/files.h"
#include "engine/device/folders.h"

namespace Engine {
namespace {

AudioSystem& System() { return AudioSystem::Instance(); }

// Both volume calls come through here, so 9 or -1 throws before it can index the mixer's volumes.
std::atomic<float>& VolumeOf(int category) {
  if (category < 0 || category >= SoundCategoryCount) {
    throw OutOfRangeError("There is no sound category " + std::to_string(category) + ".");
  }
  return System().Mixing->CategoryVolume(category);
}

}  // namespace

void Audio::OpenDevice() { System().OpenDevice(); }
void Audio::CloseDevice() { System().CloseDevice(); }
bool Audio::HasDevice() { return System().HasDevice(); }
void Audio::Advance(double seconds, std::vector<AudioFrame>* output) { System().Advance(seconds, output); }
void Audio::Reset() { System().Reset(); }

Ref<CueSheet> Audio::AddCueSheet(const std::string& name, const std::string& path) {
  // The file is read before the old sheet is removed, so a read that throws leaves the old one
  // registered.
  return AddCueSheet(name, ReadCueSheet(path));
}

Ref<CueSheet> Audio::AddCueSheet(const std::string& name, Ref<CueSheet> sheet) {
  RemoveCueSheet(name);
  return System().Sheets[name] = std::move(sheet);
}

Ref<CueSheet> Audio::ReadCueSheet(const std::string& path) {
  return New<CueSheet>(ReadFile(path.starts_with('/') ? path : Folders::StreamingAssets() + "/" + path));
}

Ref<CueSheet> Audio::GetCueSheet(std::string_view name) {
  const auto found = System().Sheets.find(name);
  return found == System().Sheets.end() ? nullptr : found->second;
}

void Audio::RemoveCueSheet(std::string_view name) {
  const auto found = System().Sheets.find(name);
  if (found == System().Sheets.end()) return;
  // Other holders may keep the sheet alive after the erase, so it is released explicitly and not
  // just dropped from the map.
  found->second->Release();
  System().Sheets.erase(found);
}

void Audio::SetCategoryVolume(int category, float volume) {
  // Given a NaN, fmax returns the other number, so a NaN volume becomes 0; 1.5 becomes 1.
  VolumeOf(category) = std::fmin(std::fmax(volume, 0.0f), 1.0f);
}

float Audio::CategoryVolume(int category) { return VolumeOf(category); }

void Audio::SetBusEffectParameter(std::string_view bus, std::string_view effect, int index, float value) {
  if (index < 0 || index >= BusEffect::ParameterCount) {
    throw ArgumentError("The effect " + std::string(effect) + " has no parameter " + std::to_string(index) + ".");
  }
  System().Mixing->Effect(bus, effect).SetParameter(index, value);
}

void Audio::SetBusEffectBypass(std::string_view bus, std::string_view effect, bool bypass) {
  System().Mixing->Effect(bus, effect).SetBypass(bypass);
}

}  // namespace Engine
