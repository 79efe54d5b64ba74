/*
 * Carries out the script commands that create, show, move, tint, voice and remove animated
 * characters. DeclareParams binds a command's script arguments to its fields, the parameter
 * dictionary turns words among them into numbers, and DoCommandAsync passes the result to the
 * character's controller. A character must be created first, because the other commands find her
 * in the manager by the name given then. Show and move share a step that clears the target place
 * before anyone takes it. Fade times are multiplied by ViewSpeed, which is 0 in skip mode.
 */
#include "pumice/live2d/adv_live2d_commands.h"

#include "engine/async/waits.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/game_object.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_message_manager.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_sound_manager.h"
#include "pumice/adv/adv_table.h"
#include "pumice/adv/adv_utility.h"
#include "pumice/adv/adv_view_object.h"
#include "pumice/asset_management/asset_bundle_asset_loader.h"
#include "pumice/config.h"
#include "pumice/live2d/live2d_character_cross_fader.h"
#include "pumice/live2d/live2d_character_manager.h"

namespace Pumice::Addons::Live2D {

using namespace ADV;

namespace {

// Seconds that a character takes to fade out of a place that another one needs. ViewSpeed does not
// shorten it.
constexpr float StepOutTime = 0.2f;

}  // namespace

// Each factor is a share of half the canvas width, with 0 at the centre. On a canvas 1920 wide "左"
// gives -0.3 * 1920 / 2 = -288, and "画面外右" gives 1440, beyond the edge at 960. An unknown name
// gives the centre.
float ADVCommandParameterDictionary::GetCanvasPosX(const std::string& position, float canvasWidth) {
  static const Map<std::string, float> factors{{"左端", -1},  {"右端", 1},    {"画面外左", -1.5f}, {"画面外右", 1.5f},
                                               {"左", -0.3f}, {"右", 0.3f},   {"1", -0.75f},       {"１", -0.75f},
                                               {"2", -0.25f}, {"２", -0.25f}, {"3", 0.25f},        {"３", 0.25f},
                                               {"4", 0.75f},  {"４", 0.75f},  {"中央", 0}};
  float factor = factors.GetValueOrDefault(position, 0);
  // The rest of the text after the prefix is the factor itself: "数値=0.5" on a width of 1920 gives
  // 480. Text that is no number gives 0.
  if (position.starts_with("数値="))
    factor = TryParseFloat(position.substr(std::string_view("数値=").size())).value_or(0);
  return factor * canvasWidth / 2;
}

// Any other text, the empty one included, means normal size. The factors 1.2 and 1.5 are repeated
// in GetCanvasPosY and must change together with it.
float ADVCommandParameterDictionary::GetScaleValue(const std::string& scale) {
  if (scale == "ミディアム") return 1.2f;
  if (scale == "アップ") return 1.5f;
  return 1;
}

// Enlarging a figure also moves her face further from her origin, so the face offset is multiplied
// by the same scale before it is taken off. With a height of 1080, a default of 0 and a face at
// 100, "ミディアム" gives 27 - 120 = -93 and "アップ" gives -216 - 150 = -366. Other scales keep the
// default height.
float ADVCommandParameterDictionary::GetCanvasPosY(const std::string& objectName, const std::string& scale,
                                                   float defaultY, float canvasHeight) {
  float face = 0;
  // A key matches anywhere within the object name and the first match wins, so a name that holds
  // two keys depends on the table's order. Without a match the face offset stays 0.
  for (const auto& [key, position] : ADVTable::CharacterFacePosition) {
    if (objectName.find(key) != std::string::npos) {
      face = position.y;
      break;
    }
  }
  const float half = canvasHeight / 2;
  if (scale == "ミディアム") return defaultY + 0.05f * half - face * 1.2f;
  if (scale == "アップ") return defaultY - 0.4f * half - face * 1.5f;
  return defaultY;
}

// Any other word, such as the move command's default "中", gives the middle speed.
float ADVCommandParameterDictionary::GetSpeedValue(const std::string& speed) {
  if (speed == "遅") return 1500;
  if (speed == "速" || speed == "早") return 2500;
  return 2000;
}

Ease ADVCommandParameterDictionary::GetEaseEnum(const std::string& ease) {
  if (ease == "Linear") return Ease::Linear;
  // Text that does not parse as a curve falls back to Linear instead of failing the command.
  return ParseEnum<Ease>(ease).value_or(Ease::Linear);
}

void ADVCommandCreateLive2DCharacter::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_objectName, ADVParamTable::Required);
  table.Named("キャラ名", &Self::_characterName, ADVParamTable::Optional);
}

// Creation is awaited before anything is registered, so a failed creation leaves no entries
// behind. Without a sound manager the character is still made, with an empty cue sheet name.
Task<> ADVCommandCreateLive2DCharacter::DoCommandAsync() {
  const auto sound = Get<ADVSoundManager>();
  const auto manager = Get<Live2DCharacterManager>();
  if (!manager) co_return;
  const auto controller = co_await manager->CreateCharacterAsync(_objectName, _characterName,
                                                                 sound ? sound->VoiceCueSheetName() : std::string());
  if (!controller) co_return;
  if (sound) sound->AddCharacterVoiceController(_objectName, controller.Get());
  if (const auto objects = Get<ADVViewObjectManager>()) {
    // The component marks the display as a view object of the type that the removal of "全部" lists
    // by name.
    const auto display = controller->CrossFader()->CharaDisplay()->GetGameObject();
    objects->Add(_objectName, display->GetOrAddComponent<ADVViewObjectBase>());
  }
}

// The bundle is looked up by character name, not by the script's object name. The result is empty
// when there is no loader or no bundle for that name.
std::string ADVCommandCreateLive2DCharacter::GetResourcePath() const {
  const auto bundles = AssetBundleAssetLoader::Instance;
  const auto included = bundles ? bundles->GetIncludedAssetBundle(_characterName) : std::nullopt;
  if (!included) return "";
  return Config::Instance().AssetBundlesDirectory + "/Android/" + included->BundleName;
}

void ADVCommandLive2DCharacterBase::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_objectName, ADVParamTable::Required);
}

Ref<Live2DCharacterManager> ADVCommandLive2DCharacterBase::Manager() const { return Get<Live2DCharacterManager>(); }

Ref<Live2DCharacterController> ADVCommandLive2DCharacterBase::Character() const {
  const auto manager = Manager();
  const auto controller = manager ? manager->GetCharacter(_objectName) : nullptr;
  // A missing manager ends here too, so callers can use the result without a null check.
  if (!controller) throw InvalidOperationError("キャラクターが作成されていません：" + _objectName);
  return controller;
}

// Null reaches the overload just for "全部", since Character() throws instead of returning null.
// Commands that override this parameterless form do not get this choice and must look up their
// targets themselves.
Task<> ADVCommandLive2DCharacterBase::DoCommandAsync() {
  if (_objectName == All) return DoCommandAsync(nullptr);
  return DoCommandAsync(Character());
}

// The strings are taken by value so that the coroutine holds its own copies, even when the caller
// passes a temporary.
Task<ADVCommandLive2DCharacterBase::Placement> ADVCommandLive2DCharacterBase::PrepareChangePositionCommandAsync(
    std::string position, std::string scale) {
  const auto manager = Manager();
  // This must come before the manager is used below, because it throws when there is none.
  const auto controller = Character();
  Placement placement{ADVCommandParameterDictionary::GetCanvasPosX(position, manager->CanvasWidth()),
                      ADVCommandParameterDictionary::GetCanvasPosY(
                          _objectName, scale, manager->CharacterDisplayPositionY(), manager->CanvasHeight()),
                      controller};
  // The character's own place does not count as taken, or showing her again where she stands would
  // hide her first. The occupant is hidden, not removed, and the caller gets the placement after
  // that fade has ended.
  if (const auto occupant = manager->GetCharacterFromPosition(placement.X); occupant && occupant != controller) {
    co_await occupant->HideAsync(StepOutTime);
  }
  co_return placement;
}

void ADVCommandShowLive2DCharacter::DeclareParams(ADVParamTable& table) {
  table.Named("位置", &Self::_position, ADVParamTable::Required);
  table.Named("アニメーション", &Self::_animation, ADVParamTable::Optional);
  table.Named("拡大度", &Self::_scale, ADVParamTable::Optional);
}

// Position and scale are set before the fade starts, so she appears already in place. The same
// _scale feeds both the height and the size, which keeps her face where GetCanvasPosY put it.
Task<> ADVCommandShowLive2DCharacter::DoCommandAsync() {
  const auto placement = co_await PrepareChangePositionCommandAsync(_position, _scale);
  const auto& controller = placement.Controller;
  controller->SetPositionX(placement.X);
  controller->SetPositionY(placement.Y);
  // A speed of 0 applies the scale at once.
  controller->ScaleToAsync(ADVCommandParameterDictionary::GetScaleValue(_scale), 0, Ease::Linear).Forget();
  // The fade is not awaited, so the script goes on while she appears. A ViewSpeed of 0.5 makes it
  // 0.1 seconds, and 0 shows her at full opacity immediately.
  controller->ShowAsync(FadeTime * ADVPlayParams::Instance().ViewSpeed()).Forget();
  controller->PlayAnimation(_animation, false);
}

void ADVCommandHideLive2DCharacter::DeclareParams(ADVParamTable& table) {
  table.Named("フェード", &Self::_fade, ADVParamTable::Optional);
}

// A null controller means all characters. Their fades run side by side, and the returned task ends
// when the last one has.
Task<> ADVCommandHideLive2DCharacter::DoCommandAsync(Ref<Live2DCharacterController> controller) {
  const float fade = _fade * ADVPlayParams::Instance().ViewSpeed();
  if (controller) return controller->HideAsync(fade);
  const auto manager = Manager();
  if (!manager) return {};
  std::vector<Task<>> hides;
  for (const auto& each : manager->CharacterControllers()) hides.push_back(each->HideAsync(fade));
  return WhenAll(std::move(hides));
}

void ADVCommandRemoveLive2DCharacter::DeclareParams(ADVParamTable& table) {
  table.Named("フェード", &Self::_fade, ADVParamTable::Optional);
}

// Undoes the two registrations made at creation, under the same name. Either registry may be
// absent.
void ADVCommandRemoveLive2DCharacter::Unregister(const std::string& name) const {
  if (const auto sound = Get<ADVSoundManager>()) sound->RemoveCharacterVoiceController(name);
  if (const auto objects = Get<ADVViewObjectManager>()) objects->Remove(name);
}

// Does not go through Character(), so this command itself raises no error for a name without a
// character.
Task<> ADVCommandRemoveLive2DCharacter::DoCommandAsync() {
  const auto manager = Manager();
  if (!manager) return {};
  const float fade = _fade * ADVPlayParams::Instance().ViewSpeed();
  if (_objectName == All) {
    if (const auto objects = Get<ADVViewObjectManager>()) {
      for (const auto& name : objects->GetNameAll<ADVViewObjectBase>()) {
        // The view objects may include other things than characters, so the manager is asked about
        // each name. This has to happen before RemoveAllCharactersAsync, while the manager still
        // knows them.
        if (manager->GetCharacter(name)) Unregister(name);
      }
    }
    return manager->RemoveAllCharactersAsync(fade);
  }
  Unregister(_objectName);
  // A single removal fades on its own while the script continues; the removal of all is returned
  // for the caller to await.
  manager->RemoveCharacterAsync(_objectName, fade).Forget();
  return {};
}

void ADVCommandMoveLive2DCharacter::DeclareParams(ADVParamTable& table) {
  table.Named("位置", &Self::_position, ADVParamTable::Required);
  table.Named("速度", &Self::_speed, ADVParamTable::Optional);
  table.Named("イージング", &Self::_ease, ADVParamTable::Optional);
}

Task<> ADVCommandMoveLive2DCharacter::DoCommandAsync() {
  // Only X of the placement is used below, so the empty scale has no effect and her height stays
  // as it is.
  const auto placement = co_await PrepareChangePositionCommandAsync(_position, "");
  const float speed = ADVCommandParameterDictionary::GetSpeedValue(_speed);
  // ViewSpeed scales times, so a speed is divided by it: 2000 at a ViewSpeed of 0.5 becomes 4000
  // units a second, which halves the time.
  const float viewSpeed = ADVPlayParams::Instance().ViewSpeed();
  // In skip mode the move takes no time.
  co_await placement.Controller->MoveToAsync(placement.X, viewSpeed > 0 ? speed / viewSpeed : 0,
                                             ADVCommandParameterDictionary::GetEaseEnum(_ease));
}

void ADVCommandPlayLive2DCharacterAnimation::DeclareParams(ADVParamTable& table) {
  table.Named("アニメーション", &Self::_animation, ADVParamTable::Required);
}

Task<> ADVCommandPlayLive2DCharacterAnimation::DoCommandAsync(Ref<Live2DCharacterController> controller) {
  // Null stands for "全部", which this command rejects with an error that names it.
  if (!controller) throw InvalidOperationError("「全部」には使えません：Live2Dキャラアニメーション");
  controller->PlayAnimation(_animation, false);
  return {};
}

void ADVCommandPlayLive2DCharacterExpression::DeclareParams(ADVParamTable& table) {
  table.Named("表情", &Self::_expression, ADVParamTable::Required);
}

Task<> ADVCommandPlayLive2DCharacterExpression::DoCommandAsync(Ref<Live2DCharacterController> controller) {
  if (!controller) throw InvalidOperationError("「全部」には使えません：Live2Dキャラ表情");
  controller->PlayExpression(_expression);
  return {};
}

void ADVCommandPlayLive2DCharacterVoice::DeclareParams(ADVParamTable& table) {
  table.Named("キュー名", &Self::_cueName, ADVParamTable::Required);
  table.Named("リップシンク", &Self::_lipSync, ADVParamTable::Optional);
}

// With voices on, the cue plays and the message manager receives the playback and an action to
// replay it. With voices off, the mouth is tied to the typing of the message instead, provided
// that lip sync is wanted.
Task<> ADVCommandPlayLive2DCharacterVoice::DoCommandAsync() {
  const auto controller = Character();
  const auto messages = Get<ADVMessageManager>();
  const bool lipSync = _lipSync > 0;
  if (!ADVPlayParams::Instance().PlayWithoutVoice) {
    const auto playback = controller->PlayVoice(_cueName, lipSync);
    if (messages) {
      messages->AddVoicePlayback(playback);
      // The action is stored in the message manager, so it holds the sound manager weakly and its
      // own copy of the cue name.
      messages->LastVoiceAction.Add([sound = Weak<ADVSoundManager>(Get<ADVSoundManager>()), cue = _cueName] {
        if (const auto manager = sound.Lock()) manager->PlayLogVoice(cue);
      });
    }
  } else if (lipSync && messages) {
    // The callbacks can outlive the character, so they hold her weakly and do nothing once she is
    // gone.
    const Weak<Live2DCharacterController> weak = controller;
    // Assigned rather than added, so a later voice command replaces these handlers.
    messages->OnStartRunningMessage = [weak] {
      if (const auto character = weak.Lock(); IsAlive(character)) character->SetAutoLipSync(true);
    };
    messages->OnMessageShowingCompleted = [weak] {
      if (const auto character = weak.Lock(); IsAlive(character)) character->SetAutoLipSync(false);
    };
  }
  return {};
}

void ADVCommandTintLive2DCharacter::DeclareParams(ADVParamTable& table) {
  table.Named("フィルム", &Self::_filter, ADVParamTable::Required);
  table.Named("顔隠し範囲", &Self::_maskRange, ADVParamTable::Optional);
  table.Named("顔隠し境界ぼかし値", &Self::_maskBlur, ADVParamTable::Optional);
}

Task<> ADVCommandTintLive2DCharacter::DoCommandAsync(Ref<Live2DCharacterController> controller) {
  // Each filter needs a row in the table, even "セピア", whose colour ApplyFilter does not use.
  // Without a row the characters keep their present look.
  const auto* color = ADVTable::CharacterTint.Find(_filter);
  if (!color) {
    ADVDebugLog::LogError("「" + _filter +
                          "」フィルムが定義されていません。character_tint_tableファイルにて定義してください。");
    return {};
  }
  const auto manager = Manager();
  const auto targets = controller ? Array<Ref<Live2DCharacterController>>{controller}
                       : manager  ? manager->CharacterControllers()
                                  : Array<Ref<Live2DCharacterController>>();
  // The name goes along with the colour text because ApplyFilter chooses the effect by name.
  for (const auto& target : targets) target->CrossFader()->ApplyFilter(_filter, *color, 0.2f, _maskRange, _maskBlur);
  return {};
}

// The texts are the names that scripts call the commands by, so changing one breaks the scripts
// that use it.
ADV_REGISTER(ADVCommandCreateLive2DCharacter, "Live2Dキャラ作成");
ADV_REGISTER(ADVCommandShowLive2DCharacter, "Live2Dキャラ表示");
ADV_REGISTER(ADVCommandHideLive2DCharacter, "Live2Dキャラ非表示");
ADV_REGISTER(ADVCommandRemoveLive2DCharacter, "Live2Dキャラ削除");
ADV_REGISTER(ADVCommandMoveLive2DCharacter, "Live2Dキャラ移動");
ADV_REGISTER(ADVCommandPlayLive2DCharacterAnimation, "Live2Dキャラアニメーション");
ADV_REGISTER(ADVCommandPlayLive2DCharacterExpression, "Live2Dキャラ表情");
ADV_REGISTER(ADVCommandPlayLive2DCharacterVoice, "Live2Dキャラボイス");
ADV_REGISTER(ADVCommandTintLive2DCharacter, "Live2Dキャラフィルム");

}  // namespace Pumice::Addons::Live2D
