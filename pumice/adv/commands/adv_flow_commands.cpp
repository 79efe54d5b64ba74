/*
 * Runs the script commands that steer playback: nested blocks, calls to other scenes, waits, hops,
 * the view closing in, and a log line. A command hands back a Task, and the player goes on once
 * that Task ends. Commands that act on the stage look their manager up when they run and finish at
 * once without it, whereas a call without a scene player throws.
 */
#include "pumice/adv/commands/adv_flow_commands.h"

#include "engine/async/waits.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "pumice/adv/adv_command_player.h"
#include "pumice/adv/adv_function_provider.h"
#include "pumice/adv/adv_play_params.h"
#include "pumice/adv/adv_scene_player.h"
#include "pumice/adv/adv_utility.h"
#include "pumice/adv/adv_view_object.h"

namespace Pumice::ADV {
namespace {

// ViewSpeed() is a factor on the length, so smaller is faster: 2 seconds at 0.5 last 1 second, and
// at 0 nothing is left.
float ViewTime(float seconds) { return seconds * ADVPlayParams::Instance().ViewSpeed(); }

/// Calls under way, for the depth limit of "@Call".
int& CallDepth() {
  static int depth = 0;
  return depth;
}

}  // namespace

Task<> ADVCommandSequence::DoCommandAsync() { return New<ADVCommandPlayer>(_nestedCommands)->DoCommandAsync(); }

Task<> ADVCommandParallel::DoCommandAsync() {
  std::vector<Task<>> lanes;
  for (const auto& command : _nestedCommands) lanes.push_back(command->DoCommandAsync());
  return WhenAll(std::move(lanes));
}

Task<> ADVCommandCallScene::DoCommandAsync() {
  ADVDebugLog::Log("@Call コマンドを実行");
  const auto scenePlayer = Get<ADVScenePlayer>();
  if (!scenePlayer) {
    ADVDebugLog::LogError("ADVScenePlayerが見つかりません");
    throw InvalidOperationError("ADVScenePlayerが見つかりません");
  }
  // The count is read before it is raised: the 64th nested call sees 63 and runs, the 65th sees 64
  // and throws.
  if (CallDepth() >= MaxDepth) {
    ADVDebugLog::LogError("@Call の呼び出しが深すぎます（自分自身を呼んでいませんか）: " + _sceneName);
    throw InvalidOperationError("@Call の呼び出しが深すぎます: " + _sceneName);
  }
  ++CallDepth();
  // Settled() keeps a failed scene from leaving here early, so the count goes down again either
  // way; Result() then passes the outcome on. Without this order, failures would use up the depth
  // limit.
  const auto call = co_await scenePlayer->PlaySceneAsync(_sceneName, true).Settled();
  --CallDepth();
  call.Result();
}

Task<> ADVCommandWait::DoCommandAsync() {
  ADVDebugLog::Log("待　コマンドを実行");
  const float seconds = ViewTime(_duration);
  if (seconds < 0) throw ArgumentError(Format("待つ時間が負です: {0}", _duration));
  const auto* provider = FunctionProvider();
  // A length scaled to 0 skips the delay altogether. With a provider, its play token can end the
  // wait early.
  if (seconds > 0) co_await Delay(seconds, provider ? provider->PlayToken() : CancellationToken());
}

void ADVCommandJump::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_objectName, ADVParamTable::Required);
  table.Named("ジャンプ力", &Self::_power, ADVParamTable::Required);
  table.Named("回数", &Self::_count, ADVParamTable::Required);
  table.Named("時間", &Self::_duration, ADVParamTable::Required);
}

Task<> ADVCommandJump::DoCommandAsync() {
  ADVDebugLog::Log("ジャンプ　コマンドを実行");
  const float seconds = ViewTime(_duration);
  const auto objects = Get<ADVViewObjectManager>();
  if (!objects) return {};
  std::vector<Task<>> jumps;
  for (const auto& name : Split(_objectName, MultipleTargetString)) {
    // Every target gets the full time, since the hops run side by side.
    jumps.push_back(objects->JumpAsync(name, _power, _count, seconds));
  }
  return WhenAll(std::move(jumps));
}

void ADVCommandWatch::DeclareParams(ADVParamTable& table) {
  table.Unnamed(&Self::_objectName, ADVParamTable::Required);
  table.Named("倍率", &Self::_scale, ADVParamTable::Required);
  table.Named("時間", &Self::_duration, ADVParamTable::Required);
  table.Named("固定", &Self::_fix, ADVParamTable::Optional);
}

Task<> ADVCommandWatch::DoCommandAsync() {
  ADVDebugLog::Log("注目　コマンドを実行");
  const float seconds = ViewTime(_duration);
  const auto objects = Get<ADVViewObjectManager>();
  if (!objects) return {};
  // An action still pending from an earlier run is kept. It holds copies of the parameters and
  // only a weak reference, so it does not keep the manager alive.
  if (!_cancelAction) {
    _cancelAction = [objects = Weak<ADVViewObjectManager>(objects), name = _objectName, scale = _scale, fix = _fix] {
      if (const auto manager = objects.Lock()) manager->ChangeScaleToBodyAsync(name, scale, 0, fix != 0).Forget();
    };
  }
  return objects->ChangeScaleToBodyAsync(_objectName, _scale, seconds, _fix != 0);
}

void ADVCommandWatch::DoCancelCommand() {
  // The action is taken out before it runs, so a second cancel does nothing until the command has
  // run again.
  if (const auto action = std::exchange(_cancelAction, nullptr)) action();
}

Task<> ADVCommandDebug::DoCommandAsync() {
  Log::Info(_text);
  return {};
}

ADV_REGISTER(ADVCommandSequence, "@Sequence");
ADV_REGISTER(ADVCommandParallel, "@Parallel");
ADV_REGISTER(ADVCommandCallScene, "@Call");
ADV_REGISTER(ADVCommandWait, "待");
ADV_REGISTER(ADVCommandJump, "ジャンプ");
ADV_REGISTER(ADVCommandWatch, "注目");
ADV_REGISTER(ADVCommandDebug, "Debug");

}  // namespace Pumice::ADV
