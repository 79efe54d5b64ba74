/*
 * Carries out the game's own story script commands. Each command declares its script parameters,
 * then DoCommandAsync looks up the manager it needs and hands the work over, mostly doing nothing
 * when that manager is absent. Durations are multiplied by the player's view speed, and the task
 * returned decides how long the command lasts. The background command and its view work as a pair
 * through the view's Card, and the Live2D command settles the model's name in Initialize.
 */
#include "game/story/adv_commands_zvn.h"

#include "engine/animation/tween.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/fitters.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/characters/character_master.h"
#include "game/masters/characters/cloth_master.h"
#include "game/story/adv_player.h"
#include "game/story/adv_starter_zvn.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/adv/adv_background.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_message_manager.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_table.h"
#include "pumice/adv/adv_utility.h"
#include "pumice/adv/adv_view_object.h"

namespace Game {

using namespace Pumice::ADV;

namespace {

/// The template of a screen film, or none, told to the script's writer, when the effect table lacks the name.
const std::string* EffectPath(const std::string& filmName) {
  const auto* path = ADVTable::Effect.Find(filmName);
  if (!path)
    ADVDebugLog::LogError("「" + filmName +
                          "」フィルムが定義されていません。effect_tableファイルにて定義してください。");
  return path;
}

}  // namespace

void ADVCommandShakeZVN::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_objectName, ADVParamTable::Required);
  table.Named("時間", &Self::_duration, ADVParamTable::Optional);
  table.Named("幅", &Self::_strength, ADVParamTable::Optional);
  table.Named("回数", &Self::_vibrato, ADVParamTable::Optional);
}

Task<> ADVCommandShakeZVN::DoCommandAsync() {
  const auto objects = Get<ADVViewObjectManager>();
  if (!objects) return {};
  // Scaled before the check below, so a script time or view speed of 0 starts no shake.
  const float duration = _duration * ADVPlayParams::Instance().ViewSpeed();
  std::vector<Task<>> shakes;
  // One command can name several targets; a name without an object is passed over and the rest
  // still shake.
  for (const auto& name : Split(_objectName, MultipleTargetString)) {
    const auto object = objects->Get(name);
    if (!object || duration <= 0) continue;
    // The count is divided by the scaled time: 50 over 0.24 gives 208 at a view speed of 1. The
    // time counts as at least 0.01 in the division, and the result is never below 1.
    shakes.push_back(Tween::ShakePosition(
        Ref<Object>(object->Body()), _strength, duration,
        {.Vibrato = std::max(1, static_cast<int>(_vibrato / std::max(duration, 0.01f))), .Randomness = 90}));
  }
  // The command ends when the last of the shakes does.
  return WhenAll(std::move(shakes));
}

Task<> ADVCommandMoveToLive::DoCommandAsync() {
  Log::Info("「ライブへ移動」コマンドが実行されました");
  return AdvPlayer::MoveToLiveAsync(_liveId, AdvPlayer::CurrentEpisodes());
}

void ADVCommandHideMessageWindow::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_objectName, ADVParamTable::Required);
  table.Named("フェード", &Self::_fade, ADVParamTable::Optional);
}

Task<> ADVCommandHideMessageWindow::DoCommandAsync() {
  // Here the fade parameter is a switch and not a length: anything but 0 gives 0.3 times the view
  // speed, and 0 hides at once.
  const float duration = _fade != 0 ? 0.3f * ADVPlayParams::Instance().ViewSpeed() : 0;
  if (const auto objects = Get<ADVViewObjectManager>())
    co_await objects->FadeAsync(_objectName, FadeType::FadeOut, duration);
  // Emptied after the fade has been awaited, so that the words don't vanish from a window still in
  // sight. What is emptied is the message manager's target window, whatever object name the script
  // gave.
  const auto messages = Get<ADVMessageManager>();
  if (messages && messages->TargetWindow()) {
    messages->TargetWindow()->Clear();
    messages->TargetWindow()->ClearSpeaker();
  }
}

void ADVCommandShowEffect::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_filmName, ADVParamTable::Required);
  table.Named("レイヤー", &Self::_layer, ADVParamTable::Required);
  table.Named("フェード", &Self::_fade, ADVParamTable::Optional);
  table.Named("終了待ち", &Self::_wait, ADVParamTable::Optional);
}

Task<> ADVCommandShowEffect::DoCommandAsync() {
  // An unknown film is logged and the command ends, so the story goes on without it.
  const auto* path = EffectPath(_filmName);
  if (!path) return {};
  const auto layer =
      EnumValues<ADVEffectLayer>().Where([&](ADVEffectLayer each) { return DisplayName(each) == _layer; });
  // Layers are matched by display name. Unlike an unknown film, an unknown layer throws.
  if (layer.IsEmpty()) throw FormatError("「" + _layer + "」レイヤーが定義されていません！");
  const auto effects = Get<ADVEffectManagerZVN>();
  if (!effects) return {};
  // The film is started whether or not the script waits for it; the wait parameter only chooses
  // between handing back its task and an empty one. By default the script goes on at once.
  const auto show = effects->ShowEffectAsync(*path, layer.First(), _fade * ADVPlayParams::Instance().ViewSpeed());
  return _wait != 0 ? show : Task<>();
}

void ADVCommandHideEffect::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_filmName, ADVParamTable::Required);
  table.Named("フェード", &Self::_fade, ADVParamTable::Optional);
  table.Named("終了待ち", &Self::_wait, ADVParamTable::Optional);
}

Task<> ADVCommandHideEffect::DoCommandAsync() {
  const auto* path = EffectPath(_filmName);
  if (!path) return {};
  const auto effects = Get<ADVEffectManagerZVN>();
  if (!effects) return {};
  // The manager is given the path from the effect table, as it is when showing, so the script must
  // use a film name that leads to the same path.
  const auto hide = effects->HideEffectAsync(*path, _fade * ADVPlayParams::Instance().ViewSpeed());
  return _wait != 0 ? hide : Task<>();
}

void ADVCommandFadeIn::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_color, ADVParamTable::Required);
  table.Named("フェード", &Self::_fade, ADVParamTable::Optional);
  table.Named("終了待ち", &Self::_wait, ADVParamTable::Optional);
}

Task<> ADVCommandFadeIn::DoCommandAsync() {
  const auto fades = Get<ADVFadeManager>();
  if (!fades) return {};
  // Covers() is all that parts the two fade commands here: FadeIn lays the colour over the story,
  // FadeOut takes it away. Their wait defaults to 1, so the script holds until the fade is done
  // unless told otherwise.
  const auto fade = fades->FadeAsync(Covers() ? FadeType::FadeIn : FadeType::FadeOut, _color,
                                     _fade * ADVPlayParams::Instance().ViewSpeed());
  return _wait != 0 ? fade : Task<>();
}

void ADVViewBackgroundZVN::UpdateSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
  ADVViewBackground::UpdateSprite(image, sprite);
  // Guards the division below. Without a usable sprite, the shape and position of the previous
  // picture stay.
  if (!sprite || sprite->Area.height <= 0) return;
  if (const auto fitter = image->GetComponent<AspectFitter>()) fitter->SetAspect(sprite->Area.width / sprite->Area.height);
  if (Card) {
    Card->AdjustCardIllustFullScreenPosition(*image->GetRectTransform());
  } else {
    // A card's illustration may have left the image moved up or down, so a plain picture goes back
    // to height 0; x is kept.
    image->GetRectTransform()->SetAnchoredPosition({image->GetRectTransform()->AnchoredPosition().x, 0});
  }
}

Task<> ADVCommandBackgroundImageZVN::DoCommandAsync() {
  const auto backgrounds = Get<ADVBackgroundImageManager>();
  const auto view = backgrounds ? backgrounds->BackgroundView().As<ADVViewBackgroundZVN>() : nullptr;
  // Card is set before the base command runs, because UpdateSprite reads it when the new picture
  // is put in.
  if (view) {
    // "card_chara_1234_0" splits into card, chara, 1234 and 0: the third piece is the card's id,
    // and a fourth of "0" means the normal illustration. Any other fourth piece, or none, means
    // limit break.
    const auto pieces = Split(_backgroundName, '_');
    const auto cardId = pieces.Count() > 2 ? TryParseInt(pieces[2]) : std::nullopt;
    if (_backgroundName.find("card_chara_") != std::string::npos && cardId) {
      view->Card = New<Card>();
      view->Card->Id = *cardId;
      view->Card->IllustType = pieces.ElementAtOrDefault(3) == "0" ? CardIllustType::Normal : CardIllustType::LimitBreak;
    } else {
      // Otherwise the next plain background would be placed as the previous card's illustration.
      view->Card = nullptr;
    }
  }
  return ADVCommandBackgroundImage::DoCommandAsync();
}

std::string ADVCommandBackgroundImageZVN::GetResourcePath() const {
  // The whole name, with its id and illustration digit, is the file's name. The id isn't parsed
  // here, so this choice doesn't depend on the view's Card.
  if (_backgroundName.find("card_chara_") != std::string::npos)
    return "ondemand/card_chara/" + _backgroundName + ".jpg";
  return ADVCommandBackgroundImage::GetResourcePath();
}

void ADVCommandCreateLive2DCharacterZVN::Initialize() {
  ADVDebugLog::Log("Live2Dキャラ作成ZVN コマンドを実行");
  // A name given by the script is changed only while a summer costume row is in force; an empty
  // one is left for the card lookup below.
  if (const auto& summer = AdvPlayer::CurrentPlayingSummerClothMaster(); summer && !_characterName.empty()) {
    // The model numbers 2k - 1 and 2k are the same costume for winter and summer.
    const auto underscore = _characterName.rfind('_');
    const std::string part = underscore == std::string::npos ? _characterName : _characterName.substr(underscore + 1);
    // The first three characters after the last underscore are the character's id: "0010003b"
    // gives 1.
    const auto characterId = TryParseInt(part.substr(0, 3));
    const auto character = characterId ? CharacterMaster::GetOrDefault(*characterId) : nullptr;
    // A character counts as listed if any id in her history is.
    if (character && character->IdHistories.Any([&](int id) { return summer->CharacterIds.Contains(id); })) {
      std::string digits;
      std::string letters;
      // Digits and letters are parted so that the number can change while the suffix stays.
      // "0010003b" gives 10003 and "b"; being odd it goes up to 10004, and the name ends in
      // "0010004b". An even number goes down by one instead.
      for (const char each : part) (std::isdigit(static_cast<unsigned char>(each)) ? digits : letters) += each;
      const long long number = ParseLong(digits);
      _characterName = Format("live2d_chara_{0:0000000}{1}", number % 2 == 1 ? number + 1 : number - 1, letters);
    }
  }
  // A name from the script, swapped or not, wins over the cards. From here on the costume is
  // looked for by the object's name.
  if (!_characterName.empty()) return;
  const auto* characterId = ADVTable::CharacterId.Find(_objectName);
  if (!characterId) return;
  const auto ofCharacter = [&](const Ref<CardMaster>& card) {
    const auto character = card->Character();
    return character && character->CharacterId() == *characterId;
  };
  // The last deck comes first, then any card of that character in the master. If neither has one,
  // the name stays empty.
  auto card = ClothCards.FirstOrDefault(ofCharacter);
  if (!card) card = CardMaster::Where(ofCharacter).FirstOrDefault();
  // The cloth card's id is padded to nine digits, so 1234 becomes "000001234".
  if (card) _characterName = Format("live2d_card_chara_{0:000000000}", card->GetClothCardId());
}

// The quoted text is the command's name in the story script. The background view is a component
// and not a command, so it is registered without one.
ADV_REGISTER(ADVCommandShakeZVN, "ゆれ");
ADV_REGISTER(ADVCommandMoveToLive, "ライブへ移動");
ADV_REGISTER(ADVCommandHideMessageWindow, "ウインドウ非表示");
ADV_REGISTER(ADVCommandShowEffect, "画面フィルム表示");
ADV_REGISTER(ADVCommandHideEffect, "画面フィルム非表示");
ADV_REGISTER(ADVCommandFadeIn, "フェードイン");
ADV_REGISTER(ADVCommandFadeOut, "フェードアウト");
REGISTER(ADVViewBackgroundZVN);
ADV_REGISTER(ADVCommandBackgroundImageZVN, "背景ZVN");
ADV_REGISTER(ADVCommandCreateLive2DCharacterZVN, "Live2Dキャラ作成ZVN");

}  // namespace Game
