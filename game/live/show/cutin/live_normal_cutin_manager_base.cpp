/*
 * Turns a cast into a timetable and plays it from Update. InitializeAsync has to finish first, as
 * it fills the casting and the voice sheets. Play draws the cast, chooses a line for each panel
 * and works out all the start times at once; Update then starts the panels whose time has come and
 * closes the cut-in. Reset drops what is left of it.
 */
#include "game/live/show/cutin/live_normal_cutin_manager_base.h"

#include "engine/async/waits.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/live/live_cutin_master.h"
#include "pumice/extensions/list_extensions.h"
#include "shared/objects/card.h"

namespace Game {

namespace {

/// How long a member whose line is missing stays up.
constexpr double SilentSeconds = 1;

}  // namespace

REGISTER(LiveNormalCutinManagerBase);

Task<> LiveNormalCutinManagerBase::InitializeAsync(Array<Ref<Card>> cards) {
  _cardIds = cards.Select([](const Ref<Card>& card) { return card->Id; });
  _characterIds = cards.Select([](const Ref<Card>& card) { return card->CharacterId(); });
  _casting = CutinCasting(_characterIds);
  co_await WhenAll(_casting.Scripts().Select([this](const auto& script) { return LoadScriptAsync(script->Id); }));
  co_await LoadGeneralAsync(_characterIds);
}

Task<> LiveNormalCutinManagerBase::LoadScriptAsync(int id) {
  const auto sheet = co_await LoadAcbAsync(Format("chat_{0:D8}", id));
  // A sheet that could not be loaded is stored as empty, and its lines then count as silent.
  _masterAcbDic.Set(id, sheet);
}

void LiveNormalCutinManagerBase::Play(int cardId) {
  const auto cast = _casting.Draw(_cardIds.IndexOf(cardId));
  if (!cast) return;
  _cast = *cast;
  _turns.Clear();
  _nextPanel = 0;

  // Each turn starts where the one before ends. Lines of 1500 ms, none and 2000 ms start at 0, 1.5
  // and 2.5 seconds, and hiding begins at 4.5.
  double time = Time::Now();
  for (int panel = 0; panel < Speakers().Count(); ++panel) {
    const Line line = ChooseLine(panel);
    const auto cue = line.Acb ? line.Acb->FindCue(line.CueId) : std::nullopt;
    _turns.Add({line, time});
    time += cue ? static_cast<double>(cue->Length) * 0.001 : SilentSeconds;
  }
  _hideTime = time;
  // IsRunning stays true through the closing animation, a third of a second past the last line.
  _hideCompleteTime = time + FinishAnimationSeconds;
}

LiveCutinManagerBase::Line LiveNormalCutinManagerBase::ChooseLine(int panel) const {
  const LiveCutinMaster& script = *_cast.Script;
  const int position = _cast.PositionOf(panel);
  // In a script's own sheet the position serves as the cue id. A position that names nobody falls
  // through to the speaker's general lines.
  if (script.Item(position) > 0)
    return {_masterAcbDic.GetValueOrDefault(script.Id), position, script.GetMotion(position)};
  const auto* general = _generalAcbDic.Find(_characterIds[Speakers()[panel]]);
  return general ? RandomOrDefault(general->RandomCueIds[position]) : Line();
}

void LiveNormalCutinManagerBase::Update() {
  while (_nextPanel < _turns.Count() && Time::Now() > _turns[_nextPanel].StartTime) PlayAnimation(_nextPanel++);
  // Clearing the time below makes the closing run once.
  if (!_hideTime || Time::Now() <= *_hideTime) return;
  _hideTime.reset();
  PlayHideAnimation();
}

void LiveNormalCutinManagerBase::Reset() {
  _turns.Clear();
  _hideCompleteTime = 0;
  // The closing animation plays just when a cut-in is still open; after Update has closed it, the
  // time is already empty.
  if (std::exchange(_hideTime, std::nullopt)) PlayHideAnimation();
}

bool LiveNormalCutinManagerBase::IsRunning() const { return _hideCompleteTime > Time::Now(); }

std::string LiveNormalCutinManagerBase::PlayVoice(int panel) {
  Speak(_turns[panel].Words);
  return _turns[panel].Words.Motion;
}

}  // namespace Game
