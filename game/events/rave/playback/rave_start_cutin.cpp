/*
 * Fills and opens the two flyers of a rave's opening cut-in. The static show call loads the
 * module, has it build one model per side, then lets the base class play the opening. A model
 * takes its texts in the constructor and its pictures in a separate load, and the views receive a
 * model after both sides have loaded. The unit of a side's front card decides both its colours and
 * its unit pictures. Cards, units, clubs and songs that cannot be found turn into empty texts,
 * hidden pictures or default colours.
 */
#include "game/events/rave/playback/rave_start_cutin.h"

#include "engine/core/format.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "game/app/player_profile.h"
#include "game/app/sound/sound_player.h"
#include "game/events/rave/rave_state.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/music/music_master.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/scene/scene_manager.h"

namespace Game {

REGISTER(RaveStartCutinFlyerView, _charaImage, _cardNameText, _charaNameText, _bgImages, _overCharaInnerImage,
         _overCharaOuterImage, _subMemberImages, _musicNameTexts, _playerNameRoot, _playerNameTexts, _clubNameTexts,
         _shadowTexts, _clubIconImage, _yearText, _monthText, _dayText);
REGISTER(RaveStartCutinModule, _leftFlyerView, _rightFlyerView, _fontColors, _shadowColors);

namespace {

constexpr char CutinFolder[] = "ondemand/RaveStartCutin";
/// As the flyers print them, whatever the player's language.
constexpr const char* MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string Text(const NullableString& text) { return text.IsAbsent() ? std::string() : std::string(text); }

// Follows card, master, character and unit, and gives null at the first missing link, so callers
// may pass a null card and need one check. Colours and unit pictures both go through here and so
// agree.
Ref<UnitMaster> UnitOf(const Ref<Card>& card) {
  const auto master = card ? card->Master() : nullptr;
  const auto character = master ? master->Character() : nullptr;
  return character ? character->LatestUnit() : nullptr;
}

/// The front member of each unit deck: slots 0, 4, 8 and 12.
Array<Ref<Card>> FrontCards(const Array<Ref<Card>>& cards) {
  Array<Ref<Card>> front;
  for (int slot = 0; slot < EventRaveData::TotalDeckCount; slot += 4) {
    // An empty slot is skipped, not kept as null, so the later cards move up: with slot 0 empty,
    // the card of slot 4 becomes the main member.
    if (const auto card = cards.ElementAtOrDefault(slot)) front.Add(card);
  }
  return front;
}

Array<Ref<Card>> BareCards(const Array<int>& cardIds) {
  return cardIds.Select([](int id) {
    const auto card = New<Card>();
    card->Id = id;
    return card;
  });
}

/// A texture that is not there leaves its picture empty, as a missing file does anywhere.
Task<Ref<Texture>> TextureOrNone(TextureTask load) {
  // Settled lets the wait end without throwing when the load fails, so the outcome can be turned
  // into null here.
  const auto loaded = co_await std::move(load).Settled();
  co_return loaded.IsSucceeded() ? loaded.Result() : nullptr;
}

}  // namespace

RaveStartCutinFlyerModel::RaveStartCutinFlyerModel(Array<Ref<Card>> cards, const Array<Ref<MusicMaster>>& musics,
                                                   const std::string& playerName, Ref<EventRaveClubMaster> club,
                                                   DateTime date, Color fontColor, Color shadowColor, bool isLeft)
    : FontColor(fontColor), ShadowFontColor(shadowColor), _cards(std::move(cards)), _clubMaster(std::move(club)),
      _isLeft(isLeft) {
  // The parameters were moved into the members above, so from here on the cards and the club must
  // be read from _cards and _clubMaster.
  const auto main = _cards.FirstOrDefault();
  const auto master = main ? main->Master() : nullptr;
  const auto character = master ? master->Character() : nullptr;
  MainCharaName = character ? Text(character->FullName) : std::string();
  MainCharaCardName = master ? Text(master->CardName) : std::string();
  // An unknown song keeps its place as an empty string, so the songs after it stay on their own
  // lines.
  MusicNames = musics.Select([](const Ref<MusicMaster>& music) { return music ? Text(music->Name) : std::string(); });
  PlayerName = "DJ　" + playerName;
  ClubName = "@Club " + (_clubMaster ? Text(_clubMaster->Name) : std::string());
  YearText = std::to_string(date.Year());
  // The clamp keeps the index between 0 and 11 whatever the date holds; month 12 reads entry 11,
  // "Dec".
  MonthText = MonthNames[std::clamp(date.Month(), 1, 12) - 1];
  DayText = std::to_string(date.Day());
}

Task<> RaveStartCutinFlyerModel::LoadAsync() {
  const auto main = _cards.FirstOrDefault();
  if (main) MainCharaImage = co_await main->LoadTransparentImageAsync();
  // Cleared first, so that loading again does not append a second set of icons. The main picture
  // and the icons are awaited directly, so a failure there leaves this method, unlike the textures
  // below.
  SubCharaImages.Clear();
  for (const auto& card : _cards.Skip(1)) SubCharaImages.Add(co_await card->LoadIconImageAsync());
  const auto unit = UnitOf(main);
  // Loaded before the unit check, so a flyer without a unit still gets its logo. Club 3 gives
  // ClubLogo_03.png; without a club the number is 00.
  ClubLogo = co_await TextureOrNone(
      LoadMasterTexture(Format("{0}/Club/ClubLogo_{1:00}.png", CutinFolder, _clubMaster ? _clubMaster->Id : 0)));
  // A flyer without a front member has no unit to dress it.
  if (!unit) co_return;
  const int unitId = unit->Id;
  const std::string side = _isLeft ? "Left" : "Right";
  // The unit id names both the folder and the file: unit 3 reads Unit/03/Background_03.png, and
  // the left flyer's inner overlay is OverCharaLeftInner_03.png in the same folder.
  BgImage = co_await TextureOrNone(LoadMasterTexture(Format("{0}/Unit/{1:00}/Background_{2:00}.png", CutinFolder, unitId, unitId)));
  OverCharaInnerImage = co_await TextureOrNone(
      LoadMasterTexture(Format("{0}/Unit/{1:00}/OverChara{2}Inner_{3:00}.png", CutinFolder, unitId, side, unitId)));
  OverCharaOuterImage = co_await TextureOrNone(
      LoadMasterTexture(Format("{0}/Unit/{1:00}/OverChara{2}Outer_{3:00}.png", CutinFolder, unitId, side, unitId)));
}

// Interpolates linearly between the two ends. With the default setting a width of 840 lies halfway
// between 720 and 960, so t is 0.5 and the scale 0.9. Ends with the same factor would divide by
// zero, so t is then 1 and the result is Max.Scale.
float RaveStartCutinFlyerView::ScaleSetting::CalcScale(float factor) const {
  if (ClampMin && factor <= Min.TargetFactor) return Min.Scale;
  if (ClampMax && factor >= Max.TargetFactor) return Max.Scale;
  const float span = Max.TargetFactor - Min.TargetFactor;
  const float t = span == 0 ? 1 : std::clamp((factor - Min.TargetFactor) / span, 0.0f, 1.0f);
  return Min.Scale + (Max.Scale - Min.Scale) * t;
}

void RaveStartCutinFlyerView::SetData(const RaveStartCutinFlyerModel& model) {
  _charaImage->SetTexture(model.MainCharaImage);
  _charaImage->SetActive(model.MainCharaImage != nullptr);
  _cardNameText->SetText(model.MainCharaCardName);
  _charaNameText->SetText(model.MainCharaName);
  for (const auto& background : _bgImages) background->SetTexture(model.BgImage);
  for (const auto& [image, texture] : {std::pair(_overCharaInnerImage, model.OverCharaInnerImage),
                                       std::pair(_overCharaOuterImage, model.OverCharaOuterImage)}) {
    image->SetTexture(texture);
    image->SetActive(texture != nullptr);
    // The size comes from the texture, so this has to follow SetTexture and is skipped when there
    // is none.
    if (texture) image->SetNativeSize();
  }
  // Runs over the view's places, not the model's icons, so places without an icon are emptied and
  // hidden.
  for (int i = 0; i < _subMemberImages.Count(); ++i) {
    const auto icon = model.SubCharaImages.ElementAtOrDefault(i);
    _subMemberImages[i]->SetTexture(icon);
    _subMemberImages[i]->SetActive(icon != nullptr);
  }
  for (int i = 0; i < _musicNameTexts.Count(); ++i) {
    _musicNameTexts[i]->SetText(model.MusicNames.ElementAtOrDefault(i));
    _musicNameTexts[i]->SetRgb(model.FontColor);
  }
  for (const auto& text : _playerNameTexts) text->SetText(model.PlayerName);
  for (const auto& text : _shadowTexts) text->SetRgb(model.ShadowFontColor);
  for (const auto& text : _clubNameTexts) text->SetText(model.ClubName);
  _clubIconImage->SetTexture(model.ClubLogo);
  for (const auto& [text, value] : {std::pair(_yearText, model.YearText), std::pair(_monthText, model.MonthText),
                                    std::pair(_dayText, model.DayText)}) {
    text->SetText(value);
    text->SetRgb(model.FontColor);
  }
}

void RaveStartCutinFlyerView::SetWidth(float width) {
  // Capped before both uses, so the name's scale matches the width really set. A half of 1200
  // becomes 960, with scale 1.
  width = std::min(width, MaxFlyerWidth);
  RectTransform()->SetWidth(width);
  _playerNameRoot->SetLocalScale(_playerNameScaleSetting.CalcScale(width));
}

Ref<RectTransform> RaveStartCutinFlyerView::RectTransform() const { return GetGameObject()->GetRectTransform(); }

Task<> RaveStartCutinModule::ShowAsync(Ref<RaveOpponentModel> raveModel, Ref<ModuleBase> caller) {
  const auto block = InputBlockController::BlockWhileHeld();
  const auto module = co_await SceneManager::LoadModuleAsync<RaveStartCutinModule>();
  co_await module->InitializeAsync(raveModel);
  // Comes after the flyers are filled, so the opening does not show them empty. Base:: is needed
  // because this class's static ShowAsync hides the inherited one.
  co_await module->Base::ShowAsync(caller, nullptr);
}

void RaveStartCutinModule::Start() {
  const float half = GetGameObject()->GetRectTransform()->Width() / 2;
  _leftFlyerView->SetWidth(half);
  _rightFlyerView->SetWidth(half);
}

Color RaveStartCutinModule::FontColorOf(const Ref<Card>& front, const Array<Color>& colors) const {
  const auto unit = UnitOf(front);
  const int index = unit ? unit->ImageIndex() : 0;
  // A front card without a unit takes the first colour; an index past the end of the list, such as
  // 2 in a list of two, gives white.
  return index < colors.Count() ? colors[index] : Color::White;
}

Task<> RaveStartCutinModule::InitializeAsync(Ref<RaveOpponentModel> raveModel) {
  const auto shift = EventRaveShiftMaster::GetOrDefault(raveModel->ShiftId);
  // The shift's club takes precedence over the one named in the model, which serves when the shift
  // is unknown.
  const auto club = EventRaveClubMaster::GetOrDefault(shift ? shift->ClubId : raveModel->ClubId);
  const DateTime date = shift ? shift->StartDate : DateTime();

  const auto mine = FrontCards(BareCards(RaveDeckHelper::CardIds()));
  const auto myMusics = RaveDeckHelper::MusicIds().Select([](int id) { return MusicMaster::GetOrDefault(id); });
  const auto left = New<RaveStartCutinFlyerModel>(
      mine, myMusics, Text(Player::Profile().Nickname()), club, date, FontColorOf(mine.FirstOrDefault(), _fontColors),
      FontColorOf(mine.FirstOrDefault(), _shadowColors), /*isLeft=*/true);
  co_await left->LoadAsync();

  const auto theirs = FrontCards(raveModel->CardDatas);
  const auto right = New<RaveStartCutinFlyerModel>(
      theirs, raveModel->MusicMasters, raveModel->Name, club, date, FontColorOf(theirs.FirstOrDefault(), _fontColors),
      FontColorOf(theirs.FirstOrDefault(), _shadowColors), /*isLeft=*/false);
  co_await right->LoadAsync();

  // Both views are filled after both loads, so a load that throws leaves neither flyer changed.
  _leftFlyerView->SetData(*left);
  _rightFlyerView->SetData(*right);
  PlayStartSound(OutgameSE::RaveStartIn);
  co_await Delay(0.3f);
}

Task<> RaveStartCutinModule::CloseAsync() {
  SoundPlayer::Play(OutgameSE::RaveStartOut);
  co_await Base::CloseAsync();
}

}  // namespace Game
