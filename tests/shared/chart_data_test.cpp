/*
 * Sends small charts through serialization and back, then checks their links, the notes that a
 * section keeps, the simplified chart and the timing filled in for a song. Notes are built
 * unlinked and come back from `Load` with ids and links, so the tests on notes start there.
 * Expected results are mostly strings of ids. An id is the note's position in the list as written,
 * and the note keeps it when others are dropped.
 */
#include "shared/objects/chart_data.h"

#include <gtest/gtest.h>

#include "engine/serialization/message_pack.h"
#include "game/masters/music/music_mix_master.h"

namespace Shared {
namespace {

using enum NoteType;

struct Note {
  float Time;
  NoteType Type;
  int Lane;
  // Position in the list of the note that follows in the chain. 0 means none, so no note can link
  // to the first one.
  int NextId = 0;
  int Direction = 0;
};

/// The chart as it comes out of its file. Bars last two seconds.
Ref<ChartData> Load(const Array<Note>& notes) {
  const auto chart = New<ChartData>();
  chart->BarLineList = {0, 2, 4, 6, 8, 10, 12};
  chart->NoteDataList = notes.Select([](const Note& each) {
    const auto note = New<NoteData>();
    note->Time = each.Time;
    note->Type = each.Type;
    note->LaneId = each.Lane;
    note->NextId = each.NextId;
    note->Direction = each.Direction;
    return note;
  });
  return MessagePack::Deserialize<Ref<ChartData>>(MessagePack::Serialize(chart));
}

Ref<ChartData> LoadEveryNoteType() {
  return Load({{0.5f, Tap1, 1},
               {1.0f, LongStart, 2, 3},
               {1.5f, Tap2, 4},
               {2.0f, LongMiddle, 2, 4},
               {3.0f, LongEnd, 2},
               {4.0f, ScratchLeft, 0},
               {4.05f, ScratchLeft, 0},
               {4.5f, ScratchRight, 6},
               {5.0f, StopStart, 6, 9},
               {5.5f, StopEnd, 6},
               {6.0f, Slide, 1, 11},
               {6.3f, Slide, 2, 12},
               {6.5f, Slide, 3, 13},
               {8.0f, Slide, 5},
               {9.0f, Slide, 3, 0, 2}});
}

std::string Ids(const Array<Ref<NoteData>>& notes) {
  return Join(" ", notes.Select([](const Ref<NoteData>& note) { return note->Id; }));
}

std::string Simplified(const Array<Note>& notes) {
  const auto chart = Load(notes);
  chart->ToNormalChart();
  return Ids(chart->NoteDataList);
}

TEST(ChartData, ReadingLinksChainsBothWays) {
  const auto chart = LoadEveryNoteType();
  const auto& notes = chart->NoteDataList;
  EXPECT_EQ(notes[1]->Next()->Next(), notes[4]);
  EXPECT_EQ(notes[4]->Prev()->Prev(), notes[1]);
  EXPECT_FALSE(notes[4]->Next());
  // An array of four that starts with nil, as `Load` sets no common data.
  EXPECT_EQ(MessagePack::SerializePlain(chart).Take(2), FromHex("94 c0"));
  // The last digit becomes 0 and the number is padded to eight digits.
  EXPECT_EQ(ChartData::GetCommonDataPath(1100014), "ondemand/chart/chart_01100010");
}

TEST(ChartData, BrokenChainsFailTheRead) {
  // In turn: a link past the end, a link to itself, a link back that closes a loop between 2 and
  // 3, and a slide with neither a next note nor a direction.
  const Array<Note> broken[] = {
      {{0, LongStart, 1, 1}},
      {{0, Tap1, 1}, {1, LongStart, 1, 1}},
      {{0, LongStart, 1, 1}, {1, LongMiddle, 1, 2}, {2, LongMiddle, 1, 3}, {3, LongEnd, 1, 2}},
      {{0, Slide, 1}},
  };
  for (const auto& notes : broken) EXPECT_THROW(Load(notes), SerializationError);
  for (const char* hex : {"93 c0 90 90", "94 c0 90 90 91 c0"}) {
    EXPECT_THROW(MessagePack::Deserialize<Ref<ChartData>>(FromHex(hex)), SerializationError);
  }
  // Two slides may lead to the same next note.
  EXPECT_NO_THROW(Load({{0, Slide, 1, 2}, {0, Slide, 2, 2}, {1, Slide, 3}}));
}

TEST(ChartData, ASectionKeepsOnlyWhatCanBePlayedWithinIt) {
  const auto chart = LoadEveryNoteType();
  const auto section = [&](ChartSectionType type, float start, float end) {
    const auto mix = New<Game::MusicMixMaster>();
    mix->Section = type;
    mix->StartTime = start;
    mix->EndTime = end;
    mix->StartTimeBpm = mix->EndTimeBpm = 120;
    return Ids(chart->GetSectionNotes(mix));
  };
  EXPECT_EQ(section(ChartSectionType::Full, 0, 0), Ids(chart->NoteDataList));
  // Note 8 starts in time at 5.0, but its end at 5.5 lies past 5.4, so both are left out.
  EXPECT_EQ(section(ChartSectionType::Begin, 0, 5.4f), "0 1 2 3 4 5 6 7");
  // The hold begun at 1.0 is too early, which takes 3 and 4 with it. The slide keeps 10 to 12
  // although 13, at 8.0, is cut off.
  EXPECT_EQ(section(ChartSectionType::Middle, 1.5f, 7), "2 5 6 7 8 9 10 11 12");
  // 13 is within the range but belongs to a slide begun at 6.0.
  EXPECT_EQ(section(ChartSectionType::End, 7, 10), "14");
}

TEST(ChartData, SimpleModeTurnsScratchRunsIntoStopsAndSlidesIntoTaps) {
  const auto chart = LoadEveryNoteType();
  chart->ToNormalChart();
  const auto& notes = chart->NoteDataList;
  EXPECT_EQ(Ids(notes), "0 1 2 3 4 5 6 7 8 9 10 12 13 14");  // 11 is off the beat.
  // Scratches 5 and 6, 0.05 s apart, become the two ends of a stop, while 7, 0.45 s later, stays a
  // scratch. So does slide 14, which has a direction and no chain, stay a slide.
  EXPECT_EQ(notes.Skip(5).Select([](const Ref<NoteData>& note) { return note->Type; }),
            (Array<NoteType>{StopStart, StopEnd, ScratchRight, StopStart, StopEnd, Tap2, Tap2, Tap2, Slide}));
  EXPECT_EQ(notes[5]->Next(), notes[6]);
  EXPECT_FALSE(notes[10]->Next());
}

TEST(ChartData, SimpleModeDropsSlidesThatNoHandIsFreeFor) {
  // A hold on the same side, and one on the other.
  EXPECT_EQ(Simplified({{0, LongStart, 1, 3}, {1, Slide, 2, 2}, {2, Slide, 2}, {3, LongEnd, 1}}), "0 3");
  EXPECT_EQ(Simplified({{0, LongStart, 5, 3}, {1, Slide, 2, 2}, {2, Slide, 2}, {3, LongEnd, 5}}), "0 1 2 3");
  // A tap just before and just after.
  EXPECT_EQ(Simplified({{0.9f, Tap1, 3}, {1, Slide, 2, 2}, {2, Slide, 2}, {2.1f, Tap1, 1}}), "0 3");
  // The start of a moving slide minds only a note right beside it.
  EXPECT_EQ(Simplified({{1, Tap1, 1}, {1, Slide, 2, 2}, {2, Slide, 5}}), "0 2");
  // One lane further off, the tap no longer costs the slide its start.
  EXPECT_EQ(Simplified({{1, Tap1, 0}, {1, Slide, 2, 2}, {2, Slide, 5}}), "0 1 2");
}

TEST(ChartData, MissingTimingIsDerivedFromTheSong) {
  const auto chart = New<ChartData>();
  EXPECT_THROW(chart->FillEmptyCommonData(std::nullopt), InvalidOperationError);
  chart->FillEmptyCommonData(100'000);
  const ChartCommonData& common = *chart->CommonData;
  EXPECT_EQ(common.AudienceData.First(), std::pair(0.0f, 0));
  EXPECT_FLOAT_EQ(common.FeverTime, 70);
  EXPECT_FLOAT_EQ(common.FeverPrepareTime, 60);
  EXPECT_FLOAT_EQ(common.ClubItemTriggers[1], 90);
  // The fill above left common data in place, so no length is needed now.
  EXPECT_NO_THROW(chart->FillEmptyCommonData(std::nullopt));
}

}  // namespace
}  // namespace Shared
