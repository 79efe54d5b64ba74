/*
 * Simulates the live's frame loop around one held note and inspects the sound that comes out. Play
 * registers generated cue sheets, advances the audio frame by frame and drives the sound player,
 * first ahead of the note's time and then with the judgement. Clicks turns the recorded output
 * into start times and levels, from which the tests tell whether a sound was on time, replaced or
 * taken back.
 */
#include "engine/audio/audio.h"
#include "engine/audio/cue_sheet_writer.h"
#include "engine/core/format.h"
#include "engine/scene/scene.h"
#include "game/app/player_updates.h"
#include "game/app/settings/option.h"
#include "game/live/live_config.h"
#include "game/live/notes/note.h"
#include "game/live/sound/live_se_player.h"
#include "game/masters/live/live_se_master.h"
#include "shared/services/user_response.h"
#include "tests/support/masters.h"
#include "tests/support/test_device.h"

namespace Game {
namespace {

using enum Evaluation;

constexpr float ClickLevel = 0.5f;
constexpr float GreatLevel = 0.3f;
constexpr float NoteTime = 1;

/// Every tap sound is a short click, softer for a great than for a perfect.
class HeldNoteSound : public MasterTest {
 protected:
  HeldNoteSound() {
    Fill<LiveSEPackMaster>("Id", "[1]");
    Array<std::string> sounds;
    for (const LiveSECategory category : EnumValues<LiveSECategory>()) {
      // A row's id equals its category's number, and Play uses the same number for the path of the
      // cue sheet.
      if (category != LiveSECategory::None) sounds.Add(Format("[{0}, 1, {0}]", ToInt(category)));
    }
    Fill<LiveSEMaster>("Id LiveSEPackMaster Category", Join(",", sounds));
    Player::SetData(New<UserResponse>());
    Option::Current()->IsStereo = false;

    _note->Data = New<NoteData>();
    _note->Data->Type = NoteType::LongMiddle;
    _note->Lane = &LiveConfig::Instance().Lanes()[2];
    _note->SetTime(NoteTime, NoteTimeManager());
  }
  ~HeldNoteSound() override {
    Scene::UnloadAll();
    Player::SetData(nullptr);
    Option::Discard();
    Audio::Reset();
  }

  /// What the short frame after the one that sounded the note ahead does, before the note's time.
  enum class Early { Nothing, Judges, LosesTheNote, Pauses };

  /// Plays frames of `frameSeconds` as the live does: a frame shortly before the note's time sounds it ahead, and the
  /// first after its time judges it `judged`, unless an early frame has, or has paused the live for good.
  std::vector<AudioFrame> Play(float frameSeconds, Evaluation judged, Early early = Early::Nothing) {
    // One test calls Play many times, so sounds and cue sheets of the run before are dropped
    // first.
    Audio::Reset();
    for (const LiveSECategory category : EnumValues<LiveSECategory>()) {
      CueSheetWriter writer;
      for (const Evaluation evaluation : {JustPerfect, Perfect, Great}) {
        const std::vector samples(100, evaluation == Great ? GreatLevel : ClickLevel);
        writer.Add({.Id = ToInt(evaluation), .Channels = 1, .Encoding = AudioEncoding::Pcm}, samples);
      }
      Audio::AddCueSheet(LiveSEMaster::GetAcbPath(ToInt(category)), New<CueSheet>(writer.Finish()));
    }
    const auto player = New<LiveSEPlayer>();
    std::vector<AudioFrame> heard;
    double now = 0;
    bool isAhead = false, isJudged = false;
    // Runs 0.1 s past the note's time, so that a late or second click would be recorded too.
    while (now < NoteTime + 0.1) {
      const bool isEarly = isAhead && early != Early::Nothing;
      // Once the note has sounded ahead, an early case goes on in quarter frames, so that its
      // event still falls before the note's time.
      const double frame = isEarly ? frameSeconds / 4 : frameSeconds;
      // The frame's audio is rendered before the decisions below, so a sound started there is
      // heard from the next frame at the earliest. That is why the note has to be sounded ahead to
      // be on time.
      Audio::Advance(frame, &heard);
      now += frame;
      // After the judgement or the pause only the recording goes on.
      if (isJudged) continue;
      if (isEarly && early == Early::Pauses) {
        player->TakeBackAhead();
        isJudged = true;
      } else if (now > NoteTime || (isEarly && early == Early::Judges)) {
        player->Play(*_note, judged);
        isJudged = true;
      } else if (LiveSEPlayer::IsDueAhead(static_cast<float>(NoteTime - now), static_cast<float>(frameSeconds))) {
        // Of the early cases only LosesTheNote gets here with isEarly set; the second call, with
        // None, takes back the sound that the first one scheduled.
        player->PlayAhead(*_note, isEarly ? None : JustPerfect, static_cast<float>(NoteTime - now));
        isAhead = true;
      }
    }
    return heard;
  }

  TestDevice _device;
  Ref<Note> _note = GameObject::Create("Note")->AddComponent<Note>();
};

/// Where each click begins, and how loud it is.
Array<std::pair<float, float>> Clicks(const std::vector<AudioFrame>& heard) {
  Array<std::pair<float, float>> clicks;
  for (size_t frame = 0; frame < heard.size(); ++frame) {
    // A click begins at a sample that is not zero after one that is, or at the very start. Two
    // clicks with no silence between them would count as one.
    if (heard[frame].Left == 0 || (frame > 0 && heard[frame - 1].Left != 0)) continue;
    clicks.Add({static_cast<float>(frame) / AudioSampleRate, heard[frame].Left});
  }
  return clicks;
}

TEST_F(HeldNoteSound, SoundsOnItsTimeAtAnyFrameRateAndPhase) {
  for (const float rate : {30.0f, 60.0f, 144.0f}) {
    // At 60 and 0.25 a frame lasts 1 / 60.25 s, so the note falls a quarter of a frame after 60
    // whole frames.
    for (const float phase : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f}) {
      // The note falls that share of a frame after a frame begins.
      const float frameSeconds = NoteTime / (std::floor(NoteTime * rate) + phase);
      const auto clicks = Clicks(Play(frameSeconds, JustPerfect));
      ASSERT_EQ(clicks.Count(), 1) << rate << " " << phase;
      // A start can only fall on a whole sample, hence a tolerance of one and a half samples.
      EXPECT_NEAR(clicks[0].first, NoteTime, 1.5f / AudioSampleRate) << rate << " " << phase;
      EXPECT_NEAR(clicks[0].second, ClickLevel, 1e-4f);
    }
  }
}

TEST_F(HeldNoteSound, AHoldLostJudgedOtherwiseOrPausedBeforeItsTimeTakesTheSoundBack) {
  // Empty Levels mean silence. In the first row the great comes after the click has begun, so the
  // louder click stands and no second one follows; a judgement before the note's time still
  // replaces it with the softer one.
  const struct {
    const char* Name;
    Early Frame;
    Evaluation Judged;
    Array<float> Levels;
  } cases[] = {
      {"judged otherwise once it sounds", Early::Nothing, Great, {ClickLevel}},
      {"let go before its time", Early::Judges, Miss, {}},
      {"off its lane before its time, then let go", Early::LosesTheNote, Miss, {}},
      {"off its lane before its time, then back late", Early::LosesTheNote, Great, {GreatLevel}},
      {"judged otherwise before its time", Early::Judges, Great, {GreatLevel}},
      {"paused before its time", Early::Pauses, JustPerfect, {}},
  };
  for (const auto& [name, early, judged, levels] : cases) {
    // After 59 whole frames nine tenths of a frame remain, which leaves room for the quarter frame
    // of the early cases.
    const auto clicks = Clicks(Play(NoteTime / 59.9f, judged, early));
    ASSERT_EQ(clicks.Count(), levels.Count()) << name;
    for (int i = 0; i < levels.Count(); ++i) EXPECT_NEAR(clicks[i].second, levels[i], 1e-4f) << name;
  }
}

}  // namespace
}  // namespace Game
