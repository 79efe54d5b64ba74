/*
 * Prepares one cut-in for each card and plays them in turn. InitializeAsync gathers picture,
 * height, voice cue and duration into _dataList, Play shows the next entry, and Update slides it
 * out once its time has passed. _hideTime is both the deadline and the sign that a cut-in is
 * showing.
 */
#include "game/challenges/all_star/tower_cutin_manager.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/core/random.h"
#include "game/masters/cards/card_master.h"

namespace Game {

REGISTER(TowerCutinManager, _renderer, _animation, _beginClip, _endClip);

namespace {

/// Where the card's face stands: its head's distance from the picture's centre, as the cut-in's frame places it.
constexpr float FocusScale = -5.9f;
constexpr float FocusLimit = 3.6f;
constexpr float PixelsPerUnit = 100;
constexpr int AloneGroup = 2;

}  // namespace

// Only neighbours form a run: the ids 7, 7, 7, 7, 5, 7 give the groups 0, 1, 2, 0, 2, 2.
Array<int> TowerCutinManager::VoiceGroups(const Array<int>& characterIds) {
  auto groups = Array<int>::Repeat(AloneGroup, characterIds.Count());
  for (int start = 0; start < characterIds.Count();) {
    int end = start + 1;
    while (end < characterIds.Count() && characterIds[end] == characterIds[start]) ++end;
    if (end - start > 1) {
      for (int i = start; i < end; ++i) groups[i] = (i - start) % 3;
    }
    start = end;
  }
  return groups;
}

Task<> TowerCutinManager::InitializeAsync(Array<Ref<Card>> cards) {
  _dataList.Clear();
  _index = 0;
  const Array<Ref<Texture>> pictures =
      co_await WhenAll(cards.Select([](const Ref<Card>& card) { return card->LoadCardImageAsync(); }));
  const Array<int> characterIds = cards.Select([](const Ref<Card>& card) { return card->CharacterId(); });
  co_await LoadGeneralAsync(characterIds);
  const Array<int> groups = VoiceGroups(characterIds);
  for (int i = 0; i < cards.Count(); ++i) {
    Data data;
    data.Sprite = pictures[i];
    // A head distance of 0.3 gives -1.77 units, which Play turns into -177 pixels; the limit holds
    // the shift within 360 pixels either way.
    data.PosY = std::clamp(cards[i]->GetCardIllustFocusDistance(Card::IllustFocusType::HeadY, false) * FocusScale,
                           -FocusLimit, FocusLimit);
    if (const auto* general = _generalAcbDic.Find(characterIds[i])) {
      data.Acb = general->Acb;
      const auto& lines = general->RandomCueIds[groups[i]];
      // Without a line or a cue of known length, the entry keeps its default 0.2 seconds and still
      // slides in and out.
      data.CueId = lines.IsEmpty() ? 0 : Random::Pick(lines).CueId;
      if (const auto cue = data.Acb ? data.Acb->FindCue(data.CueId) : std::nullopt; cue && cue->Length > 0) {
        // The cue's length is in milliseconds: 1500 becomes 1.7 seconds.
        data.Length = static_cast<float>(cue->Length) * 0.001f + 0.2f;
      }
    }
    _dataList.Add(data);
  }
  _renderer->GetGameObject()->Parent()->Parent()->SetActive(false);
}

void TowerCutinManager::Play(int) {
  if (_dataList.IsEmpty()) return;
  if (_index >= _dataList.Count()) _index = 0;
  const Data& data = _dataList[_index++];
  // The frame stays once shown: the clips slide it in and out.
  _renderer->GetGameObject()->Parent()->Parent()->SetActive(true);
  _renderer->SetTexture(data.Sprite);
  const auto rect = _renderer->GetRectTransform();
  rect->SetAnchoredPosition({rect->AnchoredPosition().x, data.PosY * PixelsPerUnit});
  if (_isPlayVoice) Speak({data.Acb, data.CueId}, 1);
  _animation->Restart(_beginClip);
  // A cut-in played while another is showing replaces it and sets a new deadline.
  _hideTime = Time::Now() + data.Length;
}

void TowerCutinManager::Reset() {
  _index = 0;
  // The end clip runs only if a cut-in is showing.
  if (_hideTime > 0) Hide();
}

void TowerCutinManager::Update() {
  if (_hideTime > 0 && Time::Now() > _hideTime) Hide();
}

void TowerCutinManager::Hide() {
  _animation->Restart(_endClip);
  _hideTime = 0;
}

}  // namespace Game
