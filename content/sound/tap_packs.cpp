#include "content/sound/tap_packs.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "content/sound/sheets.h"
#include "engine/audio/cue_sheet_writer.h"
#include "game/masters/live/live_se_master.h"

namespace Content {
namespace {

/// A slot that a pack fills. Their order is that of `LiveSECategory`, from 1.
struct Slot {
  const char* Category;
  const char* Label;
  float Level;
};

constexpr std::array<Slot, 7> Slots{{{"Tap1", "タップ1", 0.028f},
                                     {"Tap2", "タップ2", 0.028f},
                                     {"SliderFlick", "フリック", 0.03f},
                                     {"Scratch", "スクラッチ", 0.04f},
                                     {"TapEmpty", "空タップ", 0.0115f},
                                     {"ScratchEmpty", "空スクラッチ", 0.013f},
                                     {"LongLoop", "ロング", 0.028f}}};

/// Taps sit under the song: above this their sound rolls off, so that a dense chart does not cover the song's hats and
/// cymbals with hiss.
constexpr float TapTopHertz = 6500;
/// And they are short, so that each hit stays distinct from the next at speed.
constexpr float TapLongestSeconds = 0.2f;

/// The highest peak of a tap before its judgement's gain. At the default volumes two taps at once over a song's usual
/// peaks stay below full scale, where the mixer's limiter would duck the song under every chord.
constexpr float TapCeiling = 0.45f;

/// A worse judgement sounds quieter, lower and duller. Its cue id is its place here.
struct Judgement {
  const char* Name;
  float Gain;
  float Semitones;
};

constexpr std::array<Judgement, 5> Judgements{
    {{"just_perfect", 1.1f, 0}, {"perfect", 1, 0}, {"great", 0.75f, -2}, {"good", 0.55f, -5}, {"bad", 0.4f, -12}}};

constexpr int HoldCueId = 6;
constexpr float HoldSeconds = 1;
constexpr float HoldLevel = 0.035f;

/// Rolls off the treble at 24 dB an octave, and fades out what rings past the longest tap.
void Soften(Signal& tap, float topHertz) {
  for (const int channel : {0, 1}) {
    std::array<Filter, 2> filters;
    for (Filter& filter : filters) filter.Tune(topHertz, 0.7f);
    for (int frame = 0; frame < tap.Frames(); ++frame) {
      float& sample = tap.At(frame, channel);
      sample = filters[1].Run(filters[0].Run(sample).Low).Low;
    }
  }
  const int longest = FramesOf(TapLongestSeconds);
  if (tap.Frames() > longest) {
    tap.Resize(longest);
    tap.Fade(0, TapLongestSeconds / 2);
  }
}

int SoundId(const Json& pack, size_t slot) { return pack.at("Id").get<int>() * 100 + static_cast<int>(slot) + 1; }

Engine::CueDefinition TapCue(int id, const char* name) {
  return {.Id = id,
          .Name = name,
          .Category = Engine::SoundCategory::LiveSoundEffect,
          .Encoding = Engine::AudioEncoding::Pcm};
}

Bytes WriteSheet(const PatchBank& patches, const Json& sounds, const Slot& slot) {
  Engine::CueSheetWriter sheet;
  for (int id = 0; id < std::ssize(Judgements); ++id) {
    const Judgement& judgement = Judgements[id];
    std::string sound = sounds.at(slot.Category);
    if (id == 0) sound += " + " + sounds.at("Shine").get<std::string>();
    std::vector<Patch> layers = patches.Parse(sound);
    for (Patch& layer : layers) {
      layer.Transpose += judgement.Semitones;
      for (float* cutOff : {&layer.Low, &layer.Band, &layer.High}) *cutOff *= std::exp2(judgement.Semitones / 12);
    }
    // Softened, a tap keeps the loudness of its slot, as far as its ceiling allows.
    Signal tap = RenderEffect(layers, slot.Level, TapCeiling);
    const float loudness = tap.Loudness(0);
    Soften(tap, TapTopHertz * std::exp2(judgement.Semitones / 12));
    tap.Scale(std::min(loudness / tap.Loudness(0), TapCeiling / tap.Peak()) * judgement.Gain);
    sheet.Add(TapCue(id, judgement.Name), tap.Samples);
  }
  if (&slot == &Slots.back()) {
    Engine::CueDefinition hold = TapCue(HoldCueId, "hold");
    hold.LoopEndFrame = FramesOf(HoldSeconds);
    sheet.Add(hold,
              CloseLoop(RenderEffect(patches.Parse(sounds.at("Hold")), HoldLevel), FramesOf(HoldSeconds)).Samples);
  }
  return sheet.Finish();
}

}  // namespace

Bytes TapSheet(const PatchBank& patches, const Json& sounds, std::string_view slot) {
  const auto found = std::ranges::find(Slots, slot, &Slot::Category);
  if (found == Slots.end()) throw ContentError("there is no tap slot " + std::string(slot));
  return WriteSheet(patches, sounds, *found);
}

CONTENT_MAKER(TapPacks, Stage::Rows) {
  const PatchBank patches = ReadPatches(catalog);
  for (const Json& entry : catalog.ReadJson("sound/tap_packs.json")) {
    const Json& pack = entry.at("row");
    const Json& sounds = entry.at("sounds");
    const Inputs inputs = PatchInputs(catalog).Code("sound/tap_packs.cpp").Text(sounds.dump());
    catalog.AddRow("LiveSEPackMaster", pack);
    for (size_t index = 0; index < Slots.size(); ++index) {
      const Slot& slot = Slots[index];
      catalog.AddRow("LiveSEMaster", {{"Id", SoundId(pack, index)},
                                      {"LiveSEPackMasterPrimaryKey", pack["Id"]},
                                      {"Category", slot.Category},
                                      {"Name", fmt::format("{}\n{}", pack.at("Name").get<std::string>(), slot.Label)},
                                      {"IsPreset", true}});
      catalog.Add(CueSheetPath(Game::LiveSEMaster::GetAcbPath(SoundId(pack, index))),
                  Inputs(inputs).Text(slot.Category),
                  [patches, sounds, &slot] { return WriteSheet(patches, sounds, slot); });
    }
  }
}

}  // namespace Content
