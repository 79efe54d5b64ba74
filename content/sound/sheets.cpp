/*
 * Gathers the cues that JSON entries describe into named sheets and registers a write function for
 * each sheet with the catalog. Collecting renders nothing: each cue is stored with a function that
 * makes its sound, and these run only when the sheet's write function is called. Along the way a
 * sheet gathers the inputs that its sound depends on, such as cue text, timbres, scores and
 * patches. All entries must be in before the sheets are handed over, because that step moves their
 * cues out.
 */
#include "content/sound/sheets.h"

#include <fmt/format.h>

#include "content/generator/placeholders.h"
#include "content/music/score/band.h"
#include "content/sound/voice/speech.h"
#include "engine/audio/cue_sheet_writer.h"

namespace Content {
namespace {

using Engine::CueDefinition;
using Engine::SoundCategory;

// The level an effect aims for when its cue gives none, as the RMS of its loudest tenth of a
// second.
constexpr float DefaultEffectLevel = 0.13f;
/// Scene music stays behind voices and buttons.
constexpr float SceneMusicGain = 0.6f;

const std::map<std::string, SoundCategory> Categories{{"Music", SoundCategory::Music},
                                                      {"SoundEffect", SoundCategory::SoundEffect},
                                                      {"Voice", SoundCategory::Voice},
                                                      {"LiveMusic", SoundCategory::LiveMusic},
                                                      {"LiveSoundEffect", SoundCategory::LiveSoundEffect},
                                                      {"LiveVoice", SoundCategory::LiveVoice},
                                                      {"LiveAudience", SoundCategory::LiveAudience},
                                                      {"StoryVoice", SoundCategory::StoryVoice},
                                                      {"StorySoundEffect", SoundCategory::StorySoundEffect}};

/// Collects the cues that the *.sounds.json files describe. Several files may add to one sheet.
class SheetCollector {
 public:
  explicit SheetCollector(const Catalog& catalog)
      : _catalog(catalog),
        _patches(ReadPatches(catalog)),
        _patchDigest(PatchInputs(catalog).Digest()),
        _timbres(catalog.ReadJson("sound/voice/timbres.json")) {}

  void AddEntry(const Json& entry) {
    for (const Json& values : _catalog.ValuesOf(entry)) {
      Sheet& sheet = _sheets[FillPlaceholders(entry.at("sheet").get<std::string>(), values)];
      // The flag is only ever set, so one built-in entry makes the whole sheet built in, whichever
      // entries come before or after it.
      if (entry.value("builtIn", false)) sheet.Destination = Delivery::BuiltIn;
      // Copied on purpose: filling the placeholders changes the cue, and the next set of values
      // needs the original.
      for (Json cue : entry.at("cues")) {
        for (Json& member : cue) {
          if (member.is_string()) member = FillPlaceholders(member.get<std::string>(), values);
        }
        // `emplace` does nothing if the key exists, so a cue's own category wins over its entry's.
        if (entry.contains("category")) cue.emplace("category", entry["category"]);
        AddCue(sheet, cue);
      }
    }
  }

  void AddSheetsTo(Catalog& catalog) {
    for (auto& [name, sheet] : _sheets) {
      const auto write = [cues = std::move(sheet.Cues)] {
        Engine::CueSheetWriter writer;
        // Each pair is copied because a renderer writes loop points into the definition. The
        // captured cues stay as they were, so writing again starts from the same state.
        for (auto [definition, render] : cues) {
          // Must come before `Add`, which needs the loop points that rendering sets.
          const Signal sound = render(definition);
          writer.Add(definition, sound.Samples);
        }
        return writer.Finish();
      };
      catalog.Add(CueSheetPath(name), sheet.Sources.Code("sound/sheets.cpp"), write, sheet.Destination);
    }
  }

 private:
  /// Makes a cue's sound, and marks its loop in the definition.
  using Renderer = std::function<Signal(CueDefinition&)>;

  struct Sheet {
    std::vector<std::pair<CueDefinition, Renderer>> Cues;
    Inputs Sources;
    Delivery Destination = Delivery::Download;
  };

  // Accepts text as well as numbers, since a value filled in from a placeholder is a string: "12"
  // gives 12. Text that doesn't start with a number throws.
  static int NumberOf(const Json& value) {
    return value.is_string() ? std::stoi(value.get<std::string>()) : value.get<int>();
  }

  void AddCue(Sheet& sheet, const Json& cue) const {
    // Counts on from the previous cue, not from the highest id: after a cue with id 5 the next
    // gets 6, and a sheet's first gets 0.
    const int nextId = sheet.Cues.empty() ? 0 : sheet.Cues.back().first.Id + 1;
    const char* usualCategory = cue.contains("say") ? "Voice" : cue.contains("score") ? "Music" : "SoundEffect";
    const CueDefinition definition{.Id = cue.contains("id") ? NumberOf(cue["id"]) : nextId,
                                   .Name = cue.value("name", ""),
                                   .Category = Categories.at(cue.value("category", usualCategory))};
    sheet.Sources.Text(cue.dump());
    sheet.Cues.emplace_back(definition, cue.contains("say")     ? Voice(cue, sheet.Sources)
                                        : cue.contains("score") ? Music(cue, sheet.Sources)
                                                                : Effect(cue, sheet.Sources));
  }

  Renderer Voice(const Json& cue, Inputs& sources) const {
    const std::string character = std::to_string(NumberOf(cue.at("character")));
    const Json voice = TimbreSettings(_timbres, character);
    sources.Code("sound/synth").Code("sound/voice").Text(voice.dump());
    const Timbre timbre = TimbreOf(voice);
    return [timbre, text = cue["say"].get<std::string>()](CueDefinition&) { return Speak(text, timbre); };
  }

  Renderer Music(const Json& cue, Inputs& sources) const {
    const Score score = Score::Read(_catalog, cue["score"]);
    sources.Text(score.Digest);
    return [score, patches = _patches](CueDefinition& definition) {
      Signal music = PerformLoop(score, patches);
      music.Scale(SceneMusicGain);
      definition.LoopEndFrame = music.Frames();
      // The loop is the last stretch of the music, as long as the score. If 10 seconds are
      // rendered for a score of 8, it runs from second 2 to the end.
      definition.LoopStartFrame = music.Frames() - FramesOf(score.TimeOf(score.Steps()));
      return music;
    };
  }

  Renderer Effect(const Json& cue, Inputs& sources) const {
    sources.Text(_patchDigest);
    // Parsing here and not in the renderer makes a misspelt patch fail while its file is being
    // read, so that the error can name the file.
    return [layers = _patches.Parse(cue.at("sound")), level = cue.value("level", DefaultEffectLevel),
            loopFrames = FramesOf(cue.value("loop", 0.0))](CueDefinition& definition) {
      const Signal sound = RenderEffect(layers, level);
      if (loopFrames == 0) return sound;
      definition.LoopEndFrame = loopFrames;
      // A looped effect is exactly `loopFrames` long. A longer sound has its overhang blended into
      // the start; a shorter one is padded with silence, so 1.5 seconds in a loop of 2 leave a gap
      // of 0.5.
      return sound.Frames() > loopFrames ? CloseLoop(sound, loopFrames) : sound.Slice(0, loopFrames);
    };
  }

  const Catalog& _catalog;
  PatchBank _patches;
  std::string _patchDigest;
  Json _timbres;
  std::map<std::string, Sheet> _sheets;
};

}  // namespace

CONTENT_MAKER(SoundSheets, Stage::Assets) {
  SheetCollector sheets(catalog);
  for (const std::string& path : catalog.Sources("", ".sounds.json")) {
    try {
      for (const Json& entry : catalog.ReadJson(path)) sheets.AddEntry(entry);
    } catch (const std::exception& error) {
      throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
  }
  sheets.AddSheetsTo(catalog);
}

}  // namespace Content
