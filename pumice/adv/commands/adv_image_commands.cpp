/*
 * Runs the script commands that change the picture: background, sheets, objects, characters,
 * icons, items and screen effects. A command finds its managers when it runs, quietly finishes if
 * one it needs is absent, and passes its parameters on. Objects are shared through the view object
 * manager under script names, so a create command has to run before the commands that show, move
 * or hide its object. Many commands also store a cancel action that repeats the effect with no
 * time, so that skipping ends in the same picture.
 */
#include "pumice/adv/commands/adv_image_commands.h"

#include "engine/animation/ease.h"
#include "engine/async/waits.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "pumice/adv/adv_background.h"
#include "pumice/adv/adv_character_views.h"
#include "pumice/adv/adv_folder_path.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_message_manager.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_table.h"
#include "pumice/adv/adv_utility.h"
#include "pumice/adv/adv_view_object.h"

namespace Pumice::ADV {
namespace {

// Scales script seconds by the player's view speed: 3 seconds at 0.5 take 1.5, and at 0 the change
// is immediate.
float ViewTime(float seconds) { return seconds * ADVPlayParams::Instance().ViewSpeed(); }

// Turns an omitted text parameter into "no value", so that the manager can tell it from a named
// transition.
std::optional<std::string> Given(const std::string& text) { return text.empty() ? std::nullopt : std::optional(text); }

/// The easing curves that "移動" knows by name; 0 leaves the default.
int EaseCode(const std::string& name) {
  // An unknown curve name is not reported; it gives 0, just as an omitted one does.
  const auto curve = ParseEnum<Ease>(name);
  return curve ? static_cast<int>(*curve) : 0;
}

}  // namespace

void ADVCommandBackgroundImage::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_backgroundName, ADVParamTable::Required);
  table.Named("演出", &Self::_transitionType, ADVParamTable::Optional);
  table.Named("時間", &Self::_duration, ADVParamTable::Optional);
}

// The table translates the script's name into a file name. A name without an entry is used as the
// file name itself, so a script may also name the picture directly.
std::string ADVCommandBackgroundImage::GetResourcePath() const {
  return Format("{0}/{1}.jpg", ADVFolderPath::BackgroundFolderPath,
                ADVTable::Background.GetValueOrDefault(_backgroundName, _backgroundName));
}

Task<> ADVCommandBackgroundImage::DoCommandAsync() {
  ADVDebugLog::Log("背景　コマンドを実行");
  ADVDebugLog::Log("Background Image: " + _backgroundName);
  const auto backgrounds = Get<ADVBackgroundImageManager>();
  if (!backgrounds) return {};
  // Registers the background view under the picture's name, which lets object commands such as
  // "移動" or "シェイク" address the background by that name.
  if (const auto objects = Get<ADVViewObjectManager>()) objects->Add(_backgroundName, backgrounds->BackgroundView());
  const std::string path = GetResourcePath();
  // The path and transition are copied into the action, because it may run long after this call.
  // The weak reference makes a late cancel harmless once the manager is gone.
  PrepareCancel([weak = Weak<ADVBackgroundImageManager>(backgrounds), path, transition = Given(_transitionType)] {
    if (const auto manager = weak.Lock()) manager->ShowImageAsync(path, 0, transition).Forget();
  });
  return backgrounds->ShowImageAsync(path, ViewTime(_duration), Given(_transitionType));
}

void ADVCommandMiddlegroundImage::DeclareParams(ADVParamTable& table) {
  table.Named("From", &Self::_from, ADVParamTable::Required);
  table.Named("To", &Self::_to, ADVParamTable::Required);
  // The time is the field inherited from the background command, but here the script must give it.
  table.Named("時間", &Self::_duration, ADVParamTable::Required);
}

Task<> ADVCommandMiddlegroundImage::DoCommandAsync() {
  ADVDebugLog::Log("中景　コマンドを実行");
  const auto sheets = Get<ADVMiddlegroundImageManager>();
  if (!sheets) return {};
  // Holds the sheet itself weakly, not its manager. With time 0 the fade lands on the "To" opacity
  // at once.
  PrepareCancel([sheet = Weak<ADVViewSheet>(sheets->Sheet()), from = _from, to = _to] {
    if (const auto view = sheet.Lock()) view->FadeAsync(from, to, 0).Forget();
  });
  return sheets->Sheet()->FadeAsync(_from, _to, ViewTime(_duration));
}

// Takes the same "From", "To" and "時間" as "中景", through the inherited declaration; only the
// manager, and so the sheet, differs.
Task<> ADVCommandForegroundImage::DoCommandAsync() {
  ADVDebugLog::Log("前景　コマンドを実行");
  const auto sheets = Get<ADVForegroundImageManager>();
  if (!sheets) return {};
  PrepareCancel([sheet = Weak<ADVViewSheet>(sheets->Sheet()), from = _from, to = _to] {
    if (const auto view = sheet.Lock()) view->FadeAsync(from, to, 0).Forget();
  });
  return sheets->Sheet()->FadeAsync(_from, _to, ViewTime(_duration));
}

void ADVCommandBackgroundColor::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_colorStr, ADVParamTable::Required);
  table.Named("時間", &Self::_duration, ADVParamTable::Optional);
}

// The text is parsed once, ahead of the run, and a colour that cannot be read becomes black
// instead of stopping the scenario.
void ADVCommandBackgroundColor::Initialize() { _color = ParseHtmlColor(_colorStr).value_or(Color::Black); }

Task<> ADVCommandBackgroundColor::DoCommandAsync() {
  ADVDebugLog::Log("色背景　コマンドを実行");
  const auto backgrounds = Get<ADVBackgroundImageManager>();
  if (!backgrounds) return {};
  PrepareCancel([weak = Weak<ADVBackgroundImageManager>(backgrounds), color = _color] {
    if (const auto manager = weak.Lock()) manager->ShowColorAsync(color, 0).Forget();
  });
  ADVDebugLog::Log(Format("Background Color: color:r{0}/g{1}/b{2}/a{3}", _color.r, _color.g, _color.b, _color.a));
  return backgrounds->ShowColorAsync(_color, ViewTime(_duration));
}

void ADVCommandTintBackground::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_filter, ADVParamTable::Required);
  table.Named("明度", &Self::_darkness, ADVParamTable::Optional);
}

// Any word other than the two tested gives the middle value, and that includes the default "通常":
// 0.13.
float ADVCommandTintBackground::GetBackgroundSepiaDarknessValue(const std::string& darkness) {
  if (darkness == "明るい") return 0;
  if (darkness == "暗い") return 0.2f;
  return 0.13f;
}

Task<> ADVCommandTintBackground::DoCommandAsync() {
  // A filter missing from the table is logged and skipped, so the scenario goes on with the
  // background unchanged.
  const auto* color = ADVTable::BackgroundTint.Find(_filter);
  if (!color) {
    Log::Error("「" + _filter + "」フィルムが定義されていません。background_tint_tableファイルにて定義してください。");
    return {};
  }
  if (const auto backgrounds = Get<ADVBackgroundImageManager>()) {
    // The command does not wait for this fade, and its length is the fixed FadeTime, not scaled by
    // the view speed. The darkness is passed along with every filter, whatever its name.
    backgrounds->BackgroundView()->ApplyFilter(_filter, *color, FadeTime, GetBackgroundSepiaDarknessValue(_darkness));
  }
  return {};
}

void ADVCommandShowObject::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_objectName, ADVParamTable::Required);
  table.Named("対象", &Self::_objectType, ADVParamTable::Optional);
  table.Named("位置", &Self::_position, ADVParamTable::Optional);
  table.Named("フェード", &Self::_fade, ADVParamTable::Optional);
}

Task<> ADVCommandShowObject::DoCommandAsync() {
  ADVDebugLog::Log("表示　コマンドを実行");
  const auto objects = Get<ADVViewObjectManager>();
  if (!objects) return {};
  // Only when "対象" says the object is a character: the speaker highlighting of all characters on
  // record is reset before the new one appears.
  if (_objectType == CharacterTypeLabel)
    ADVCharacterManager::ResetSpeakerBrightness(objects->GetAll<ADVViewCharacter>());
  PrepareCancel([weak = Weak<ADVViewObjectManager>(objects), name = _objectName, position = _position] {
    if (const auto manager = weak.Lock()) manager->ShowAsync(name, position, false).Forget();
  });
  // The flag is scaled and then cut to a whole number, so a fast view drops the fade: 1 at speed 1
  // stays 1 and fades, 1 at speed 0.5 becomes 0 and the object appears at once.
  const bool fade = static_cast<int>(static_cast<float>(_fade) * ADVPlayParams::Instance().ViewSpeed()) != 0;
  return objects->ShowAsync(_objectName, _position, fade);
}

void ADVCommandHideObject::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_objectName, ADVParamTable::Required);
  table.Named("フェード", &Self::_fade, ADVParamTable::Optional);
}

Task<> ADVCommandHideObject::DoCommandAsync() {
  ADVDebugLog::Log("消　コマンドを実行");
  ADVDebugLog::Log("Hide " + _objectName);
  const auto objects = Get<ADVViewObjectManager>();
  if (!objects) return {};
  // One command can name several objects, separated by MultipleTargetString. The cancel action
  // keeps its own copy of the list.
  const auto names = Split(_objectName, MultipleTargetString);
  PrepareCancel([weak = Weak<ADVViewObjectManager>(objects), names] {
    if (const auto manager = weak.Lock()) {
      for (const auto& name : names) manager->HideAsync(name, false).Forget();
    }
  });
  std::vector<Task<>> hides;
  // All objects leave together, and the command ends when the last one is gone. The fade flag is
  // used as given, without the view speed.
  for (const auto& name : names) hides.push_back(objects->HideAsync(name, _fade != 0));
  return WhenAll(std::move(hides));
}

void ADVCommandMoveObject::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_objectName, ADVParamTable::Required);
  table.Named("From", &Self::_from, ADVParamTable::Optional);
  table.Named("To", &Self::_to, ADVParamTable::Optional);
  table.Named("位置", &Self::_positionName, ADVParamTable::Optional);
  table.Named("時間", &Self::_duration, ADVParamTable::Optional);
  table.Named("フェード", &Self::_fadeTypeParam, ADVParamTable::Optional);
  table.Named("Ease", &Self::_easeType, ADVParamTable::Optional);
}

Task<> ADVCommandMoveObject::DoCommandAsync() {
  ADVDebugLog::Log("移動　コマンドを実行");
  const auto objects = Get<ADVViewObjectManager>();
  if (!objects) return {};
  const int ease = EaseCode(_easeType);
  const float duration = ViewTime(_duration);
  // Any text other than these two words, or none, means that the object moves without fading.
  const FadeType fade = _fadeTypeParam == "フェードイン"     ? FadeType::FadeIn
                        : _fadeTypeParam == "フェードアウト" ? FadeType::FadeOut
                                                             : FadeType::None;
  // Shared by the normal run and the cancel action, so both treat the parameters alike. It
  // captures everything by value, since the cancel may come after this call has returned.
  const auto move = [weak = Weak<ADVViewObjectManager>(objects), name = _objectName, from = _from, to = _to,
                     position = _positionName, ease, fade](float seconds, bool fromHere) {
    const auto manager = weak.Lock();
    if (!manager) return Task<>();
    // A named position wins, and "From" and "To" are then ignored. Otherwise, with "From" 100,
    // "To" 300 and 2 seconds at speed 1, the normal run passes 100, 300 and 2, while a cancel
    // passes 0, 300 and 0.
    std::vector<Task<>> parts{position.empty() ? manager->MoveAsync(name, fromHere ? 0 : from, to, ease, seconds)
                                               : manager->MoveAsync(name, position, ease, seconds)};
    // The fade gets the same seconds as the move, so both end together, also on a cancel.
    if (fade != FadeType::None) parts.push_back(manager->FadeAsync(name, fade, seconds));
    return WhenAll(std::move(parts));
  };
  PrepareCancel([move] { move(0, true).Forget(); });
  return move(duration, false);
}

void ADVCommandShake::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_objectName, ADVParamTable::Required);
  table.Named("大きさ", &Self::_power, ADVParamTable::Required);
  table.Named("時間", &Self::_duration, ADVParamTable::Required);
  table.Named("ループ", &Self::_loop, ADVParamTable::Optional);
}

Task<> ADVCommandShake::DoCommandAsync() {
  ADVDebugLog::Log("ジェイク　コマンドを実行");
  const auto objects = Get<ADVViewObjectManager>();
  if (!objects) return {};
  const float duration = ViewTime(_duration);
  const bool loop = _loop != 0;
  const auto names = Split(_objectName, MultipleTargetString);
  // A single shake is cancelled with time 0, which finishes it. A looping one has no end to jump
  // to, so the cancel starts it with its real duration: for 2 seconds at speed 1, the time passed
  // is 0 without the loop and 2 with it.
  PrepareCancel([weak = Weak<ADVViewObjectManager>(objects), names, power = _power, duration, loop] {
    if (const auto manager = weak.Lock()) {
      for (const auto& name : names) manager->ShakeAsync(name, power, loop ? duration : 0, loop).Forget();
    }
  });
  std::vector<Task<>> shakes;
  // The targets shake at the same time, each with the full power and duration.
  for (const auto& name : names) shakes.push_back(objects->ShakeAsync(name, _power, duration, loop));
  return WhenAll(std::move(shakes));
}

void ADVCommandCreateCharacterIcon::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_objectName, ADVParamTable::Required);
  table.Named("ウインドウ名", &Self::_targetName, ADVParamTable::Optional);
  table.Named("位置", &Self::_positionName, ADVParamTable::Optional);
  table.Named("キャラ名", &Self::_characterName, ADVParamTable::Optional);
}

Task<> ADVCommandCreateCharacterIcon::DoCommandAsync() {
  ADVDebugLog::Log("ウインドウアイコン作成　コマンドを実行");
  const auto messages = Get<ADVMessageManager>();
  const auto objects = Get<ADVViewObjectManager>();
  if (!messages || !objects) co_return;
  // The icon is made for the message window registered as "ウインドウ名"; if none comes back, the
  // command ends without registering anything.
  const auto icon = messages->CreateCharacterIcon(objects->Get(_targetName).As<ADVViewMessageWindow>());
  if (!icon) co_return;
  // Registration has to come first, because ShowAsync finds the icon by this name.
  objects->Add(_objectName, icon);
  co_await objects->ShowAsync(_objectName, _positionName, false);
  // Without "キャラ名" the icon is left as created, and "ウインドウアイコン設定" can fill it later. A name
  // missing from the table is passed on as -1.
  if (!_characterName.empty())
    co_await icon->InitializeAsync(ADVTable::CharacterId.GetValueOrDefault(_characterName, -1));
}

void ADVCommandSetCharacterIcon::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_objectName, ADVParamTable::Required);
  table.Named("キャラ名", &Self::_characterName, ADVParamTable::Required);
}

Task<> ADVCommandSetCharacterIcon::DoCommandAsync() {
  const auto objects = Get<ADVViewObjectManager>();
  // A missing manager and a name that yields no icon both end in null, and the command then does
  // nothing.
  const auto icon = objects ? objects->Get(_objectName).As<ADVViewCharacterIcon>() : nullptr;
  if (!icon) return {};
  return icon->InitializeAsync(ADVTable::CharacterId.GetValueOrDefault(_characterName, -1));
}

void ADVCommandCreateItem::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_objectName, ADVParamTable::Required);
  table.Named("画像名", &Self::_itemName, ADVParamTable::Required);
}

Task<> ADVCommandCreateItem::DoCommandAsync() {
  ADVDebugLog::Log("画面作成　コマンドを実行");
  ADVDebugLog::Log("Create Item: " + _objectName);
  const auto items = Get<ADVItemManager>();
  const auto objects = Get<ADVViewObjectManager>();
  if (!items || !objects) return {};
  // Creates and registers only; nothing is put on stage here, and there is nothing to wait for.
  objects->Add(_objectName, items->Create(_itemName));
  return {};
}

Task<> ADVCommandCreateCharacter::DoCommandAsync() {
  ADVDebugLog::Log("キャラ作成　コマンドを実行");
  const auto characters = Get<ADVCharacterManager>();
  const auto objects = Get<ADVViewObjectManager>();
  // The new character has no identity yet. "キャラ表情" supplies character, body and face through the
  // same object name.
  if (characters && objects) objects->Add(_objectName, characters->Create());
  return {};
}

void ADVCommandSetCharacterParameter::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_objectName, ADVParamTable::Required);
  table.Named("キャラ名", &Self::_characterName, ADVParamTable::Required);
  table.Named("体", &Self::_bodyId, ADVParamTable::Optional);
  table.Named("顔", &Self::_faceName, ADVParamTable::Optional);
}

// Packs the parsed parameters into the one value that the run hands over, so it must come after
// they are read. Omitted ones keep their defaults: body 1 and face "通常".
void ADVCommandSetCharacterParameter::Initialize() { _advCharacterParam = {_characterName, _bodyId, _faceName}; }

Task<> ADVCommandSetCharacterParameter::DoCommandAsync() {
  ADVDebugLog::Log("キャラ表情　コマンドを実行");
  const auto objects = Get<ADVViewObjectManager>();
  const auto characters = Get<ADVCharacterManager>();
  // The name must belong to a picture character; otherwise the command ends without any change.
  const auto view = objects ? objects->Get(_objectName).As<ADVViewCharacter>() : nullptr;
  if (!view || !characters) return {};
  return characters->SetCharacterParameterAsync(view, _advCharacterParam);
}

void ADVCommandEffect::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_effectTypeNumber, ADVParamTable::Required);
  table.Named("効果名", &Self::_effectName, ADVParamTable::Required);
}

Task<> ADVCommandEffect::DoCommandAsync() {
  ADVDebugLog::Log("画面効果　コマンドを実行");
  const auto effects = Get<ADVEffectManager>();
  if (!effects) return {};
  // Uses the copy of the number that Initialize() made, so the command has to be initialized
  // before it runs. The returned task decides how long the player waits.
  return effects->ShowAsync(static_cast<ADVEffectType>(_effectType), _effectName);
}

Task<> ADVCommandEffectHide::DoCommandAsync() {
  ADVDebugLog::Log("消画面効果　コマンドを実行");
  // Hides without a fade of its own or a wait, which is why this command's cancel has nothing to
  // do.
  if (const auto effects = Get<ADVEffectManager>()) effects->Hide();
  return {};
}

// These labels are the words that scripts write, so changing one cuts off the scripts that use it.
// The shared base with the cancel action is no command itself and gets no label.
ADV_REGISTER(ADVCommandCreateCharacter, "キャラ作成");
ADV_REGISTER(ADVCommandSetCharacterParameter, "キャラ表情");
ADV_REGISTER(ADVCommandEffect, "画面効果");
ADV_REGISTER(ADVCommandEffectHide, "消画面効果");
ADV_REGISTER(ADVCommandCreateCharacterIcon, "ウインドウアイコン作成");
ADV_REGISTER(ADVCommandSetCharacterIcon, "ウインドウアイコン設定");
ADV_REGISTER(ADVCommandCreateItem, "画像作成");
ADV_REGISTER(ADVCommandBackgroundImage, "背景");
ADV_REGISTER(ADVCommandMiddlegroundImage, "中景");
ADV_REGISTER(ADVCommandForegroundImage, "前景");
ADV_REGISTER(ADVCommandBackgroundColor, "色背景");
ADV_REGISTER(ADVCommandTintBackground, "背景フィルム");
ADV_REGISTER(ADVCommandShowObject, "表示");
ADV_REGISTER(ADVCommandHideObject, "消");
ADV_REGISTER(ADVCommandMoveObject, "移動");
ADV_REGISTER(ADVCommandShake, "シェイク");

}  // namespace Pumice::ADV
