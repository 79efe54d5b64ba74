/*
 * Turns a live's charts into what it plays. The charts and the skin are loaded first, then the
 * songs' sections are joined in `_timeline`, which converts chart times to live times. The speed
 * maps come next, since lines and notes take their scroll positions from them. Notes are made at
 * once or in steps queued with `DoBeforePlay`. Both ways start from `NotesToMake`, which fills
 * `_noteTimes` immediately, so the fever can be set up before any queued note exists.
 */
#include "engine/audio/audio.h"
#include "engine/audio/cue_sheet.h"
#include "engine/core/set.h"
#include "engine/serialization/message_pack.h"
#include "game/app/settings/assist_option.h"
#include "game/app/settings/option.h"
#include "game/live/before_play.h"
#include "game/live/fever/fever_manager.h"
#include "game/live/input/input_manager.h"
#include "game/live/live_config.h"
#include "game/live/live_main_presenter.h"
#include "game/live/live_model.h"
#include "game/live/live_skill_model.h"
#include "game/live/live_start_info.h"
#include "game/live/notes/live_lane_view.h"
#include "game/live/notes/note_lines.h"
#include "game/live/notes/note_manager.h"
#include "game/live/notes/notes_container.h"
#include "game/live/show/disc.h"
#include "game/live/show/live_lesson_manager.h"
#include "game/live/skills/skill_manager.h"
#include "game/live/sound/auto_effect_manager.h"
#include "game/live/sound/dj_transition.h"
#include "game/live/sound/sound_manager.h"
#include "game/masters/music/chart_master.h"
#include "game/masters/music/music_master.h"
#include "game/masters/music/music_mix_master.h"
#include "shared/objects/chart_data.h"

namespace Game {
namespace {

constexpr float EmptyNoteMaterialColor = 0.5f;
// The discs that a speed change turns.
constexpr int LeftDiscFlag = 1;
// The flags are bits, so a change whose discs are 3 turns both.
constexpr int RightDiscFlag = 2;
// A medley has no chart to say when its fever is.
constexpr float MedleyFeverShare = 0.7f;
// Counted back from the fever's beginning.
constexpr float MedleyFeverPrepareSeconds = 10;

// The cue's length is in milliseconds, so 125000 gives 125 seconds. A chart without a sheet or
// without a first cue throws, as a full song's timeline cannot be built without a length.
float SongLength(const ChartData& chart) {
  const auto cue = chart.Acb ? chart.Acb->FindCue(0) : std::nullopt;
  if (!cue) throw IoError("The song of the live is missing.");
  return static_cast<float>(cue->Length) * 0.001f;
}

}  // namespace

Task<> NoteManager::InitializeAsync(Ref<LiveStartInfo> startInfo, ChartSectionType section) {
  _startInfo = startInfo;
  co_await LoadAsync();
  // The factory needs the loaded skin, so it cannot be made before `LoadAsync` is done.
  _factory.emplace(_notesContainer, _doubleLineBase, GetGameObject(), _soundManager.Lock(),
                   _soundManager->SoflanManager, startInfo->IsSimpleMode);
  CreateDJTransitionList(section);
  CreateSpeedMaps();
  CreateBarLines();
  // A live that opens with its song's name makes its notes while that shows; the others need them at once.
  const bool makesNotesLater = !_presenter->Rules().MakesNotesAtOnce;
  if (makesNotesLater) {
    QueueNoteList();
  } else {
    CreateNoteList();
  }
  // Reads only the charts and the timeline, so it need not wait for queued notes.
  CueStage();
  InitializeSkills();
  InitializeFever();
  _soundManager->SetCue(_chartDataList.First()->Acb, _timeline.TotalLength());

  _notesContainer->UpdateEmptyMaterial(EmptyNoteMaterialColor);
  _laneView->UpdateView(nullptr, startInfo->IsSimpleMode);
  if (makesNotesLater) {
    // Queued behind the steps of `QueueNoteList`, because it needs the sorted list. The weak
    // reference lets the step do nothing if the live is gone by then.
    DoBeforePlay([self = Weak<NoteManager>(this)] {
      if (const auto manager = self.Lock(); IsAlive(manager)) manager->FinishNoteList();
    });
  } else {
    FinishNoteList();
  }
  // The skin is drawn while the live opens, which need not wait for it.
  _notesContainer->PreloadMaterialAsync(GetTransform()).Forget();
}

Task<> NoteManager::LoadAsync() {
  const auto masters = _startInfo->ChartMasters();
  // A song that was registered for a preview is read afresh.
  for (const auto& master : masters) Audio::RemoveCueSheet(master->Music()->MusicFileName());

  const auto option = Option::Current();
  // The skin, the charts and the lesson are awaited together below. Their results may be read only
  // after that.
  const auto skin = NotesContainer::LoadAsync(this, option->NotesDesignTypeClamped(), option->SliderLineTypeClamped(),
                                              option->SliderArrowTypeClamped());
  const auto charts = WhenAll(masters.Select([](const auto& master) { return ChartData::LoadAsync(master); }));
  co_await WhenAll(skin, charts, _lessonManager->InitializeAsync(masters.First()->Id));
  _notesContainer = skin.Result();
  _chartDataList = charts.Result();
}

// Needs the loaded charts, because a full song takes its length from its sound. A medley gets one
// section for each of its songs, the other two cases a single section.
void NoteManager::CreateDJTransitionList(ChartSectionType section) {
  const auto musics = _startInfo->ChartMasters().Select([](const auto& master) { return master->Music(); });
  if (_startInfo->IsMedley()) {
    _timeline = LiveTimeline(MusicMixMaster::CreateMixListWithHidden(musics));
  } else if (section == ChartSectionType::Full) {
    _timeline = LiveTimeline({MusicMixMaster::Create(musics.First(), SongLength(*_chartDataList.First()))});
  } else {
    _timeline = LiveTimeline({MusicMixMaster::Get({musics.First()->Id, section})});
  }
  const auto& sections = _timeline.Sections();
  // Starts at 1 to pair each section with the one before it: three sections give two transitions,
  // a single song none.
  for (int i = 1; i < sections.Count(); ++i)
    _transitionList.Add(DJTransitionBuilder::Create(sections[i - 1], sections[i]));
}

void NoteManager::CreateSpeedMaps() {
  NoteTimeManager* notes = &_soundManager->SoflanManager;
  NoteTimeManager* left = &_leftDisc->SoflanManager;
  NoteTimeManager* right = &_rightDisc->SoflanManager;
  // Only the pointers are swapped, so in mirror mode the changes flagged for the left disc go to
  // the right one.
  if (Option::Current()->Mirror) std::swap(left, right);
  // The base entry makes scroll time equal live time. It must be added before the return below,
  // since an empty map would answer 0 for every time.
  for (NoteTimeManager* map : {notes, left, right}) map->Add(0, 1);
  if (AssistOption::Current()->DisableSoflanViaMode()) return;

  for (int i = 0; i < _chartDataList.Count(); ++i) {
    // Each song begins at normal speed.
    for (NoteTimeManager* map : {notes, left, right}) map->Trim();
    for (const auto& [time, multiplier, discs] : _chartDataList[i]->SoflanDataList) {
      // The section is in the chart's own time, so this test has to come before the conversion.
      if (!_timeline.Sections()[i]->InRange(time)) continue;
      const float tick = _timeline.ToLiveTime(i, time);
      // The notes follow every change, a disc only those that carry its flag.
      notes->Add(tick, multiplier);
      if (discs & LeftDiscFlag) left->Add(tick, multiplier);
      if (discs & RightDiscFlag) right->Add(tick, multiplier);
    }
  }
}

void NoteManager::CreateBarLines() {
  for (int i = 0; i < _chartDataList.Count(); ++i) {
    // Filled even when the player hides the bar lines, which is why the option is checked only
    // afterwards.
    _soundManager->MeasureTimeList.AddRange(_timeline.ToLiveTimes(i, _chartDataList[i]->BarLineList));
  }
  if (!Option::Current()->ShowBarLine) return;
  for (const float time : _soundManager->MeasureTimeList) AddLine(_barLineBase, time);
}

void NoteManager::AddLine(const Ref<BarLine>& original, float time) {
  const auto line = Instantiate(original, this);
  // The line's scroll time is looked up here, so the speed maps must be complete by now.
  line->SetTime(time, _soundManager->SoflanManager);
  line->SetClock(_soundManager.Lock());
  line->SetLength(_startInfo->IsSimpleMode);
  line->SetActive(true);
  _barLines.Add(line);
}

void NoteManager::CreateNoteList() {
  for (const auto& [records, toLiveTime] : NotesToMake()) {
    _waitingNotes.AddRange(_factory->CreateNotes(records, toLiveTime));
  }
  SortNoteList();
}

// The records and times are worked out now, and only the making of the notes is put off. The steps
// rely on running in the order they are queued: a chart's notes, the handover of its heads, and
// after all charts the sorting.
void NoteManager::QueueNoteList() {
  const Weak<NoteManager> self(this);
  for (const auto& [records, toLiveTime] : NotesToMake()) {
    // One note apiece, so that the work can stop between any two.
    for (const auto& record : NoteFactory::InCreationOrder(records)) {
      // The time is converted here and captured by value, so the step needs neither the loop's
      // variables nor `toLiveTime`.
      DoBeforePlay([self, record, time = toLiveTime(record->Time)] {
        if (const auto manager = self.Lock(); IsAlive(manager)) {
          manager->_factory->CreateNext(record, time, manager->_chartHeads);
        }
      });
    }
    DoBeforePlay([self] {
      if (const auto manager = self.Lock(); IsAlive(manager)) {
        // The exchange leaves `_chartHeads` empty, so the next chart's notes start without heads
        // from this one.
        manager->_waitingNotes.AddRange(std::exchange(manager->_chartHeads, {}));
      }
    });
  }
  DoBeforePlay([self] {
    if (const auto manager = self.Lock(); IsAlive(manager)) manager->SortNoteList();
  });
}

void NoteManager::SortNoteList() {
  // Latest first, so that the next note to show is at the end: heads at 3, 1 and 2 become 3, 2, 1.
  _waitingNotes = _waitingNotes.OrderByDescending([](const auto& note) { return note->Time(); });
  // Goes through the chains as well, since a held note's tail can be later than the last head.
  for (const auto& note : GetAllNotes()) _lastNoteTime = std::max(_lastNoteTime, note->Time());
}

void NoteManager::FinishNoteList() {
  // The lesson's first note is the one that its text points at, even if an assist plays it.
  if (_startInfo->IsLesson() && _waitingNotes.Any()) _waitingNotes.Last()->SetOriginalMaterial();
  _inputManager->Initialize();
}

Array<NoteManager::ChartNotes> NoteManager::NotesToMake() {
  // A rebuild keeps the notes still waiting and makes only the others again.
  const auto recycleNotes = GetAllNotes().Select([](const auto& note) { return note->Data->Id; }).ToSet();
  if (_startInfo->IsSimpleMode) _autoEffectManager = New<AutoEffectManager>();

  Array<ChartNotes> charts;
  for (int i = 0; i < _chartDataList.Count(); ++i) {
    const auto section = _timeline.Sections()[i];
    // Captures the index by value because the function outlives this pass of the loop. It also
    // captures `this`, so it must not be called once the manager is gone.
    const auto toLiveTime = [this, i](float time) { return _timeline.ToLiveTime(i, time); };
    // The notes change their records, and a retry needs them as they were.
    const auto chart = Clone(_chartDataList[i]);
    if (_startInfo->IsSimpleMode) {
      // A second copy, because the slides' times are overwritten with live times. In `chart` they
      // must stay chart times, or `toLiveTime` would be applied to them twice. All slides are
      // handed over, even those of notes that are kept.
      const auto slides = Clone(chart)->GetSectionNotes(section).Where(
          [](const auto& record) { return record->Type == NoteType::Slide; });
      for (const auto& slide : slides) slide->Time = toLiveTime(slide->Time);
      _autoEffectManager->AddNoteData(slides);
      chart->ToNormalChart();
    }
    const auto records =
        chart->GetSectionNotes(section).Where([&](const auto& record) { return !recycleNotes.Contains(record->Id); });
    for (const auto& record : records) {
      const float time = toLiveTime(record->Time);
      _noteTimes.Add(time);
      _noteGroups |= record->GetGroup();
      _lastNoteTime = std::max(_lastNoteTime, time);
    }
    charts.Add({records, toLiveTime});
  }
  return charts;
}

// The pointer to a member picks the list, so rhythm and skill times share this loop.
Array<float> NoteManager::CollectTimes(Array<float> ChartCommonData::* times) const {
  Array<float> collected;
  for (int i = 0; i < _chartDataList.Count(); ++i) {
    collected.AddRange(_timeline.ToLiveTimes(i, (*_chartDataList[i]->CommonData).*times));
  }
  return collected;
}

void NoteManager::CueStage() {
  StageCues cues{.RhythmTimes = CollectTimes(&ChartCommonData::SDRhythmTimes)};
  for (int i = 0; i < _chartDataList.Count(); ++i) {
    const auto section = _timeline.Sections()[i];
    const auto common = _chartDataList[i]->CommonData;
    for (const auto& [time, value] : common->AudienceData) {
      if (section->InRange(time)) cues.AudienceData.Add({_timeline.ToLiveTime(i, time), value});
    }
    // Each trigger flips the items' effects, so none may be left out.
    for (const float time : common->ClubItemTriggers) {
      // With a section from 30 to 90, triggers at 10 and 20 both land on 30 and one at 95 on 90,
      // so every flip still counts.
      cues.ClubItemTriggers.Add(_timeline.ToLiveTime(i, Clamp(time, section->StartTime, section->EndTime)));
    }
  }
  _onStageCued.OnNext(cues);
}

void NoteManager::InitializeSkills() {
  const auto& skills = _presenter->Model()->Skills();
  if (_presenter->Rules().FiresEverySkill && _waitingNotes.Any() && skills.Any()) {
    // Many skills are spread evenly over the notes, and the last one ends with them.
    const auto notes = GetAllNotes();
    // With notes from 5 to 100 and a last skill of 7 seconds, the skills are spread from 5 to 93.
    _skillManager->Initialize(notes.First()->Time(), notes.Last()->Time() - skills.Last()->Parameter.Seconds(), {});
  } else {
    _skillManager->Initialize(_timeline.StartTime(), _timeline.StartTime() + _timeline.TotalLength(),
                              CollectTimes(&ChartCommonData::SkillTimes));
  }
  if (!Option::Current()->ShowSkillLine) return;
  // The times exist only after `Initialize` above.
  for (const float time : _skillManager->InvokeTimes()) AddLine(_skillLineBase, time);
}

void NoteManager::InitializeFever() {
  const float length = _timeline.TotalLength();
  const auto common = _chartDataList.First()->CommonData;
  const bool isMedley = _startInfo->IsMedley();
  // A medley that starts at 2 and lasts 200 seconds has its fever at 0.7 * 200 + 2 = 142 and
  // prepares for it from 132.
  const float begin = isMedley ? MedleyFeverShare * length + _timeline.StartTime() : common->FeverTime;
  const float prepare = isMedley ? begin - MedleyFeverPrepareSeconds : common->FeverPrepareTime;
  _feverManager->SetData(_noteTimes, prepare, begin, begin + LiveConfig::Instance().FeverLengthRate() * length,
                         _presenter->Model()->Passive());
}

}  // namespace Game
