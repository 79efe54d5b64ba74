/*
 * Holds three parts of the club stage that work apart from one another: voiced card cut-ins,
 * stamps that pop up at random points, and an audience whose light colours decide which club is
 * shown. The cut-in fills in steps that its base class runs, and may be started again while its
 * last showing is still closing. For the audience, SetData only queues a record; ProcessLoopAsync
 * empties the queue once a frame, Process updates seats and colour counts, and ShowClubAsync
 * rebuilds the stage when the leading colour or its preset has changed. InitializeAsync must have
 * filled the clubs before records count towards that lead.
 */
#include "game/dj_simulator/dj_simulator_stage.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/async/time.h"
#include "engine/async/waits.h"
#include "engine/audio/audio_player.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "game/app/extensions/texture_extensions.h"
#include "game/app/save_data/dj_simulator_save_data.h"
#include "game/app/sound/sound_player.h"
#include "game/live/show/stage/audience.h"
#include "game/live/stage/club_background_module.h"
#include "game/live/stage/club_character.h"
#include "game/live/stage/club_item_object.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/club/dj_simulator_masters.h"
#include "game/masters/common/common_value_master.h"
#include "game/masters/profile/stamp_master.h"
#include "game/stamps/stamp_select_module.h"
#include "pumice/live2d/live2d_character_controller.h"
#include "pumice/live2d/live2d_character_manager.h"
#include "shared/objects/card.h"

namespace Game {

REGISTER(DJSimulatorCutinManager, _playButton, _characterManager, _animations, _charaContainers, _hideAnimation,
         _backContainer, _frontContainer);
REGISTER(DJSimulatorStampView, _stampSelectWindow, _stampViewBase);
REGISTER(DJSimulatorAudienceManager, _userBase, _mainColors, _subColors, _lightSpeed, _animationClips);

namespace {

constexpr int SpeakerDelayMs = 500;
constexpr int HideDelayMs = 1000;
constexpr float CharacterFadeSeconds = 0.2f;
constexpr float SeatSpacing = 0.75f;
constexpr float FirstRowY = -2.7f;
constexpr float RowSpacing = 0.5f;

/// An item's effect while the room is in fever, and always for those that always run.
ClubBackgroundModule::ItemPredicate EffectFilter(bool isFever) {
  return [isFever](const ClubItemObject& item) { return isFever || item.IsAlwaysAnimate; };
}

}  // namespace

// The cut-in.

Task<> DJSimulatorCutinManager::InitializeAsync(Array<Ref<Card>> cards) {
  co_await Base::InitializeAsync(cards);
  _voiceAnalyzer = VoicePlayer();
  _voiceAnalyzer->EnableLevelMeter();
  // The characters keep the order of the cards, so an index into this array is the card's place,
  // which is what ShowSpeakerAsync compares with the speaker.
  _characters = co_await WhenAll(cards.SelectIndexed([this](const Ref<Card>& card, int place) {
    const auto master = card->Master();
    // The cloth id is padded with zeros to nine digits: 12345 gives "live2d_card_chara_000012345".
    const std::string model = Format("live2d_card_chara_{0:D9}", master->GetClothCardId(true));
    return _characterManager->CreateCharacterAsync(Format("chara_{0}", place), model,
                                                   master->Character()->LiveVoiceFilePath());
  }));
  if (IsDestroyed()) co_return;
  for (const auto& character : _characters) {
    // A constant level of zero keeps each mouth still until ShowSpeakerAsync connects the speaker
    // to the voice.
    if (character) character->SetRmsGetter([] { return 0.0f; });
  }
  _candidates = cards.Select([](const Ref<Card>& card) { return card->Id; });
  _candidates.Add(-1);
  AddSE(_playButton->OnClick(), OutgameSE::CutinIn).Subscribe(this, [this] { Play(Random::Pick(_candidates)); });
  GetGameObject()->SetActive(false);
}

void DJSimulatorCutinManager::Play(int cardId) {
  if (IsRunning()) return;
  const bool isFront = DJSimulatorSaveData::Current()->IsShowCutinTopMost;
  // The parent is chosen at every play, so a change of the saved setting takes effect with the
  // next cut-in.
  GetTransform()->SetParent(isFront ? _frontContainer : _backContainer, false);
  // The last cut-in may still be closing: the close stops there, and its members leave at once. It faded all of it out.
  if (IsActiveSelf()) {
    // Without the cancel, the earlier HideAsync would reach its last line during the new cut-in
    // and switch the whole object off.
    _hideCanceller.Cancel();
    for (const auto& character : _characters) {
      if (character) character->HideAsync(0).Forget();
    }
  }
  // Started and stopped at once to put the hide animation back at its beginning, which undoes the
  // faded state that the last close left behind.
  _hideAnimation->Restart("Hide");
  _hideAnimation->Stop("Hide");
  GetGameObject()->SetActive(true);
  // All panels start switched off; PlayAnimation switches them on one at a time.
  for (const auto& animation : _animations) animation->SetActive(false);
  Base::Play(cardId);
}

void DJSimulatorCutinManager::PlayAnimation(int panel) {
  // A panel number beyond the animations is ignored, and then no speaker or voice follows either.
  if (panel >= _animations.Count()) return;
  _animations[panel]->SetActive(true);
  _animations[panel]->Restart("Show");
  ShowSpeakerAsync(panel).Forget();
}

Task<> DJSimulatorCutinManager::ShowSpeakerAsync(int panel) {
  co_await Delay(SpeakerDelayMs * 0.001f);
  const int speaker = Speakers()[panel];
  const std::string motion = PlayVoice(panel);
  for (int place = 0; place < _characters.Count(); ++place) {
    const Ref<Controller> character = _characters[place];
    if (!character) continue;
    if (place != speaker) {
      // All characters would read the same voice player, so an earlier speaker has to be
      // disconnected, or her mouth would move with the next one's voice.
      character->SetRmsGetter([] { return 0.0f; });
      continue;
    }
    // She stands where the panel's container is, and her mouth follows the voice that the base plays.
    if (panel < _charaContainers.Count()) {
      // The panel's own offset is added to that of its container: 100 and -40 give an x of 60.
      const Vector2 place2 = _charaContainers[panel]->AnchoredPosition() +
                             _animations[panel]->GetRectTransform()->AnchoredPosition();
      character->SetPositionX(place2.x);
      character->SetPositionY(place2.y);
    }
    character->SetRmsGetter([analyzer = _voiceAnalyzer] { return analyzer->Rms(); });
    character->ShowAsync(CharacterFadeSeconds).Forget();
    character->PlayAnimation(motion.empty() ? "default" : motion, true);
  }
}

void DJSimulatorCutinManager::PlayHideAnimation() { HideAsync().Forget(); }

Task<> DJSimulatorCutinManager::HideAsync() {
  // One token covers the delay and the animation, so a cancel from Play ends the close at
  // whichever of the two it has reached.
  const CancellationToken token = _hideCanceller.Token();
  co_await Delay(HideDelayMs * 0.001f, token);
  SoundPlayer::Play(OutgameSE::CutinOut);
  for (const auto& character : _characters) {
    if (character) character->HideAsync(CharacterFadeSeconds).Forget();
  }
  co_await _hideAnimation->PlayAsync("Hide", token);
  GetGameObject()->SetActive(false);
}

// The stamps.

void DJSimulatorStampView::Initialize() {
  _stampViewBase->SetActive(false);
  // The selection window is optional. Without it the view still shows the stamps that are handed
  // to Show.
  if (!_stampSelectWindow) return;
  _stampSelectWindow->Initialize();
  _stampSelectWindow->OnSelected().Subscribe(this, [this](const Ref<StampMaster>& stamp) { Show(stamp); });
}

void DJSimulatorStampView::Show(const Ref<StampMaster>& stamp) {
  if (!stamp) return;
  // Eight at most are on show; the ninth takes the place of the oldest.
  if (_ring.Count() < RingSize) _ring.Add(InstantiateBeside(_stampViewBase));
  // While the ring fills, _next is the index of the image just added; once it is full, the same
  // index points at the oldest image, because the two advance together from 0.
  const Ref<RawImage> image = _ring[_next];
  _next = (_next + 1) % RingSize;
  image->SetActive(false);
  const Vector2 at{Random::Value(), Random::Value()};
  // Both anchors are the same point, which pins the image to a random spot of its parent whatever
  // the parent's size.
  image->GetRectTransform()->SetAnchors(at, at);
  BindAsync(stamp->GetTextureAsync(), image, {}, true).Forget();
  image->SetActive(true);
  if (const auto animation = image->GetComponent<Animation>()) animation->Restart();
  SoundPlayer::PlayStamp(stamp);
}

// The audience.

int DJSimulatorAudienceManager::UnitNum() { return GetValue(CommonValueType::AvailableLatestNormalUnitId) + 1; }

// Seats fill each row from the middle outwards, odd columns to the right and even ones to the
// left: columns 0 to 4 stand at x = 0, 0.75, -0.75, 1.5 and -1.5. Each further row is 0.5 lower,
// so the second is at y = -3.2.
Vector3 DJSimulatorAudienceManager::SeatPosition(int sequence) {
  const int column = sequence % SeatsPerRow;
  const int row = sequence / SeatsPerRow;
  const float side = column % 2 == 1 ? 1.0f : -1.0f;
  return {side * static_cast<float>((column + 1) / 2) * SeatSpacing, FirstRowY - RowSpacing * static_cast<float>(row),
          0};
}

void DJSimulatorAudienceManager::Awake() {
  _userBase->SetActive(false);
  _lightCounts = Array<int>::Repeat(0, UnitNum());
  _clubIndexes = Array<int>::Repeat(0, UnitNum());
  ProcessLoopAsync().Forget();
}

void DJSimulatorAudienceManager::OnDestroy() {
  // Takes back the request that InitializeAsync made; the background was fetched as an existing
  // instance and is not this object's own to release.
  if (_background) _background->KeepLoadedItems(false);
}

Task<> DJSimulatorAudienceManager::InitializeAsync() {
  const auto term = DJSimulatorHostCharacterMaster::FirstOrDefault(
      [](const Ref<DJSimulatorHostCharacterMaster>& row) { return row->IsValidTerm(); });
  _clothIds = term ? term->ClothIds : Array<int>{};
  _background = co_await ClubBackgroundModule::GetInstanceAsync();
  if (IsDestroyed()) co_return;
  _clubs.Clear();
  // _clubs is indexed by unit id. Entry 0 is the empty club for no colour and the units follow in
  // order of id, which needs the ids of the normal units to run from 1 without a gap.
  _clubs.Add(Map<int, Ref<Shared::Club>>{{0, New<Shared::Club>()}});
  const auto units = UnitMaster::Where([](const Ref<UnitMaster>& unit) { return unit->IsNormalUnit(); })
                         .OrderBy([](const Ref<UnitMaster>& unit) { return unit->Id; });
  for (const auto& unit : units) {
    Map<int, Ref<Shared::Club>> presets;
    for (const auto& preset : DJSimulatorHostClubSetListMaster::GetUnitAllAvailableClubPresets(unit->Id)) {
      presets.Set(preset.GroupIndex, preset.Club);
    }
    _clubs.Add(presets);
  }
  // Every preset is built once and what it loads is kept, so that the leading colour's changes load and make nothing;
  // the empty club comes last and stays.
  _background->KeepLoadedItems(true);
  Array<Ref<Shared::Club>> all;
  for (const auto& presets : _clubs) all.AddRange(presets.Values());
  for (const auto& club : all.Reversed()) {
    co_await _background->SetAsync(_clothIds, club, Card::SDPose::Normal, EffectFilter(false));
    if (IsDestroyed()) co_return;
  }
}

// Creates all seats up to the requested one, so that a seat's number equals its index: with two
// seats present, asking for 4 adds 2, 3 and 4. _users, _shown and _numbers grow together and must
// keep the same length. A new seat is hidden until AddUser shows it.
Ref<Audience> DJSimulatorAudienceManager::SeatOf(int sequence) {
  while (_users.Count() <= sequence) {
    const Ref<Audience> seat = InstantiateBeside(_userBase);
    seat->GetTransform()->SetLocalPosition(SeatPosition(_users.Count()));
    seat->SetActive(false);
    _users.Add(seat);
    _shown.Add(false);
    _numbers.Add(0);
  }
  return _users[sequence];
}

void DJSimulatorAudienceManager::AddUser(int sequence) {
  // Checked before SeatOf, which would otherwise create seats up to whatever number came in.
  if (sequence < 0 || sequence >= MostSeats) return;
  const Ref<Audience> seat = SeatOf(sequence);
  // A repeated join changes nothing, so _currentUsers counts a seat once; IsFever depends on that
  // count.
  if (_shown[sequence]) return;
  _shown[sequence] = true;
  seat->SetActive(true);
  ++_currentUsers;
}

void DJSimulatorAudienceManager::RemoveUser(int sequence) {
  if (sequence < 0 || sequence >= _users.Count() || !_shown[sequence]) return;
  _shown[sequence] = false;
  _users[sequence]->SetActive(false);
  --_currentUsers;
}

void DJSimulatorAudienceManager::SetData(int sequence, Data data) { _dataQueue.Add({sequence, data}); }

// An index that passes lies within the per-unit counts and both colour lists, so Process can use
// it in all of them without a further check.
bool DJSimulatorAudienceManager::IsColor(int index) const {
  return index >= 0 && index < UnitNum() && index < _mainColors.Count() && index < _subColors.Count();
}

void DJSimulatorAudienceManager::Update() {
  // The pulse keeps to the clock, whatever the frame rate.
  _lightTime += Engine::Time::DeltaTime();
  // The cosine swings between 1 and -1: at 1 the white light has an alpha of 1 and the black one
  // 0, at -1 they have 0 and 0.5, and halfway 0.5 and 0.25.
  const float x = std::cos(_lightSpeed * static_cast<float>(_lightTime));
  for (const auto& seat : _users) {
    if (seat->IsActiveSelf()) seat->SetLightColors({1, 1, 1, (x + 1) * 0.5f}, {0, 0, 0, (1 - x) * 0.25f});
  }
}

Task<> DJSimulatorAudienceManager::ProcessLoopAsync() {
  while (true) {
    co_await NextFrame();
    // The whole queue is worked off before the stage is touched, so many colour changes in one
    // frame cost a single rebuild, for the unit that leads at the end.
    while (_dataQueue.Any()) {
      const auto [sequence, data] = _dataQueue.RemoveFirst();
      Process(sequence, data);
    }
    // Records that come while the stage is built wait for the next pass.
    if (std::exchange(_isClubToShow, false)) co_await ShowClubAsync(_currentUnitIndex);
  }
}

void DJSimulatorAudienceManager::Process(int sequence, Data data) {
  // What another member's phone sent is checked here: a seat, colour or motion out of range is no record.
  if (sequence < -1 || sequence >= MostSeats) return;
  // Records without a seat use -1 and are accepted only for a club preset, which belongs to a unit
  // and not to a member.
  if (sequence == -1 && !data.ClubData) return;
  const bool hasColor = data.ColorIndex >= 0 && IsColor(data.ColorIndex);
  const bool hasAnimation = data.AnimationIndex >= 0 && data.AnimationIndex < _animationClips.Count();
  if (data.ColorIndex >= 0 && !hasColor) return;
  if (data.AnimationIndex >= 0 && !hasAnimation) return;

  if (sequence >= 0) {
    const Ref<Audience> seat = SeatOf(sequence);
    if (hasColor) seat->SetColor(_mainColors[data.ColorIndex], _subColors[data.ColorIndex]);
    if (hasAnimation) seat->SetAnimation(_animationClips[data.AnimationIndex], 1);
  }
  // Until InitializeAsync has filled the clubs, a record changes the look of its seat and goes no
  // further.
  if (_clubs.IsEmpty()) return;

  if (data.ClubData) {
    const auto [unit, index] = *data.ClubData;
    if (unit < 0 || index < 0 || unit >= UnitNum() || unit >= _clubs.Count() || !_clubs[unit].ContainsKey(index)) {
      return;
    }
    _clubIndexes[unit] = index;
    // A preset for a unit that is not leading is only remembered; ShowClubAsync reads it once that
    // unit takes the lead.
    _isClubToShow |= unit == _currentUnitIndex;
    return;
  }

  if (sequence >= 0 && hasColor) {
    // The seat's vote moves from its previous colour to the new one. Sending the same colour again
    // takes one off and puts it back, so the counts stay as they were.
    --_lightCounts[_numbers[sequence]];
    _numbers[sequence] = data.ColorIndex;
    ++_lightCounts[data.ColorIndex];
    // A tie goes to the newcomer: with the leader at 3, another colour takes over on reaching 3.
    if (data.ColorIndex != _currentUnitIndex && _lightCounts[_currentUnitIndex] <= _lightCounts[data.ColorIndex]) {
      _currentUnitIndex = data.ColorIndex;
      // Fever is worked out anew for the new leader here, because the rebuild uses it for the
      // effects and the poses; the return skips the check below, which would do the same work
      // twice.
      _isFever = IsFever(_currentUsers, _lightCounts[_currentUnitIndex]);
      _isClubToShow = true;
      return;
    }
  }
  const bool fever = IsFever(_currentUsers, _lightCounts[_currentUnitIndex]);
  // Fever that changes under the same leader switches effects and poses in place, without a
  // rebuild. With no background yet, _isFever stays as it was, so a later record can still bring
  // the change.
  if (fever != _isFever && _background) {
    _isFever = fever;
    React();
    _background->ToggleEffectAll(EffectFilter(_isFever));
  }
}

Task<> DJSimulatorAudienceManager::ShowClubAsync(int unitIndex) {
  if (!_background || unitIndex >= _clubs.Count()) co_return;
  React();
  // A unit without a preset at its chosen index gets an empty club instead of a null one.
  const auto club = _clubs[unitIndex].GetValueOrDefault(_clubIndexes[unitIndex]);
  co_await _background->SetAsync(_clothIds, club ? club : New<Shared::Club>(), Card::SDPose::Normal,
                                 EffectFilter(_isFever));
}

void DJSimulatorAudienceManager::React() {
  if (!_background) return;
  for (const auto& character : _background->Characters()) {
    // The background owns these characters and may have destroyed some, so each is checked before
    // use.
    if (!IsAlive(character)) continue;
    character->PlayFlick(0);
    character->ChangePose(_isFever ? Card::SDPose::Good : Card::SDPose::Normal);
  }
}

}  // namespace Game
