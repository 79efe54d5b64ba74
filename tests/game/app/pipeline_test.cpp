#include "engine/core/failures.h"
#include "engine/core/files.h"
#include "engine/device/outbox.h"
#include "engine/device/preferences.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/rpc/rpc_channel.h"
#include "engine/serialization/message_pack.h"
#include "game/app/api_client.h"
#include "game/app/diagnostics/error_log.h"
#include "game/app/download/download_module.h"
#include "game/app/network/call_filters.h"
#include "game/app/network/common_filter.h"
#include "game/app/network/connecting_indicator.h"
#include "game/app/network/error_handling_filter.h"
#include "game/app/network/kept_finish.h"
#include "game/app/network/return_to_title.h"
#include "game/app/save_data/login_save_data.h"
#include "game/app/settings/option.h"
#include "game/masters/date_time_helper.h"
#include "game/masters/events/event_bonus_masters.h"
#include "game/ui/in_scene_loading.h"
#include "game/ui/popup/popup_root.h"
#include "shared/services/live_result.h"
#include "pumice/asset_management/revision_manager.h"
#include "pumice/config.h"
#include "pumice/input/default_input_blocker.h"
#include "pumice/input/input_block_controller.h"
#include "pumice/popup/elements.h"
#include "pumice/save_data/save_data_manager.h"
#include "pumice/scene/scene_manager.h"
#include "shared/services/api_status_code.h"
#include "shared/services/championship_service.h"
#include "shared/services/event_raid_service.h"
#include "shared/services/grade_service.h"
#include "shared/services/live_service.h"
#include "shared/services/quest_service.h"
#include "shared/services/tower_service.h"
#include "tests/support/frames.h"
#include "tests/support/test_device.h"
#include "tests/support/web_server.h"

namespace Game {
namespace {

/// A finish call of a case table, how it fares (a status, an answer) and what the player is then told.
template <class Fared>
struct FinishCase {
  const char* Service;
  const char* Operation;
  Fared Outcome;
  std::string Told;

  std::string MethodPath() const { return std::string(Service) + "/" + Operation; }
};

/// Takes the network's place behind the filters: holds each attempt until the test ends it.
struct Wire : ClientFilter {
  Task<ResponseContext> SendAsync(Ref<RequestContext> context, Next) override {
    Sent.Add(context->Options.Headers);
    Paths.Add(context->MethodPath);
    Bodies.Add(context->Body);
    Attempts.Add(Pending = {});
    return Pending.GetTask();
  }

  Array<RpcHeaders> Sent;
  Array<std::string> Paths;
  Array<Bytes> Bodies;
  /// The newest attempt, and all of them, for calls that go side by side.
  TaskCompletionSource<ResponseContext> Pending;
  Array<TaskCompletionSource<ResponseContext>> Attempts;
};

class StartedApp : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Config config;
    config.Network.CryptoKey.SetValue(_key);
    config.AssetCryptoKey.SetValue(_key);
    config.SaveDataCryptoKey.SetValue(_key);
    Config::SetInstance(config);
    SaveDataManager::SetCipherFromConfig();
    SaveDataManager::SetSerializer<JsonUtilitySerializer>();
    DontDestroyOnLoad(Resources::Instantiate("GlobalObjects"));
    _filters = {New<SequentialFilter>(), New<ConnectingDisplayFilter>(), New<CommonFilter>(),
                New<ErrorHandlingFilter>(), _wire};
    _invoker = New<UnaryInvoker>("ILiveService", nullptr, _filters, CallOptions());
  }
  void TearDown() override {
    SaveDataBase::DeleteAllExcept("");
    SceneTest::TearDown();
    SceneManager::Reset();
    InputBlockController::ForceRelease();
  }

  Task<> Call(const char* operation = "StartSoloLiveAsync") {
    const Task<> call = _invoker->InvokeAsync(operation, OperationMark::UseRequestToken, {});
    RunFrames(2);
    return call;
  }
  void Answer(const Ref<ResponseBase>& base) { Answer(_wire->Pending, base); }
  void Answer(const TaskCompletionSource<ResponseContext>& attempt, const Ref<ResponseBase>& base) {
    Reply(attempt, base, MessagePack::Serialize(7));
  }
  /// Answers the newest attempt with that body beneath a plain header.
  void AnswerWith(const Bytes& body) { Reply(_wire->Pending, New<ResponseBase>(), body); }
  void Reply(const TaskCompletionSource<ResponseContext>& attempt, const Ref<ResponseBase>& base, const Bytes& body) {
    const CryptoManager cipher(_key);
    const std::string header(AsText(cipher.Encrypt(MessagePack::Serialize(base))));
    attempt.TrySetResult(ResponseContext{{{HeaderKeys::Base, header}}, cipher.Encrypt(body)});
    RunFrames(2);
  }
  void Fail(int status, const char* detail = "") {
    const auto attempt = _wire->Pending;
    attempt.TrySetFailure(std::make_exception_ptr(RpcException(status, detail)));
    RunSeconds(0.4f);
  }

  /// Keeps a finish of that live (はじまりの歌 unless named) for that player, as one whose answer never came: its
  /// token.
  std::string KeepFor(const char* playerId, const char* arguments, const char* title = "はじまりの歌",
                      const char* spent = "コアx5", const char* operation = "FinishAsync") {
    LoginSaveData::Instance()->UpdatePlayerId(playerId);
    KeptFinish::Describe(title, spent);
    const Disposable described([] { KeptFinish::ForgetDescription(); });
    const Task<> call = _invoker->Handling({ToInt(ApiStatusCode::Maintenance)})
                            ->InvokeAsync(operation, OperationMark::UseRequestToken, ToBytes(arguments));
    RunFrames(2);
    const std::string token = _wire->Sent.Last()[HeaderKeys::RequestToken];
    Fail(ToInt(ApiStatusCode::Maintenance));
    EXPECT_TRUE(call.FailureAs<RpcException>());
    EXPECT_TRUE(KeptFinish::IsUnanswered(playerId));
    return token;
  }

  /// The open dialogue's title, message and buttons.
  static std::string Dialogue() {
    const auto texts = Scene::FindComponent<PopupRoot>()->GetComponentsInChildren<Text>();
    return Join("|", texts.Select([](const auto& text) { return text->GetText(); }).Where([](const auto& text) {
      return !text.empty();
    }));
  }
  static void Press(int index) {
    EXPECT_FALSE(InputBlockController::IsBlocking());
    Scene::FindComponents<ButtonElement>()[index]->GetButton()->Click();
    RunSeconds(0.6f);
  }
  /// Runs what tells the player something to its end: the dialogue that it shows reads `told` (none where that is
  /// empty), and its first button closes it.
  static void ExpectTells(Task<> (*tell)(), const std::string& told) {
    const Task<> telling = tell();
    RunFrames(2);
    EXPECT_EQ(Dialogue(), told);
    if (!Dialogue().empty()) Press(0);
    EXPECT_TRUE(telling.IsSucceeded());
  }
  static bool ShowsConnecting() { return GameObject::Find("ConnectingCanvas")->GetComponent<Canvas>()->IsEnabled(); }
  /// Whether the overlay's words can be seen, which they cannot while a dialogue waits for an answer.
  static bool SaysConnecting() {
    return GameObject::Find("ConnectingCanvas")->GetComponent<ConnectingIndicator>()->IsShowing();
  }

  const TestDevice _device;
  const std::string _key = ToBase64(Bytes::Repeat(7, 16));
  const Ref<Wire> _wire = New<Wire>();
  Array<Ref<ClientFilter>> _filters;
  Ref<UnaryInvoker> _invoker;
};

TEST_F(StartedApp, CallsGoOneAtATimeAndEchoTheSession) {
  EXPECT_FALSE(ShowsConnecting());
  // One that finds the way free goes out at once, not a frame later.
  const Task<> first = _invoker->InvokeAsync("StartSoloLiveAsync", OperationMark::UseRequestToken, {});
  EXPECT_EQ(_wire->Sent.Count(), 1);
  const Task<> second = Call();
  EXPECT_EQ(_wire->Sent.Count(), 1);
  EXPECT_TRUE(SaysConnecting());

  const auto base = New<ResponseBase>();
  base->Session = {1, 2, 3};
  base->NowServerTime = DateTime(2040, 5, 6);
  Answer(base);
  EXPECT_TRUE(first.IsSucceeded());
  EXPECT_EQ(DateTimeHelper::Now().ToString("yyyy/MM/dd"), "2040/05/06");

  const Bytes echoed = CryptoManager(_key).Decrypt(ToBytes(_wire->Sent[1][HeaderKeys::Base]));
  EXPECT_EQ(MessagePack::Deserialize<Ref<RequestBase>>(echoed)->Session, base->Session);
  EXPECT_NE(_wire->Sent[0][HeaderKeys::RequestToken], _wire->Sent[1][HeaderKeys::RequestToken]);
  Answer(base);
  EXPECT_TRUE(second.IsSucceeded());
  EXPECT_FALSE(ShowsConnecting());
}

Ref<ResponseBase> BaseAt(DateTime now) {
  const auto base = New<ResponseBase>();
  base->NowServerTime = now;
  return base;
}

std::string Today() { return DateTimeHelper::Now().ToString("yyyy/MM/dd"); }

TEST_F(StartedApp, AQuietCallShowsNothingWaitsForThePlayersCallAndHoldsNoneBehindIt) {
  const auto quiet = _invoker->Quietly();
  const Task<Bytes> alone = quiet->InvokeAsync("GetPrivateRoomInvitationsAsync", OperationMark::None, {});
  RunFrames(2);
  ASSERT_EQ(_wire->Sent.Count(), 1);
  EXPECT_FALSE(ShowsConnecting());
  EXPECT_FALSE(InputBlockController::IsBlocking());
  Answer(BaseAt(DateTime(2040, 5, 6)));
  EXPECT_TRUE(alone.IsSucceeded());
  // Its answer's news is read when no call of the player's went out after it, but no touch was blocked for that.
  EXPECT_EQ(Today(), "2040/05/06");

  // The player's call goes beside one under way, and shows the overlay for its own length only.
  const Task<Bytes> look = quiet->InvokeAsync("GetPrivateRoomInvitationsAsync", OperationMark::None, {});
  RunFrames(2);
  const Task<> own = Call();
  ASSERT_EQ(_wire->Sent.Count(), 3);
  EXPECT_TRUE(SaysConnecting());
  Answer(_wire->Attempts[1], BaseAt(DateTime(2040, 5, 7)));
  EXPECT_TRUE(look.IsSucceeded());
  // Older news than the player's call, whose answer is still to come, is not applied over it.
  EXPECT_EQ(Today(), "2040/05/06");
  EXPECT_TRUE(ShowsConnecting());
  EXPECT_TRUE(InputBlockController::IsBlocking());
  Answer(_wire->Attempts[2], BaseAt(DateTime(2040, 5, 8)));
  EXPECT_TRUE(own.IsSucceeded());
  EXPECT_FALSE(ShowsConnecting());
  EXPECT_EQ(Today(), "2040/05/08");

  // One that comes while the player's call is under way waits for it to end.
  const Task<> next = Call();
  const Task<Bytes> later = quiet->InvokeAsync("GetPrivateRoomInvitationsAsync", OperationMark::None, {});
  RunFrames(2);
  EXPECT_EQ(_wire->Sent.Count(), 4);
  Answer(BaseAt(DateTime(2040, 5, 9)));
  EXPECT_TRUE(next.IsSucceeded());
  EXPECT_EQ(_wire->Sent.Count(), 5);
  EXPECT_FALSE(ShowsConnecting());
  Answer(BaseAt(DateTime(2040, 5, 10)));
  EXPECT_TRUE(later.IsSucceeded());
  EXPECT_EQ(Today(), "2040/05/10");
}

TEST_F(StartedApp, AQuietCallsFailureIsToldToNobodyAndLeavesOthersBlocksAsTheyWere) {
  // Each ends the attempt under way without letting a frame pass, so that the frames of the failure can be watched.
  struct Case {
    const char* Name;
    std::function<void()> Refuse;
  };
  const auto refuse = [this](int status, const char* detail = "") {
    return
        [this, status, detail] { _wire->Pending.TrySetFailure(std::make_exception_ptr(RpcException(status, detail))); };
  };
  const Case cases[] = {
      {"out of reach", refuse(RpcStatus::Unavailable)},
      {"a server error", refuse(RpcStatus::Internal)},
      {"a data error", refuse(103)},
      {"another device", refuse(114)},
      {"waiting asked", refuse(104, " ")},
      {"an unreadable base",
       [this] { _wire->Pending.TrySetResult(ResponseContext{{{HeaderKeys::Base, "garbage"}}, {}}); }},
      {"an unreadable answer", [this] {
         const CryptoManager cipher(_key);
         const std::string header(AsText(cipher.Encrypt(MessagePack::Serialize(New<ResponseBase>()))));
         _wire->Pending.TrySetResult(ResponseContext{{{HeaderKeys::Base, header}}, cipher.Encrypt(ToBytes("\xc1"))});
       }}};
  const Operation<int()> look{{_invoker->Quietly(), "GetPrivateRoomInvitationsAsync", OperationMark::None}};
  for (const Case& each : cases) {
    // Alone, and while a screen of the player's blocks touches for its own reasons.
    for (const bool screenBlocks : {false, true}) {
      SCOPED_TRACE(std::string(each.Name) + (screenBlocks ? ", under a screen's block" : ", alone"));
      Disposable screen;
      if (screenBlocks) screen = InputBlockController::BlockWhileHeld();
      const CancellationToken returned = UntilReturnToTitle();
      // Every frame of the look, from its start through its failure, shows no overlay and blocks nothing more.
      const auto looks = [&](int frames) {
        for (int frame = 0; frame <= frames; ++frame) {
          if (frame > 0) RunFrames();
          ASSERT_FALSE(ShowsConnecting()) << "frame " << frame;
          ASSERT_FALSE(SaysConnecting()) << "frame " << frame;
          ASSERT_EQ(InputBlockController::IsBlocking(), screenBlocks) << "frame " << frame;
        }
      };
      const auto asked = look.Quietly()();
      looks(2);
      each.Refuse();
      looks(static_cast<int>(std::ceil(0.4f * Time::TargetFrameRate())));
      EXPECT_EQ(Dialogue(), "");
      EXPECT_FALSE(returned.IsCancellationRequested());
      ASSERT_TRUE(asked.IsSucceeded());
      EXPECT_FALSE(asked.Result().has_value());
      screen.Dispose();
      EXPECT_FALSE(InputBlockController::IsBlocking());
    }
  }
  // A connection reset while idle is tried again as for any call.
  const auto asked = look.Quietly()();
  RunFrames(2);
  Fail(RpcStatus::Unavailable, "Connection reset by peer");
  Answer(New<ResponseBase>());
  ASSERT_TRUE(asked.IsSucceeded());
  EXPECT_EQ(asked.Result(), 7);
}

TEST_F(StartedApp, RetriesRepeatTheTokenAndRestoreTheCallersBlock) {
  auto block = InputBlockController::BlockWhileHeld();
  auto brief = InputBlockController::BlockWhileHeld();
  const Task<> call = Call("FinishAsync");
  for (int reset = 0; reset <= ErrorHandlingFilter::SilentResetRetries; ++reset) {
    EXPECT_EQ(Dialogue(), "");
    Fail(RpcStatus::Unavailable, "Connection reset by peer");
  }
  EXPECT_EQ(Dialogue(), "確認|サーバー接続に失敗しました。|タイトルに戻る|リトライ");
  EXPECT_TRUE(ShowsConnecting());
  EXPECT_FALSE(SaysConnecting());
  brief.Dispose();
  Press(0);
  EXPECT_TRUE(Contains(Dialogue(), "今回のプレイデータは破棄され"));
  Press(0);
  EXPECT_TRUE(SaysConnecting());

  Answer(New<ResponseBase>());
  EXPECT_TRUE(call.IsSucceeded());
  EXPECT_TRUE(InputBlockController::IsBlocking());
  block.Dispose();
  EXPECT_FALSE(InputBlockController::IsBlocking());
  EXPECT_EQ(_wire->Sent.Count(), 5);
  EXPECT_EQ(_wire->Sent.First()[HeaderKeys::RequestToken], _wire->Sent.Last()[HeaderKeys::RequestToken]);
}

// A live's finish is on the device from its sending until its answer: a retry and a finish sent again after the
// title carry its token, a refusal for good is told once with what the live cost and forgets it, and one that may
// change, or that its caller tells of itself, stays until it is answered or told.
TEST_F(StartedApp, ALivesFinishIsKeptUntilItIsAnsweredOrToldAndGoesAgainWithItsToken) {
  const auto kept = [] {
    return KeptFinishSaveData::IsExist()
               ? KeptFinishSaveData::Load()->Waiting.GetValueOrDefault(LoginSaveData::Instance()->PlayerId())
               : nullptr;
  };
  KeptFinish::Describe("はじまりの歌", "コアx5");
  const Disposable described([] { KeptFinish::ForgetDescription(); });
  const auto finish = [this](const Bytes& arguments, Ref<RpcInvoker> invoker = nullptr) {
    const Task<> call = (invoker ? invoker : _invoker)->InvokeAsync("FinishAsync", OperationMark::UseRequestToken,
                                                                    arguments);
    RunFrames(2);
    return call;
  };

  // Lost on the way, tried again, answered.
  Task<> call = finish(ToBytes("live 1"));
  ASSERT_TRUE(kept());
  EXPECT_EQ(kept()->Token, _wire->Sent.Last()[HeaderKeys::RequestToken]);
  EXPECT_EQ(kept()->Spent, "コアx5");
  Fail(RpcStatus::Unavailable);
  Press(1);
  EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], kept()->Token);
  Answer(New<ResponseBase>());
  EXPECT_TRUE(call.IsSucceeded());
  EXPECT_FALSE(kept());

  // Refused for good, in place of the server's answer to it: told once with its cost, and forgotten. The server did
  // not fail, and the refusal has no words of its own to go before it.
  call = finish(ToBytes("live 2"));
  Fail(ToInt(ApiStatusCode::LiveAlreadyEnded));
  EXPECT_EQ(Dialogue(), "確認|「はじまりの歌」の結果は受け付けられませんでした。\n消費したコアx5は戻りません。|OK");
  Press(0);
  EXPECT_TRUE(call.FailureAs<RpcException>());
  EXPECT_FALSE(kept());

  // Refused for good where the caller tells of the refusal itself: kept until the cost is told too.
  const auto handling = _invoker->Handling({ToInt(ApiStatusCode::TermsNotValid)});
  call = finish(ToBytes("live 3"), handling);
  Fail(ToInt(ApiStatusCode::TermsNotValid));
  EXPECT_EQ(Dialogue(), "");
  EXPECT_TRUE(call.FailureAs<RpcException>());
  ASSERT_TRUE(kept());
  EXPECT_TRUE(kept()->IsRefused);
  EXPECT_FALSE(KeptFinish::IsUnanswered(""));
  const Task<> told = KeptFinish::TellRefusedAsync();
  RunFrames(2);
  EXPECT_EQ(Dialogue(), "確認|「はじまりの歌」の結果は受け付けられませんでした。\n消費したコアx5は戻りません。|OK");
  Press(0);
  EXPECT_TRUE(told.IsSucceeded());
  EXPECT_FALSE(kept());

  // Any other call keeps nothing.
  call = Call();
  EXPECT_FALSE(kept());
  Answer(New<ResponseBase>());

  // Under maintenance, the player led to the title and told that the result is kept: the same finish, sent again,
  // carries the same token; out of reach then, it is given up on the way to the title once the player has confirmed
  // that the play is lost. The title is left to open no further than its first moments.
  call = finish(ToBytes("live 4"));
  const std::string token = kept()->Token;
  Fail(106, "点検中");
  EXPECT_EQ(Dialogue(), "確認|点検中\n\n「はじまりの歌」の結果は端末に保存されています。\n"
                        "次のサインインの後や、次のライブを始める前に\nもう一度送ります。|タイトルに戻る");
  Press(0);
  EXPECT_TRUE(call.IsCanceled());
  RunSeconds(0.5f);
  ASSERT_TRUE(kept());
  EXPECT_FALSE(kept()->IsRefused);
  call = finish(ToBytes("live 4"));
  EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
  Fail(RpcStatus::Unavailable);
  Press(0);
  EXPECT_TRUE(Contains(Dialogue(), "今回のプレイデータは破棄され"));
  Press(1);
  EXPECT_TRUE(call.IsCanceled());
  EXPECT_FALSE(kept());
  RunSeconds(1);
}

// A full disk never undoes what the player chose nor what the server answered. A give-up on the way to the title that
// the disk refuses is told as not kept on the device, tried again until it is, or backed out of, and the finish goes
// again as before; a finish answered while the disk refuses writes is answered all the same, and forgotten on the disk
// once it takes writes.
TEST_F(StartedApp, AGiveUpThatTheDiskRefusesIsToldAndAnAnswerItRefusesStillCounts) {
  LoginSaveData::Instance()->UpdatePlayerId("A");
  KeptFinish::Describe("はじまりの歌", "コアx5");
  const Disposable described([] { KeptFinish::ForgetDescription(); });
  const std::string inTheWay = Folders::Root() + "/preferences.partial";
  const auto finish = [this](const char* arguments) {
    const Task<> call = _invoker->InvokeAsync("FinishAsync", OperationMark::UseRequestToken, ToBytes(arguments));
    RunFrames(2);
    return call;
  };
  const auto retire = [this] {
    Fail(RpcStatus::Unavailable);
    Press(0);
    ASSERT_TRUE(Contains(Dialogue(), "今回のプレイデータは破棄され"));
    Press(1);
  };
  const std::string unsaved =
      "エラー|「はじまりの歌」の結果をあきらめたことを端末に保存できませんでした。\n"
      "端末の空き容量を確保してからリトライしてください。\nキャンセルすると、結果はあきらめずに残します。|キャンセル|"
      "リトライ";

  Task<> call = finish("live 1");
  std::filesystem::create_directory(inTheWay);
  retire();
  EXPECT_EQ(Dialogue(), unsaved);
  Press(0);
  EXPECT_EQ(_wire->Sent.Count(), 2);
  retire();
  Press(1);
  EXPECT_EQ(Dialogue(), unsaved);
  EXPECT_TRUE(KeptFinish::IsUnanswered("A"));
  std::filesystem::remove(inTheWay);
  Press(1);
  EXPECT_TRUE(call.IsCanceled());
  Preferences::Unload();
  EXPECT_FALSE(KeptFinish::IsUnanswered("A"));
  RunSeconds(1);

  call = finish("live 2");
  std::filesystem::create_directory(inTheWay);
  Answer(New<ResponseBase>());
  EXPECT_TRUE(call.IsSucceeded());
  EXPECT_EQ(Dialogue(), "");
  EXPECT_FALSE(KeptFinish::IsUnanswered("A"));
  std::filesystem::remove(inTheWay);
  RunSeconds(1.5f);
  Preferences::Unload();
  EXPECT_FALSE(KeptFinishSaveData::IsExist());
}

// A finish refused for want of the voltage that it takes, spent elsewhere since the live's start, says so in place of a
// server error, with what the start spent; the same refusal of a finish that takes no voltage, or another refusal,
// says only that the live was refused, after the refusal's own words where it has some.
TEST_F(StartedApp, AFinishRefusedForWantOfVoltageSaysSo) {
  const struct {
    const char* Service;
    const char* Operation;
    int Status;
    const char* Spent;
    const char* Told;
  } cases[] = {
      {"ILiveService", "FinishAsync", ToInt(ApiStatusCode::ValueNotEnough), "",
       "確認|ボルテージが足りないため、\n「はじまりの歌」の結果は受け付けられませんでした。|OK"},
      {"ILiveService", "FinishAsync", ToInt(ApiStatusCode::ValueNotEnough), "イベントアイテムx2",
       "確認|ボルテージが足りないため、\n「はじまりの歌」の結果は受け付けられませんでした。\n"
       "消費したイベントアイテムx2は戻りません。|OK"},
      {"ILiveService", "FinishDJSimulatorAsync", ToInt(ApiStatusCode::ValueNotEnough), "",
       "確認|ボルテージが足りないため、\n「はじまりの歌」の結果は受け付けられませんでした。|OK"},
      {"ILiveService", "FinishAsync", ToInt(ApiStatusCode::ConditionNotSatisfied), "",
       "確認|「はじまりの歌」の結果は受け付けられませんでした。|OK"},
      {"IChampionshipService", "FinishAsync", ToInt(ApiStatusCode::ValueNotEnough), "挑戦権x1",
       "確認|「はじまりの歌」の結果は受け付けられませんでした。\n消費した挑戦権x1は戻りません。|OK"},
      {"IChampionshipService", "FinishAsync", ToInt(ApiStatusCode::LiveAlreadyEnded), "挑戦権x1",
       "確認|「はじまりの歌」の結果は受け付けられませんでした。\n消費した挑戦権x1は戻りません。|OK"},
      {"ILiveService", "FinishAsync", ToInt(ApiStatusCode::PlayerDataNotFound), "",
       "確認|指定のプレイヤーが見つかりません。\n\n「はじまりの歌」の結果は受け付けられませんでした。|OK"},
  };
  for (const auto& refused : cases) {
    SCOPED_TRACE(std::string(refused.Operation) + " " + std::to_string(refused.Status) + " " + refused.Spent);
    KeptFinish::Describe("はじまりの歌", refused.Spent);
    const Disposable described([] { KeptFinish::ForgetDescription(); });
    const auto invoker = New<UnaryInvoker>(refused.Service, nullptr, _filters, CallOptions());
    const Task<> call = invoker->InvokeAsync(refused.Operation, OperationMark::UseRequestToken, ToBytes("live"));
    RunFrames(2);
    Fail(refused.Status);
    EXPECT_EQ(Dialogue(), refused.Told);
    Press(0);
    EXPECT_TRUE(call.FailureAs<RpcException>());
    EXPECT_FALSE(KeptFinish::IsUnanswered(""));
  }
}

// A finish that fails and stays kept says so beside the failure's own words, and alone where a refusal has none, as a
// server still busy with it: the server did not fail. Out of reach, the way to the title keeps every finish but a
// live's, whose play that way is given up once the player confirms it.
TEST_F(StartedApp, AFinishThatStaysKeptSaysSoInEachFailure) {
  const std::string kept =
      "「はじまりの歌」の結果は端末に保存されています。\n"
      "次のサインインの後や、次のライブを始める前に\nもう一度送ります。";
  const FinishCase<int> cases[] = {
      {"ILiveService", "FinishAsync", RpcStatus::Internal,
       "確認|サーバーエラーが発生しました。\n\n" + kept + "|タイトルに戻る"},
      {"ILiveService", "FinishAsync", ToInt(ApiStatusCode::ApiAlreadyProcessing), "確認|" + kept + "|OK"},
      {"IChampionshipService", "FinishAsync", ToInt(ApiStatusCode::UserAccessDisabled), "確認|" + kept + "|OK"},
      {"IChampionshipService", "FinishAsync", RpcStatus::Unavailable,
       "確認|サーバー接続に失敗しました。\n\n" + kept + "|タイトルに戻る|リトライ"},
      {"ILiveService", "FinishDJSimulatorAsync", RpcStatus::DeadlineExceeded,
       "確認|サーバー接続に失敗しました。\n\n" + kept + "|タイトルに戻る|リトライ"},
      {"ILiveService", "FinishAsync", RpcStatus::Unavailable,
       "確認|サーバー接続に失敗しました。|タイトルに戻る|リトライ"},
      // An answer whose response base cannot be read, which leaves the finish unanswered.
      {"ITowerService", "FinishAsync", RpcStatus::DataLoss, "確認|サーバーエラーが発生しました。\n\n" + kept + "|OK"},
  };
  for (const auto& failed : cases) {
    SCOPED_TRACE(failed.MethodPath() + " " + std::to_string(failed.Outcome));
    KeptFinish::Describe("はじまりの歌", "");
    const Disposable described([] { KeptFinish::ForgetDescription(); });
    const auto invoker = New<UnaryInvoker>(failed.Service, nullptr, _filters, CallOptions());
    const Task<> call = invoker->InvokeAsync(failed.Operation, OperationMark::UseRequestToken, ToBytes("live"));
    RunFrames(2);
    if (failed.Outcome == RpcStatus::DataLoss) {
      _wire->Pending.TrySetResult(ResponseContext{{{HeaderKeys::Base, "garbage"}}, {}});
    } else {
      Fail(failed.Outcome);
    }
    EXPECT_EQ(Dialogue(), failed.Told);
    Press(0);
    const std::string methodPath = failed.MethodPath();
    const bool isGivenUp = methodPath == "ILiveService/FinishAsync" && failed.Outcome == RpcStatus::Unavailable;
    if (isGivenUp) Press(1);
    RunFrames(2);
    EXPECT_TRUE(call.IsCompleted());
    EXPECT_EQ(KeptFinish::IsUnanswered(""), !isGivenUp);
    KeptFinish::GiveUp(methodPath);
  }
}

// At a live's results, its finish refused as of no live open asks its start again as answered before: out of reach,
// the way to the title keeps the finish beside that start, and the question says so as a kept finish's own does. A
// start asked so for no finish kept beside it says nothing more.
TEST_F(StartedApp, AStartAskedAgainForAKeptFinishSaysThatTheResultIsKeptWhenOutOfReach) {
  const ILiveService lives{{_invoker}};
  const PackedCall start = lives.StartSoloLiveAsync.Packed(New<LiveStartRequest>());
  const auto request = New<LiveFinishRequest>();
  request->PlayIdx = 7;
  const auto askAgain = [&] {
    CallOptions options;
    options.Headers = {{HeaderKeys::RequestToken, "start-token"}, {HeaderKeys::AnsweredBefore, "1"}};
    const auto invoker = New<UnaryInvoker>("ILiveService", nullptr, _filters, std::move(options));
    const Task<> call = invoker->InvokeAsync("StartSoloLiveAsync", OperationMark::UseRequestToken, start.Body);
    RunFrames(2);
    Fail(RpcStatus::Unavailable);
    return call;
  };
  KeptFinish::KeepFromEnd(lives.FinishAsync.Packed(request), "はじまりの歌", "", "",
                          KeptFinish::StartAgain{start, "start-token"});
  KeptFinish::Refused("ILiveService/FinishAsync", RpcException(ToInt(ApiStatusCode::LiveAlreadyEnded), ""), false);
  const Task<> call = askAgain();
  EXPECT_EQ(Dialogue(),
            "確認|サーバー接続に失敗しました。\n\n「はじまりの歌」の結果は端末に保存されています。\n"
            "次のサインインの後や、次のライブを始める前に\nもう一度送ります。|タイトルに戻る|リトライ");
  Press(0);
  RunFrames(2);
  EXPECT_TRUE(call.IsCompleted());

  KeptFinish::GiveUp("ILiveService/FinishAsync");
  const Task<> alone = askAgain();
  EXPECT_EQ(Dialogue(), "確認|サーバー接続に失敗しました。|タイトルに戻る|リトライ");
  Press(0);
}

// Each player's finish is kept apart: one signed in on the same device after another, as an account taken over,
// keeps a finish of its own beside the first player's, which goes again with its own token when that player is back.
TEST_F(StartedApp, AFinishKeptForOnePlayerOutlastsAnotherPlayersOnTheSameDevice) {
  KeptFinish::Describe("はじまりの歌", "コアx5");
  const Disposable described([] { KeptFinish::ForgetDescription(); });
  const auto handling = _invoker->Handling({ToInt(ApiStatusCode::Maintenance)});
  const auto finishAs = [&](const char* playerId, const char* arguments) {
    LoginSaveData::Instance()->UpdatePlayerId(playerId);
    const Task<> call = handling->InvokeAsync("FinishAsync", OperationMark::UseRequestToken, ToBytes(arguments));
    RunFrames(2);
    return call;
  };

  Task<> call = finishAs("A", "live of A");
  const std::string tokenOfA = _wire->Sent.Last()[HeaderKeys::RequestToken];
  Fail(ToInt(ApiStatusCode::Maintenance));
  EXPECT_TRUE(call.FailureAs<RpcException>());
  call = finishAs("B", "live of B");
  const std::string tokenOfB = _wire->Sent.Last()[HeaderKeys::RequestToken];
  Fail(ToInt(ApiStatusCode::Maintenance));
  EXPECT_TRUE(call.FailureAs<RpcException>());
  EXPECT_NE(tokenOfA, tokenOfB);
  EXPECT_TRUE(KeptFinish::IsUnanswered("A"));
  EXPECT_TRUE(KeptFinish::IsUnanswered("B"));

  // A back on this device: A's finish carries its own token, and its answer leaves B's waiting.
  call = finishAs("A", "live of A");
  EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], tokenOfA);
  Answer(New<ResponseBase>());
  EXPECT_TRUE(call.IsSucceeded());
  EXPECT_FALSE(KeptFinish::IsUnanswered("A"));
  EXPECT_TRUE(KeptFinish::IsUnanswered("B"));
  call = finishAs("B", "live of B");
  EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], tokenOfB);
  Answer(New<ResponseBase>());
  EXPECT_FALSE(KeptFinish::IsUnanswered("B"));
  EXPECT_FALSE(KeptFinishSaveData::IsExist());
}

// A device that kept one finish for everybody, as it was written then, has it as its player's: it waits while another
// player signs in and keeps a finish beside it, and goes with its token after its own player's sign-in.
TEST_F(StartedApp, AFinishKeptInTheSingleRecordOfADeviceGoesAgainForItsPlayer) {
  ApiClient::SetMainChannel(RpcChannel::Create("localhost:1", ""), _filters);
  const Disposable closed([] { ApiClient::SetMainChannel(nullptr, {}); });
  const std::string single = R"({"PlayerId": "A", "MethodPath": "ILiveService/FinishAsync", "Arguments": ")" +
                             ToBase64(ToBytes("live of A")) +
                             R"(", "Token": "a2VwdA==", "Title": "はじまりの歌", "Spent": "コアx5",)"
                             R"( "IsRefused": false, "RetireQuestion": ""})";
  Preferences::SetString(KeptFinishSaveData::SaveDataKey(),
                         ToBase64(SaveDataManager::Cipher->Encrypt(ToBytes(single))));
  const auto signInAs = [](const char* playerId) {
    LoginSaveData::Instance()->UpdatePlayerId(playerId);
    const Task<> sent = KeptFinish::SendAgainAsync();
    RunFrames(2);
    return sent;
  };

  Task<> sent = signInAs("B");
  EXPECT_TRUE(sent.IsSucceeded());
  EXPECT_EQ(_wire->Sent.Count(), 0);
  KeepFor("B", "live of B", "もうひとつの歌", "");
  EXPECT_TRUE(KeptFinish::IsUnanswered("A"));
  EXPECT_TRUE(KeptFinish::IsUnanswered("B"));

  sent = signInAs("A");
  ASSERT_EQ(_wire->Sent.Count(), 2);
  EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], "a2VwdA==");
  Answer(New<ResponseBase>());
  EXPECT_TRUE(sent.IsSucceeded());
  EXPECT_FALSE(KeptFinish::IsUnanswered("A"));
  EXPECT_TRUE(KeptFinish::IsUnanswered("B"));
}

// An account deleted on a device where another player signed in before it, as one whose account was taken over
// here: the deleted account's kept finish goes with it, and the other player's stays, and goes with its token at that
// player's next sign-in.
TEST_F(StartedApp, DeletingAnAccountForgetsItsOwnKeptFinishAlone) {
  ApiClient::SetMainChannel(RpcChannel::Create("localhost:1", ""), _filters);
  const Disposable closed([] { ApiClient::SetMainChannel(nullptr, {}); });
  const std::string tokenOfA = KeepFor("A", "live of A");
  KeepFor("B", "live of B");
  Option::Current()->NoteSpeed = 9;
  Option::Current()->Save();

  LoginSaveData::Instance()->ForgetAccount();
  EXPECT_EQ(LoginSaveData::Load()->PlayerId(), "");
  EXPECT_EQ(Option::Current()->NoteSpeed, Option::DefaultNoteSpeed);
  EXPECT_FALSE(KeptFinish::IsUnanswered("B"));
  EXPECT_TRUE(KeptFinish::IsUnanswered("A"));

  LoginSaveData::Instance()->UpdatePlayerId("A");
  const Task<> sent = KeptFinish::SendAgainAsync();
  RunFrames(2);
  EXPECT_EQ(Dialogue(), "");
  ASSERT_EQ(_wire->Sent.Count(), 3);
  EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], tokenOfA);
  Answer(New<ResponseBase>());
  EXPECT_TRUE(sent.IsSucceeded());
  EXPECT_FALSE(KeptFinishSaveData::IsExist());
}

// An account that the server has deleted while the disk refuses writes is forgotten all the same, in one write: read
// back at once, and on the disk, whole, once it takes writes; the other player's kept finish stays.
TEST_F(StartedApp, AnAccountDeletedWhileTheDiskRefusesWritesIsForgottenWholeOnceItTakesThem) {
  const std::string inTheWay = Folders::Root() + "/preferences.partial";
  const Disposable mended([&inTheWay] { std::filesystem::remove(inTheWay); });
  KeepFor("A", "live of A");
  const std::string tokenOfB = KeepFor("B", "live of B");
  LoginSaveData::Instance()->UpdatePlayerId("B");
  LoginSaveData::Instance()->Save();
  Option::Current()->NoteSpeed = 9;
  Option::Current()->Save();

  std::filesystem::create_directory(inTheWay);
  LoginSaveData::Instance()->ForgetAccount();
  const auto isForgotten = [] {
    return LoginSaveData::Load()->PlayerId().empty() && Option::Current()->NoteSpeed == Option::DefaultNoteSpeed &&
           KeptFinish::IsUnanswered("A") && !KeptFinish::IsUnanswered("B");
  };
  EXPECT_TRUE(isForgotten());
  std::filesystem::remove(inTheWay);
  RunSeconds(0.5f);
  Preferences::Unload();
  Option::DropCached();
  LoginSaveData::DropCached();
  EXPECT_TRUE(isForgotten());
}

// A record of kept finishes that the device cannot read back, or finds emptied, is told at the next sign-in as the
// live's result lost, named with what it cost by the note of lives kept beside it, or as a live's result where that
// note is spoilt too; once, and nothing of it is sent.
TEST_F(StartedApp, AKeptFinishThatCannotBeReadIsToldAsItsLivesLostResult) {
  ApiClient::SetMainChannel(RpcChannel::Create("localhost:1", ""), _filters);
  const Disposable closed([] { ApiClient::SetMainChannel(nullptr, {}); });
  KeptFinish::Describe("はじまりの歌", "コアx5");
  const Disposable described([] { KeptFinish::ForgetDescription(); });
  LoginSaveData::Instance()->UpdatePlayerId("A");
  const std::string finishes = KeptFinishSaveData::SaveDataKey();
  const std::string lives = ToBase64(ToBytes("KeptLivesSaveData"));
  const std::string named =
      "確認|端末に保存されていた「はじまりの歌」の結果を読み込めなかったため、\n"
      "このライブの結果は失われました。\n消費したコアx5は戻りません。|OK";
  const struct {
    const char* Name;
    std::function<void()> Spoil;
    std::string Told;
  } cases[] = {
      {"damaged", [&] { Preferences::SetString(finishes, "AAAA"); }, named},
      {"emptied", [&] { Preferences::SetString(finishes, ""); }, named},
      {"damaged with the note of its live",
       [&] {
         Preferences::SetString(finishes, "AAAA");
         Preferences::SetString(lives, "AAAA");
       },
       "確認|端末に保存されていたライブの結果を読み込めなかったため、\nその結果は失われました。|OK"},
  };
  for (const auto& spoilt : cases) {
    SCOPED_TRACE(spoilt.Name);
    KeepFor("A", "live of A");
    ASSERT_TRUE(KeptFinish::IsUnanswered("A"));
    spoilt.Spoil();
    const int sentBefore = _wire->Sent.Count();
    for (const std::string& told : {spoilt.Told, std::string()}) {
      ExpectTells(KeptFinish::SendAgainAsync, told);
    }
    EXPECT_EQ(_wire->Sent.Count(), sentBefore);
    EXPECT_FALSE(KeptFinish::IsUnanswered("A"));
  }
}

// Two players' finishes lost with a record that cannot be read: each player hears of their own live alone, at their
// own sign-in, and a third player signing in on the device hears of neither.
TEST_F(StartedApp, AKeptFinishLostIsToldToItsOwnPlayerAlone) {
  ApiClient::SetMainChannel(RpcChannel::Create("localhost:1", ""), _filters);
  const Disposable closed([] { ApiClient::SetMainChannel(nullptr, {}); });
  const Disposable described([] { KeptFinish::ForgetDescription(); });
  KeepFor("A", "はじまりの歌", "はじまりの歌", "");
  KeepFor("B", "ふたつめの歌", "ふたつめの歌", "");
  Preferences::SetString(KeptFinishSaveData::SaveDataKey(), "AAAA");
  const auto lost = [](const std::string& title) {
    return "確認|端末に保存されていた「" + title +
           "」の結果を読み込めなかったため、\nこのライブの結果は失われました。|OK";
  };
  const std::pair<const char*, std::string> signIns[] = {
      {"C", ""}, {"B", lost("ふたつめの歌")}, {"B", ""}, {"A", lost("はじまりの歌")}, {"A", ""}, {"B", ""}};
  for (const auto& [playerId, told] : signIns) {
    SCOPED_TRACE(playerId);
    LoginSaveData::Instance()->UpdatePlayerId(playerId);
    ExpectTells(KeptFinish::SendAgainAsync, told);
  }
  EXPECT_FALSE(KeptLivesSaveData::IsExist());
}

TEST(KeptFinishFailures, AreToldApartByWhetherTheSameCallMayBeAnsweredOtherwise) {
  using enum KeptFinish::Failure;
  using enum ApiStatusCode;
  const std::pair<int, KeptFinish::Failure> cases[] = {
      {RpcStatus::Unavailable, MayChange},    {RpcStatus::DeadlineExceeded, MayChange},
      {RpcStatus::DataLoss, MayChange},       {ToInt(Maintenance), MayChange},
      {ToInt(UserSessionExpired), MayChange}, {ToInt(TemporaryUnavailable), MayChange},
      {RpcStatus::Internal, Repeats},         {RpcStatus::InvalidArgument, Repeats},
      {RpcStatus::Unimplemented, Repeats},    {ToInt(LiveAlreadyEnded), Refused},
      {ToInt(TermsNotValid), Refused},        {ToInt(BadRequest), Refused}};
  for (const auto& [status, failure] : cases) {
    SCOPED_TRACE(status);
    const RpcException error(status, "");
    EXPECT_EQ(KeptFinish::Classify(error), failure);
    EXPECT_EQ(KeptFinish::MayChange(error), failure == MayChange);
    EXPECT_EQ(KeptFinish::IsRefusedForGood(error), failure == Refused);
  }
}

/// A finish of はじまりの歌 kept for player A, as one whose answer never came.
class KeptAtSignIn : public StartedApp {
 protected:
  void SetUp() override {
    StartedApp::SetUp();
    _filters.Insert(0, New<KeptFinishFilter>());
    ApiClient::SetMainChannel(RpcChannel::Create("localhost:1", ""), _filters);
    LoginSaveData::Instance()->UpdatePlayerId("A");
  }
  void TearDown() override {
    ApiClient::SetMainChannel(nullptr, {});
    StartedApp::TearDown();
  }

  /// Its token.
  std::string Keep(const char* arguments) { return KeepFor("A", arguments); }
  static Task<> SignIn() {
    const Task<> sent = KeptFinish::SendAgainAsync();
    RunFrames(2);
    return sent;
  }
  Task<> Start() {
    const Task<> start = New<UnaryInvoker>("ILiveService", nullptr, _filters, CallOptions())
                             ->InvokeAsync("StartSoloLiveAsync", OperationMark::UseRequestToken, {});
    RunFrames(2);
    return start;
  }
  /// Answers the newest attempt with a live's results that brought EXP.
  void AnswerResults(int userExp) {
    const auto result = New<LiveResult>();
    result->UserExp = userExp;
    AnswerWith(MessagePack::Serialize(result));
  }
  /// Keeps a live's finish under play index 7 beside its start, to be asked again with "start-token".
  void KeepWithItsStart() {
    const ILiveService lives{{_invoker}};
    const auto request = New<LiveFinishRequest>();
    request->PlayIdx = 7;
    KeptFinish::KeepFromEnd(lives.FinishAsync.Packed(request), "はじまりの歌", "コアx5", "",
                            KeptFinish::StartAgain{lives.StartSoloLiveAsync.Packed(New<LiveStartRequest>()),
                                                   "start-token"});
  }
  /// Answers the start asked again with a play index, and checks that the finish goes again with that index.
  void AnswerTheStartAskedAgain(std::int64_t playIdx) {
    const auto answer = New<LiveStartResponse>();
    answer->PlayIdx = playIdx;
    AnswerWith(MessagePack::Serialize(answer));
    ASSERT_EQ(_wire->Paths.Last(), "ILiveService/FinishAsync");
    EXPECT_EQ(MessagePack::Deserialize<Ref<LiveFinishRequest>>(_wire->Bodies.Last())->PlayIdx, playIdx);
  }

  /// The records of kept finishes as they stand on the disk, to put back as a game killed at that moment left them.
  static std::vector<std::pair<std::string, std::optional<std::string>>> Disk() {
    std::vector<std::pair<std::string, std::optional<std::string>>> disk;
    for (const std::string& key : KeptFinish::RecordKeys()) disk.emplace_back(key, Preferences::GetString(key));
    return disk;
  }
  static void PutBack(const std::vector<std::pair<std::string, std::optional<std::string>>>& disk) {
    for (const auto& [key, value] : disk) {
      if (value) {
        Preferences::SetString(key, *value);
      } else {
        Preferences::DeleteKey(key);
      }
    }
  }

  const std::string _goesAgain =
      "確認|「はじまりの歌」の結果をサーバーに送れませんでした。\n次のサインインの後や、次のライブを始める前に\n"
      "もう一度送ります。|OK";
  const std::string _refused =
      "確認|「はじまりの歌」の結果は受け付けられませんでした。\n消費したコアx5は戻りません。|OK";
  const std::string _givenUp = "確認|「はじまりの歌」の結果をあきらめました。\n消費したコアx5は戻りません。|OK";
  const std::string _failingAlike =
      "確認|「はじまりの歌」の結果を送るたびに同じエラーになったため、\n送るのをやめました。このライブの結果は反映"
      "されません。\n消費したコアx5は戻りません。|OK";
};

// A kept finish whose resend keeps failing never holds the sign-in: each goes on, the player told at the first alone
// that the result goes again; one out of reach is kept however often, and one that goes through at last is counted
// and told with what it brought, once the player's state is read.
TEST_F(KeptAtSignIn, AFinishThatKeepsFailingLetsEachSignInGoOnUntilItGoesThrough) {
  const std::string token = Keep("live 1");
  const std::pair<int, std::string> signIns[] = {{RpcStatus::Internal, _goesAgain}, {RpcStatus::InvalidArgument, ""},
                                                 {RpcStatus::Internal, ""},         {RpcStatus::Unavailable, ""},
                                                 {RpcStatus::Unavailable, ""},      {RpcStatus::Unavailable, ""},
                                                 {ToInt(ApiStatusCode::TemporaryUnavailable), ""},
                                                 {RpcStatus::InvalidArgument, ""}};
  for (const auto& [status, dialogue] : signIns) {
    SCOPED_TRACE(status);
    const Task<> sent = SignIn();
    EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
    Fail(status);
    EXPECT_EQ(Dialogue(), dialogue);
    if (!dialogue.empty()) Press(0);
    EXPECT_TRUE(sent.IsSucceeded());
    EXPECT_TRUE(KeptFinish::IsUnanswered("A"));
  }
  const Task<> sent = SignIn();
  EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
  AnswerResults(120);
  EXPECT_TRUE(sent.IsSucceeded());
  EXPECT_EQ(Dialogue(), "");
  EXPECT_FALSE(KeptFinish::IsUnanswered("A"));
  EXPECT_TRUE(CountedLivesSaveData::IsExist());
  for (const std::string told :
       {"ライブの結果|「はじまりの歌」の結果がサーバーに届き、反映されました。|プレイヤーEXP|+120|OK", ""}) {
    ExpectTells(KeptFinish::TellCountedAsync, told);
  }
  EXPECT_FALSE(CountedLivesSaveData::IsExist());
  EXPECT_EQ(_wire->Sent.Count(), 10);
}

// A quest's and a raid all-star's finish, counted later, is told with what its results would show, read from the
// answer of each kind.
TEST_F(KeptAtSignIn, AQuestAndAnAllStarLiveCountedLaterAreToldWithWhatTheirResultsShow) {
  EventSpecificBonusMaster::Table().LoadJson("[]");
  const auto quest = New<LiveResult>();
  quest->UserExp = 60;
  const auto allStar = New<RaidAllStarLiveResult>();
  const auto response = allStar->EventData.Add(New<EventResponse>());
  response->EventId = 15;
  response->PointDetails.Add(New<EventPointDetail>())->Point = 150;
  const FinishCase<Bytes> cases[] = {
      {"IQuestService", "FinishAsync", MessagePack::Serialize(quest),
       "ライブの結果|「はじまりの歌」の結果がサーバーに届き、反映されました。|プレイヤーEXP|+60|OK"},
      {"IEventRaidService", "FinishRaidAllStarLiveAsync", MessagePack::Serialize(allStar),
       "ライブの結果|「はじまりの歌」の結果がサーバーに届き、反映されました。|イベントポイント|+150|OK"},
  };
  for (const auto& [service, operation, answer, told] : cases) {
    SCOPED_TRACE(service);
    _invoker = New<UnaryInvoker>(service, nullptr, _filters, CallOptions());
    const std::string token = KeepFor("A", "live 1", "はじまりの歌", "コアx5", operation);
    const Task<> sent = SignIn();
    EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
    AnswerWith(answer);
    EXPECT_TRUE(sent.IsSucceeded());
    ExpectTells(KeptFinish::TellCountedAsync, told);
  }
}

// A finish kept at its live's end with a play index that the start's answer had spoilt: sent again at the sign-in and
// refused as of no live open, it asks the start again with the start's token, and given another index goes once more
// with it and a new token, counted and told. Given the same index, none, or kept without its start, it is refused and
// told with its cost as before; the start is asked once at most.
TEST_F(KeptAtSignIn, AFinishRefusedAsOfNoLiveOpenGoesAgainWithTheIndexThatItsStartAskedAgainGives) {
  const ILiveService lives{{_invoker}};
  const auto startRequest = New<LiveStartRequest>();
  startRequest->DeckId = 3;
  const PackedCall start = lives.StartSoloLiveAsync.Packed(startRequest);
  const auto request = New<LiveFinishRequest>();
  request->PlayIdx = 7;
  const PackedCall finish = lives.FinishAsync.Packed(request);
  const auto playIdxOf = [](const Bytes& body) {
    return MessagePack::Deserialize<Ref<LiveFinishRequest>>(body)->PlayIdx;
  };
  const auto answerStart = [this](std::int64_t playIdx) {
    const auto answer = New<LiveStartResponse>();
    answer->PlayIdx = playIdx;
    AnswerWith(MessagePack::Serialize(answer));
  };
  struct Case {
    const char* name;
    std::optional<KeptFinish::StartAgain> start;
    /// The start's answer's index; 0 refuses the start.
    std::int64_t given;
    bool isCounted;
  };
  const Case cases[] = {
      {"another index", KeptFinish::StartAgain{start, "start-token"}, 8, true},
      {"the same index", KeptFinish::StartAgain{start, "start-token"}, 7, false},
      {"the start refused", KeptFinish::StartAgain{start, "start-token"}, 0, false},
      {"kept without its start", std::nullopt, 8, false},
      {"another kind's start", KeptFinish::StartAgain{lives.StartDJSimulatorAsync.Packed(0, 0, 0), "t"}, 8, false}};
  for (const auto& [name, kept, given, isCounted] : cases) {
    SCOPED_TRACE(name);
    _wire->Sent.Clear();
    _wire->Paths.Clear();
    _wire->Bodies.Clear();
    KeptFinish::KeepFromEnd(finish, "はじまりの歌", "コアx5", "", kept);
    const std::string token = KeptFinishSaveData::Load()->Waiting.GetValueOrDefault("A")->Token;
    const Task<> sent = SignIn();
    EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
    Fail(ToInt(ApiStatusCode::LiveAlreadyEnded));
    const bool asks = kept && kept->Call.MethodPath == start.MethodPath;
    if (asks) {
      EXPECT_EQ(_wire->Paths.Last(), "ILiveService/StartSoloLiveAsync");
      EXPECT_EQ(_wire->Bodies.Last(), start.Body);
      EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], "start-token");
      // Answered from the start's record alone: a token that the server holds no answer for spends nothing again.
      EXPECT_EQ(_wire->Sent.Last().GetValueOrDefault(HeaderKeys::AnsweredBefore), "1");
      if (given) {
        answerStart(given);
      } else {
        Fail(ToInt(ApiStatusCode::LiveAlreadyEnded));
      }
    }
    if (isCounted) {
      EXPECT_EQ(_wire->Paths.Last(), "ILiveService/FinishAsync");
      EXPECT_EQ(playIdxOf(_wire->Bodies.Last()), 8);
      EXPECT_NE(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
      AnswerResults(120);
      EXPECT_EQ(Dialogue(), "");
      EXPECT_TRUE(sent.IsSucceeded());
      EXPECT_FALSE(KeptFinish::IsUnanswered("A"));
      ExpectTells(KeptFinish::TellCountedAsync,
                  "ライブの結果|「はじまりの歌」の結果がサーバーに届き、反映されました。|プレイヤーEXP|+120|OK");
      EXPECT_EQ(_wire->Sent.Count(), 3);
      continue;
    }
    if (asks && given) {
      // The same index: the finish is refused as it was, and goes no further.
      EXPECT_EQ(_wire->Sent.Count(), 2);
    }
    EXPECT_EQ(Dialogue(), _refused);
    Press(0);
    EXPECT_TRUE(sent.IsSucceeded());
    EXPECT_FALSE(KeptFinishSaveData::IsExist());
    EXPECT_EQ(_wire->Sent.Count(), asks ? 2 : 1);
  }
}

// Its start asked again failing in a way that may go otherwise (out of reach, a deadline, a busy server), the finish
// refused as of no live open is kept with its start, told once that it goes again, as its own such failure is: the
// next sign-in asks the start again and the finish goes with the server's index, counted. A start asked again that
// fails the same way that repeats counts towards giving the finish up as the finish's own failure does.
TEST_F(KeptAtSignIn, AFinishWhoseStartAskedAgainFailsForNowIsKeptWithItsStartAndGoesLater) {
  KeepWithItsStart();
  const std::pair<int, std::string> failures[] = {{RpcStatus::Unavailable, _goesAgain},
                                                  {RpcStatus::DeadlineExceeded, ""},
                                                  {ToInt(ApiStatusCode::ApiAlreadyProcessing), ""},
                                                  {RpcStatus::Internal, ""}};
  for (const auto& [status, told] : failures) {
    SCOPED_TRACE(status);
    const Task<> sent = SignIn();
    Fail(ToInt(ApiStatusCode::LiveAlreadyEnded));
    ASSERT_EQ(_wire->Paths.Last(), "ILiveService/StartSoloLiveAsync");
    Fail(status);
    EXPECT_EQ(Dialogue(), told);
    if (!told.empty()) Press(0);
    EXPECT_TRUE(sent.IsSucceeded());
    ASSERT_TRUE(KeptFinish::IsUnanswered("A"));
    EXPECT_EQ(KeptFinishSaveData::Load()->Waiting.GetValueOrDefault("A")->StartToken, "start-token");
  }
  const Task<> sent = SignIn();
  Fail(ToInt(ApiStatusCode::LiveAlreadyEnded));
  ASSERT_NO_FATAL_FAILURE(AnswerTheStartAskedAgain(8));
  AnswerResults(120);
  EXPECT_TRUE(sent.IsSucceeded());
  EXPECT_FALSE(KeptFinish::IsUnanswered("A"));

  // Failing in the same way that repeats at the sign-ins in a row, the start's failure gives the finish up at the
  // last, with its cost.
  KeepWithItsStart();
  for (int signIn = 1; signIn <= KeptFinish::SignInsBeforeGivingUp; ++signIn) {
    SCOPED_TRACE(signIn);
    const Task<> again = SignIn();
    Fail(ToInt(ApiStatusCode::LiveAlreadyEnded));
    Fail(RpcStatus::Internal);
    const bool isLast = signIn == KeptFinish::SignInsBeforeGivingUp;
    EXPECT_EQ(Dialogue(), signIn == 1 ? _goesAgain : isLast ? _failingAlike : "");
    if (signIn == 1 || isLast) Press(0);
    EXPECT_TRUE(again.IsSucceeded());
  }
  EXPECT_FALSE(KeptFinishSaveData::IsExist());
}

// Each kind of live whose own results ask its start again does so for its finish kept on the device: sent again at a
// sign-in and refused as of no live open, the finish asks its kind's start again with the start's token as answered
// before. That ask failing for now, or answered with what cannot be read, keeps the finish with its start, told once
// that it goes again; at the next sign-in the start's answer, read as that kind answers it, gives the server's index,
// and the finish goes once more with it. A graded chart's start answering the run's id before gives no index: the
// finish is refused as before.
TEST_F(KeptAtSignIn, EachKindsFinishRefusedAsOfNoLiveOpenAsksItsOwnStartAgainAndIsKeptWhileThatFails) {
  const auto finishRequest = New<LiveFinishRequest>();
  finishRequest->PlayIdx = 7;
  const auto gradeStart = New<GradeStartRequest>();
  gradeStart->PlayId = 6;
  gradeStart->GradeId = 2;
  const auto towerStart = New<TowerStartRequest>();
  towerStart->TowerId = 4;
  const auto finishIndex = [](const Bytes& body) {
    return MessagePack::Deserialize<Ref<LiveFinishRequest>>(body)->PlayIdx;
  };
  struct Kind {
    const char* name;
    PackedCall start;
    PackedCall finish;
    Bytes startAnswer;
    std::function<std::int64_t(const Bytes&)> indexOf;
    bool isCounted = true;
  };
  const Kind kinds[] = {
      {"championship", ApiClient::Create<IChampionshipService>().StartAsync.Packed(3),
       ApiClient::Create<IChampionshipService>().FinishAsync.Packed(finishRequest),
       MessagePack::Serialize(std::pair<std::int64_t, Ref<SyncServerInfo>>(8, nullptr)), finishIndex},
      {"tower", ApiClient::Create<ITowerService>().StartAsync.Packed(towerStart),
       ApiClient::Create<ITowerService>().FinishAsync.Packed(finishRequest), MessagePack::Serialize(std::int64_t{8}),
       finishIndex},
      {"quest", ApiClient::Create<IQuestService>().StartAsync.Packed(5, true),
       ApiClient::Create<IQuestService>().FinishAsync.Packed(finishRequest, 11, 3),
       MessagePack::Serialize(std::int64_t{8}),
       [](const Bytes& body) {
         const auto [request, chartId, deckId] = MessagePack::DeserializePack<Ref<LiveFinishRequest>, int, int>(body);
         EXPECT_EQ(chartId, 11);
         EXPECT_EQ(deckId, 3);
         return request->PlayIdx;
       }},
      {"grade", ApiClient::Create<IGradeService>().StartAsync.Packed(gradeStart),
       ApiClient::Create<IGradeService>().FinishAsync.Packed(finishRequest), MessagePack::Serialize(std::int64_t{8}),
       finishIndex},
      {"grade, the run's id before", ApiClient::Create<IGradeService>().StartAsync.Packed(gradeStart),
       ApiClient::Create<IGradeService>().FinishAsync.Packed(finishRequest), MessagePack::Serialize(std::int64_t{6}),
       finishIndex, false},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    KeptFinish::KeepFromEnd(kind.finish, "はじまりの歌", "コアx5", "",
                            KeptFinish::StartAgain{kind.start, "start-token"});
    const std::string token = KeptFinishSaveData::Load()->Waiting.GetValueOrDefault("A")->Token;
    const auto asksTheStart = [&] {
      Fail(ToInt(ApiStatusCode::LiveAlreadyEnded));
      ASSERT_EQ(_wire->Paths.Last(), kind.start.MethodPath);
      EXPECT_EQ(_wire->Bodies.Last(), kind.start.Body);
      EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], "start-token");
      EXPECT_EQ(_wire->Sent.Last().GetValueOrDefault(HeaderKeys::AnsweredBefore), "1");
    };
    const Task<> failing = SignIn();
    asksTheStart();
    Fail(RpcStatus::Unavailable);
    EXPECT_EQ(Dialogue(), _goesAgain);
    Press(0);
    EXPECT_TRUE(failing.IsSucceeded());
    ASSERT_TRUE(KeptFinish::IsUnanswered("A"));
    // An answer that cannot be read as that kind's start answers, as one spoilt on its way, is no refusal either.
    const Task<> unread = SignIn();
    asksTheStart();
    AnswerWith(MessagePack::Serialize(std::string("spoilt")));
    EXPECT_EQ(Dialogue(), "");
    EXPECT_TRUE(unread.IsSucceeded());
    ASSERT_TRUE(KeptFinish::IsUnanswered("A"));

    const Task<> sent = SignIn();
    EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
    asksTheStart();
    AnswerWith(kind.startAnswer);
    if (kind.isCounted) {
      ASSERT_EQ(_wire->Paths.Last(), kind.finish.MethodPath);
      EXPECT_EQ(kind.indexOf(_wire->Bodies.Last()), 8);
      EXPECT_NE(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
      AnswerWith(NilBody());
      EXPECT_EQ(Dialogue(), "");
    } else {
      EXPECT_EQ(_wire->Paths.Last(), kind.start.MethodPath);
      EXPECT_EQ(Dialogue(), _refused);
      Press(0);
    }
    EXPECT_TRUE(sent.IsSucceeded());
    EXPECT_FALSE(KeptFinish::IsUnanswered("A"));
    if (CountedLivesSaveData::IsExist()) CountedLivesSaveData::Delete();
  }
}

// A disk that refuses the finish made again with the server's index, its start asked again: the finish never goes
// with its new token, stays kept with its start, and the player is told that it could not be kept on the device; at a
// sign-in that goes on, before a start as the question of a finish unsent with its retry. Once the disk takes writes,
// the start is asked again and the finish goes with the server's index, counted once.
TEST_F(KeptAtSignIn, AFinishMadeAgainThatTheDiskRefusesStaysKeptWithItsStartAndIsTold) {
  const std::string inTheWay = Folders::Root() + "/preferences.partial";
  const Disposable mended([&inTheWay] { std::filesystem::remove(inTheWay); });
  KeepWithItsStart();
  const std::string token = KeptFinishSaveData::Load()->Waiting.GetValueOrDefault("A")->Token;
  // The disk fails, or not, as the start's answer comes.
  const auto asksTheStart = [this, &token, &inTheWay](bool isDiskFailing) {
    EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
    Fail(ToInt(ApiStatusCode::LiveAlreadyEnded));
    ASSERT_EQ(_wire->Paths.Last(), "ILiveService/StartSoloLiveAsync");
    if (isDiskFailing) std::filesystem::create_directory(inTheWay);
    const auto answer = New<LiveStartResponse>();
    answer->PlayIdx = 8;
    AnswerWith(MessagePack::Serialize(answer));
  };
  const auto isKeptWithItsStart = [&token] {
    Preferences::Unload();
    const auto kept = KeptFinishSaveData::Load()->Waiting.GetValueOrDefault("A");
    return kept && !kept->IsRefused && kept->Token == token && kept->StartToken == "start-token";
  };

  const Task<> signIn = SignIn();
  asksTheStart(true);
  EXPECT_EQ(_wire->Sent.Count(), 2);
  EXPECT_EQ(Dialogue(),
            "確認|「はじまりの歌」の結果を端末に保存できなかったため、サーバーに送れませんでした。\n"
            "端末の空き容量を確保してください。次のサインインの後や、次のライブを始める前に\nもう一度送ります。|OK");
  Press(0);
  EXPECT_TRUE(signIn.IsSucceeded());
  std::filesystem::remove(inTheWay);
  RunSeconds(1);
  EXPECT_TRUE(isKeptWithItsStart());

  const Task<> start = Start();
  asksTheStart(true);
  EXPECT_EQ(
      Dialogue(),
      "確認|「はじまりの歌」の結果を端末に保存できなかったため、まだサーバーに送れていません。\n"
      "端末の空き容量を確保してからリトライしてください。\nあきらめてライブを始めると、その結果は反映されません。|"
      "あきらめる|リトライ");
  std::filesystem::remove(inTheWay);
  Press(1);
  asksTheStart(false);
  EXPECT_EQ(MessagePack::Deserialize<Ref<LiveFinishRequest>>(_wire->Bodies.Last())->PlayIdx, 8);
  EXPECT_NE(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
  AnswerResults(120);
  EXPECT_FALSE(KeptFinish::IsUnanswered("A"));
  EXPECT_EQ(Dialogue(), "ライブの結果|「はじまりの歌」の結果がサーバーに届き、反映されました。|プレイヤーEXP|+120|OK");
  Press(0);
  EXPECT_EQ(_wire->Paths.Last(), "ILiveService/StartSoloLiveAsync");
  Answer(New<ResponseBase>());
  EXPECT_TRUE(start.IsSucceeded());
  // The finish under its first token and its start asked again, at the sign-in, the start and its retry; the finish
  // made again once, and the live's own start.
  EXPECT_EQ(_wire->Sent.Count(), 8);
}

// A start asked again that meets the way to the title (a server under maintenance) never had its answer: the sign-in
// ends there, and the finish stays kept with its start for the next one, where it was given up and told refused.
TEST_F(KeptAtSignIn, AFinishWhoseStartAskedAgainMeetsTheWayToTheTitleStaysKeptWithItsStart) {
  KeepWithItsStart();
  const Task<> sent = SignIn();
  Fail(ToInt(ApiStatusCode::LiveAlreadyEnded));
  ASSERT_EQ(_wire->Paths.Last(), "ILiveService/StartSoloLiveAsync");
  Fail(ToInt(ApiStatusCode::Maintenance));
  EXPECT_EQ(Dialogue(), "確認|タイトルに戻る");
  Press(0);
  RunSeconds(1);
  EXPECT_EQ(Dialogue(), "");
  EXPECT_FALSE(sent.IsSucceeded());
  ASSERT_TRUE(KeptFinish::IsUnanswered("A"));
  EXPECT_EQ(KeptFinishSaveData::Load()->Waiting.GetValueOrDefault("A")->StartToken, "start-token");

  const Task<> again = SignIn();
  Fail(ToInt(ApiStatusCode::LiveAlreadyEnded));
  ASSERT_EQ(_wire->Paths.Last(), "ILiveService/StartSoloLiveAsync");
  ASSERT_NO_FATAL_FAILURE(AnswerTheStartAskedAgain(8));
  AnswerResults(120);
  EXPECT_TRUE(again.IsSucceeded());
  EXPECT_FALSE(KeptFinish::IsUnanswered("A"));
}

// A kept start whose token the device has spoilt asks the server with that token, marked as answered before, and
// nothing else: refused (the server holds no answer under it), or not asked at all with its token emptied, the finish
// is told refused with what its start spent, and no start goes without the mark that keeps it from spending again.
TEST_F(KeptAtSignIn, AKeptStartWhoseTokenIsSpoiltIsAskedOnlyAsAnsweredBeforeAndTheFinishIsToldWithItsCost) {
  for (const std::string& spoilt : {std::string("c3BvaWx0LTE="), std::string()}) {
    SCOPED_TRACE(spoilt.size());
    _wire->Sent.Clear();
    _wire->Paths.Clear();
    KeepWithItsStart();
    const auto store = KeptFinishSaveData::Load();
    store->Waiting.GetValueOrDefault("A")->StartToken = spoilt;
    store->Save();
    const Task<> sent = SignIn();
    Fail(ToInt(ApiStatusCode::LiveAlreadyEnded));
    if (!spoilt.empty()) {
      ASSERT_EQ(_wire->Paths.Last(), "ILiveService/StartSoloLiveAsync");
      EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], spoilt);
      EXPECT_EQ(_wire->Sent.Last().GetValueOrDefault(HeaderKeys::AnsweredBefore), "1");
      Fail(ToInt(ApiStatusCode::BadRequest));
    }
    EXPECT_EQ(Dialogue(), _refused);
    Press(0);
    EXPECT_TRUE(sent.IsSucceeded());
    EXPECT_FALSE(KeptFinishSaveData::IsExist());
    EXPECT_EQ(_wire->Sent.Count(), spoilt.empty() ? 1 : 2);
  }
}

// A kept finish that reads, but with no call that can go again (no token, or a call that finishes no live), is told
// as lost with its live's title and cost, as one that cannot be read is, before it is forgotten; once, and nothing
// of it is sent.
TEST_F(KeptAtSignIn, AKeptFinishThatReadsButCannotGoAgainIsToldAsLostWithItsCost) {
  const std::string lost =
      "確認|端末に保存されていた「はじまりの歌」の結果を読み込めなかったため、\n"
      "このライブの結果は失われました。\n消費したコアx5は戻りません。|OK";
  const std::pair<const char*, std::function<void(KeptFinishRecord&)>> spoilt[] = {
      {"no token", [](KeptFinishRecord& kept) { kept.Token.clear(); }},
      {"no finish", [](KeptFinishRecord& kept) { kept.MethodPath = "ILiveService/StartSoloLiveAsync"; }},
      {"no call", [](KeptFinishRecord& kept) { kept.MethodPath.clear(); }}};
  for (const auto& [name, spoil] : spoilt) {
    SCOPED_TRACE(name);
    Keep("live 1");
    const auto store = KeptFinishSaveData::Load();
    spoil(*store->Waiting.GetValueOrDefault("A"));
    store->Save();
    const int sentBefore = _wire->Sent.Count();
    for (const std::string& told : {lost, std::string()}) {
      ExpectTells(KeptFinish::SendAgainAsync, told);
    }
    EXPECT_EQ(_wire->Sent.Count(), sentBefore);
    EXPECT_FALSE(KeptFinishSaveData::IsExist());
    EXPECT_FALSE(KeptLivesSaveData::IsExist());
  }
}

// Failing in the same way that repeats at the sign-ins in a row, it is given up at the last, told with its cost.
TEST_F(KeptAtSignIn, AFinishThatFailsTheSameWayAtSeveralSignInsIsGivenUpWithItsCost) {
  Keep("live 1");
  for (int signIn = 1; signIn <= KeptFinish::SignInsBeforeGivingUp; ++signIn) {
    SCOPED_TRACE(signIn);
    const Task<> sent = SignIn();
    Fail(RpcStatus::Internal);
    const bool isLast = signIn == KeptFinish::SignInsBeforeGivingUp;
    EXPECT_EQ(Dialogue(), signIn == 1 ? _goesAgain : isLast ? _failingAlike : "");
    if (signIn == 1 || isLast) Press(0);
    EXPECT_TRUE(sent.IsSucceeded());
    EXPECT_EQ(KeptFinish::IsUnanswered("A"), !isLast);
  }
  EXPECT_FALSE(KeptFinishSaveData::IsExist());
}

// A kept finish that meets the way to the title as it goes again, under maintenance or with its session expired, is
// told that its result is kept and goes again beside that notice at the first failing sign-in alone, as one failing
// otherwise is told once: the next sign-ins and the start of a live, whichever way they fail, say nothing more of it.
TEST_F(KeptAtSignIn, OnlyTheFirstFailingSignInSaysThatTheResultGoesAgainThoughItLeadsToTheTitle) {
  const int maintenance = ToInt(ApiStatusCode::Maintenance);
  const int expired = ToInt(ApiStatusCode::UserSessionExpired);
  const std::string kept =
      "\n\n「はじまりの歌」の結果は端末に保存されています。\n次のサインインの後や、次のライブを始める前に\n"
      "もう一度送ります。";
  const std::string underMaintenance = "確認|ただいまメンテナンス中です。";
  const std::string sessionExpired = "確認|セッションが切断されました。";
  const std::pair<int, std::string> firsts[] = {{RpcStatus::Internal, _goesAgain},
                                                {maintenance, underMaintenance + kept + "|タイトルに戻る"},
                                                {expired, sessionExpired + kept + "|タイトルに戻る"}};
  for (const auto& [first, toldFirst] : firsts) {
    SCOPED_TRACE(first);
    Keep("live 1");
    const std::tuple<bool, int, std::string> tries[] = {{true, first, toldFirst},
                                                        {true, maintenance, underMaintenance + "|タイトルに戻る"},
                                                        {true, expired, sessionExpired + "|タイトルに戻る"},
                                                        {false, maintenance, underMaintenance + "|タイトルに戻る"},
                                                        {true, RpcStatus::Internal, ""}};
    for (const auto& [isSignIn, status, dialogue] : tries) {
      SCOPED_TRACE(std::string(isSignIn ? "sign-in " : "start ") + std::to_string(status));
      const Task<> sent = isSignIn ? SignIn() : Start();
      ASSERT_EQ(_wire->Paths.Last(), "ILiveService/FinishAsync");
      Fail(status, status == maintenance ? "ただいまメンテナンス中です。" : "");
      EXPECT_EQ(Dialogue(), dialogue);
      if (!dialogue.empty()) Press(0);
      EXPECT_EQ(Dialogue(), "");
      EXPECT_TRUE(sent.IsCompleted());
      EXPECT_TRUE(KeptFinish::IsUnanswered("A"));
    }
    const Task<> sent = SignIn();
    AnswerResults(120);
    EXPECT_TRUE(sent.IsSucceeded());
    ExpectTells(KeptFinish::TellCountedAsync,
                "ライブの結果|「はじまりの歌」の結果がサーバーに届き、反映されました。|プレイヤーEXP|+120|OK");
    EXPECT_FALSE(KeptFinish::IsUnanswered("A"));
  }
}

// The first resend to meet the way to the title while the disk refuses writes: the player still hears the server's
// failure and that the result goes again, the start ends at the title as without the disk's failure, and once the disk
// takes writes the next failure says nothing more of it.
TEST_F(KeptAtSignIn, TheWayToTheTitleTellsTheResultGoesAgainOnceThoughTheDiskRefusesWrites) {
  const std::string inTheWay = Folders::Root() + "/preferences.partial";
  const Disposable mended([&inTheWay] { std::filesystem::remove(inTheWay); });
  const int maintenance = ToInt(ApiStatusCode::Maintenance);
  Keep("live 1");
  std::filesystem::create_directory(inTheWay);
  const Task<> start = Start();
  Fail(maintenance, "ただいまメンテナンス中です。");
  EXPECT_EQ(Dialogue(),
            "確認|ただいまメンテナンス中です。\n\n「はじまりの歌」の結果は端末に保存されています。\n"
            "次のサインインの後や、次のライブを始める前に\nもう一度送ります。|タイトルに戻る");
  Press(0);
  EXPECT_TRUE(start.IsCanceled());
  std::filesystem::remove(inTheWay);
  RunSeconds(1);
  const Task<> signIn = SignIn();
  Fail(maintenance, "ただいまメンテナンス中です。");
  EXPECT_EQ(Dialogue(), "確認|ただいまメンテナンス中です。|タイトルに戻る");
  Press(0);
  EXPECT_TRUE(signIn.IsCompleted());
  EXPECT_TRUE(KeptFinish::IsUnanswered("A"));
}

// The note of what a live counted later brought, spoilt or emptied before the player is told: the player still hears
// that a live's result went through, once, though its details are lost.
TEST_F(KeptAtSignIn, ALiveCountedWhoseNoteIsSpoiltIsStillTold) {
  const std::string told =
      "確認|端末に保存されていたライブの結果のお知らせを読み込めませんでした。\nそのライブの結果はサーバーに届き、"
      "反映されています。|OK";
  for (const char* spoilt : {"", "AAAA"}) {
    SCOPED_TRACE(spoilt);
    Keep("live 1");
    const Task<> sent = SignIn();
    AnswerResults(120);
    EXPECT_TRUE(sent.IsSucceeded());
    ASSERT_TRUE(CountedLivesSaveData::IsExist());
    Preferences::SetString(CountedLivesSaveData::SaveDataKey(), spoilt);
    for (const std::string& dialogue : {told, std::string()}) {
      ExpectTells(KeptFinish::TellCountedAsync, dialogue);
    }
    EXPECT_FALSE(CountedLivesSaveData::IsExist());
  }
}

// A live's start sends the kept finish first, as the start would close the play that it waits for: still failing,
// the player tries again or gives it up, told then with its cost, and only then does the start go.
TEST_F(KeptAtSignIn, ALivesStartSendsTheKeptFinishFirstAndAsksWhileItFails) {
  const std::string asked =
      "確認|「はじまりの歌」の結果をまだサーバーに送れていません。\nあきらめてライブを始めると、その結果は反映されま"
      "せん。|あきらめる|リトライ";
  std::string token = Keep("live 1");
  Task<> start = Start();
  EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
  Fail(RpcStatus::Internal);
  EXPECT_EQ(Dialogue(), asked);
  Press(1);
  EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
  AnswerResults(0);
  EXPECT_EQ(Dialogue(), "ライブの結果|「はじまりの歌」の結果がサーバーに届き、反映されました。|OK");
  EXPECT_FALSE(start.IsCompleted());
  Press(0);
  EXPECT_NE(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
  Answer(New<ResponseBase>());
  EXPECT_TRUE(start.IsSucceeded());
  EXPECT_FALSE(KeptFinish::IsUnanswered("A"));

  token = Keep("live 2");
  start = Start();
  EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
  Fail(RpcStatus::Unavailable);
  EXPECT_EQ(Dialogue(), asked);
  Press(0);
  EXPECT_EQ(Dialogue(), _givenUp);
  Press(0);
  EXPECT_FALSE(KeptFinish::IsUnanswered("A"));
  EXPECT_NE(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
  Answer(New<ResponseBase>());
  EXPECT_TRUE(start.IsSucceeded());

  // Nothing kept: the start goes at once.
  const int sent = _wire->Sent.Count();
  start = Start();
  EXPECT_EQ(_wire->Sent.Count(), sent + 1);
  Answer(New<ResponseBase>());
  EXPECT_TRUE(start.IsSucceeded());
}

// A finish given up, by the player before a start or after the sign-ins at which it failed alike, or refused for good,
// goes no more from the moment that the player is told so, each in its own words: a game killed while the notice shows
// tells it again after the next sign-in, once, and never sends the finish again.
TEST_F(KeptAtSignIn, AFinishGivenUpStaysGivenUpThoughTheGameIsKilledWhileItIsTold) {
  struct Case {
    const char* name;
    /// From a finish kept, brings its notice up: what is under way until the notice is closed.
    std::function<Task<>()> giveUp;
    std::string told;
  };
  const Case cases[] = {
      {"given up before a start",
       [this] {
         Task<> start = Start();
         Fail(RpcStatus::Internal);
         Press(0);
         return start;
       },
       _givenUp},
      {"failing alike at the third sign-in",
       [this] {
         for (int signIn = 1; signIn < KeptFinish::SignInsBeforeGivingUp; ++signIn) {
           const Task<> sent = SignIn();
           Fail(RpcStatus::Internal);
           if (signIn == 1) Press(0);
         }
         Task<> sent = SignIn();
         Fail(RpcStatus::Internal);
         return sent;
       },
       _failingAlike},
      {"refused at the sign-in",
       [this] {
         Task<> sent = SignIn();
         Fail(ToInt(ApiStatusCode::LiveAlreadyEnded));
         return sent;
       },
       _refused},
  };
  for (const auto& [name, giveUp, told] : cases) {
    SCOPED_TRACE(name);
    Keep(name);
    const Task<> underWay = giveUp();
    EXPECT_EQ(Dialogue(), told);
    const auto killed = Disk();
    Press(0);
    // A start given its way answered.
    if (_wire->Paths.Last() == "ILiveService/StartSoloLiveAsync") Answer(New<ResponseBase>());
    EXPECT_TRUE(underWay.IsSucceeded());

    PutBack(killed);
    const int sent = _wire->Sent.Count();
    const Task<> relaunched = SignIn();
    EXPECT_EQ(_wire->Sent.Count(), sent);
    EXPECT_EQ(Dialogue(), told);
    if (!Dialogue().empty()) Press(0);
    EXPECT_TRUE(relaunched.IsSucceeded());
    EXPECT_FALSE(KeptFinish::IsUnanswered("A"));
    ExpectTells(KeptFinish::SendAgainAsync, "");
    EXPECT_EQ(_wire->Sent.Count(), sent);
    EXPECT_FALSE(KeptFinishSaveData::IsExist());
  }
}

// A finish kept at the end of its live's song, before anything is sent: the results' call of it goes with the token it
// was kept with, and so does the call sent again after the next sign-in when the game ended before the results; a
// refusal for good tells what the live cost, as the live's end described it.
TEST_F(StartedApp, AFinishKeptAtItsLivesEndGoesWithTheTokenItWasKeptWith) {
  ApiClient::SetMainChannel(RpcChannel::Create("localhost:1", ""), _filters);
  const Disposable closed([] { ApiClient::SetMainChannel(nullptr, {}); });
  LoginSaveData::Instance()->UpdatePlayerId("A");
  const ILiveService lives{{_invoker}};
  const auto request = New<LiveFinishRequest>();
  request->PlayIdx = 7;
  const PackedCall finish = lives.FinishAsync.Packed(request);
  const auto keptToken = [] { return KeptFinishSaveData::Load()->Waiting.GetValueOrDefault("A")->Token; };
  // The kept finish goes with the token that it was kept with, and once answered nothing of it is kept.
  const auto expectAnsweredWith = [&](const std::string& token, const Task<>& sending) {
    RunFrames(2);
    EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
    Answer(New<ResponseBase>());
    EXPECT_TRUE(sending.IsSucceeded());
    EXPECT_FALSE(KeptFinish::IsUnanswered("A"));
  };

  // Answered at the results.
  KeptFinish::KeepFromEnd(finish, "はじまりの歌", "コアx5");
  EXPECT_TRUE(KeptFinish::IsUnanswered("A"));
  EXPECT_EQ(_wire->Sent.Count(), 0);
  std::string token = keptToken();
  Task<> call = _invoker->InvokeAsync("FinishAsync", OperationMark::UseRequestToken, finish.Body);
  expectAnsweredWith(token, call);

  // The game ended before the results: it goes after the next sign-in, with the same token.
  KeptFinish::KeepFromEnd(finish, "はじまりの歌", "コアx5");
  token = keptToken();
  expectAnsweredWith(token, KeptFinish::SendAgainAsync());

  // Refused for good at the results, which describe nothing of their own here.
  KeptFinish::KeepFromEnd(finish, "はじまりの歌", "コアx5");
  call = _invoker->InvokeAsync("FinishAsync", OperationMark::UseRequestToken, finish.Body);
  RunFrames(2);
  Fail(ToInt(ApiStatusCode::LiveAlreadyEnded));
  EXPECT_TRUE(Contains(Dialogue(), "「はじまりの歌」の結果は受け付けられませんでした。\n消費したコアx5は戻りません。"));
  Press(0);
  EXPECT_TRUE(call.FailureAs<RpcException>());
  EXPECT_FALSE(KeptFinishSaveData::IsExist());

  // Only a live's finish is kept so.
  EXPECT_THROW(KeptFinish::KeepFromEnd(lives.StartSoloLiveAsync.Packed(nullptr), "はじまりの歌", ""), ArgumentError);
}

// A live that plays on after its finish failed, as a DJ simulator run does after a refusal for now, makes its kept
// finish again as it now stands, under the token that it was kept with (the server answers that token from its record
// if it took the first) and with the start kept beside it; that finish goes with the token, and once answered nothing
// of it is kept. None is made again for a player who keeps none, nor one that goes no more.
TEST_F(StartedApp, AFinishMadeAgainAsItsLivePlaysOnKeepsItsTokenAndItsStart) {
  LoginSaveData::Instance()->UpdatePlayerId("A");
  const ILiveService lives{{_invoker}};
  const auto finishOf = [&](Array<int> songs) {
    const auto request = New<DJSimulatorFinishRequest>();
    request->PlayIdx = 7;
    request->MusicIds = std::move(songs);
    return lives.FinishDJSimulatorAsync.Packed(request);
  };
  const auto kept = [] {
    SaveDataBase::Flush();
    Preferences::Unload();
    return KeptFinishSaveData::Load()->Waiting.GetValueOrDefault("A");
  };
  EXPECT_FALSE(KeptFinish::Remake(finishOf({2, 3})));
  EXPECT_FALSE(KeptFinishSaveData::IsExist());

  KeptFinish::KeepFromEnd(finishOf({2, 3}), "MIXHOUR", "", "",
                          KeptFinish::StartAgain{lives.StartDJSimulatorAsync.Packed(1, 3, 1), "c3RhcnQ="});
  const std::string token = kept()->Token;
  Task<> call = _invoker->InvokeAsync("FinishDJSimulatorAsync", OperationMark::UseRequestToken, finishOf({2, 3}).Body);
  RunFrames(2);
  Fail(ToInt(ApiStatusCode::TemporaryUnavailable), "ただいま混み合っています");
  EXPECT_TRUE(Contains(Dialogue(), "「MIXHOUR」の結果は端末に保存されています。"));
  Press(0);
  EXPECT_TRUE(call.FailureAs<RpcException>());

  EXPECT_TRUE(KeptFinish::Remake(finishOf({2, 3, 6})));
  EXPECT_TRUE(KeptFinish::Remake(finishOf({2, 3, 6, 2})));
  const auto remade = kept();
  EXPECT_EQ(remade->Arguments, finishOf({2, 3, 6, 2}).Body);
  EXPECT_EQ(remade->Token, token);
  EXPECT_EQ(remade->StartToken, "c3RhcnQ=");
  EXPECT_EQ(remade->Title, "MIXHOUR");
  call = _invoker->InvokeAsync("FinishDJSimulatorAsync", OperationMark::UseRequestToken, finishOf({2, 3, 6, 2}).Body);
  RunFrames(2);
  EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
  Answer(New<ResponseBase>());
  EXPECT_TRUE(call.IsSucceeded());
  EXPECT_FALSE(KeptFinishSaveData::IsExist());

  // Refused for good, it stays as it was refused, to be told so.
  KeptFinish::KeepFromEnd(finishOf({2, 3}), "MIXHOUR", "");
  KeptFinish::Refused("ILiveService/FinishDJSimulatorAsync", RpcException(ToInt(ApiStatusCode::LiveAlreadyEnded), ""),
                      false);
  EXPECT_FALSE(KeptFinish::Remake(finishOf({2, 3, 6})));
  EXPECT_EQ(kept()->Arguments, finishOf({2, 3}).Body);
}

/// Writes every record as save data does, but fails on the one of the type named, as a full disk would there.
class FailingOn final : public ISerializer {
 public:
  explicit FailingOn(const RecordInfo& failing) : _failing(failing) {}
  Bytes Write(const Schema& type, const void* value) const override {
    if (type.Record && &type.Record() == &_failing) throw IoError("The disk is full.");
    return _json.Write(type, value);
  }
  void Read(const Schema& type, void* value, const Bytes& bytes) const override { _json.Read(type, value, bytes); }

 private:
  const RecordInfo& _failing;
  JsonUtilitySerializer _json;
};

// The frame in which the song ends waits for no disk: the finish kept then is read back at once and written by the
// store's own thread, its two records in one write, and its call waits for that write, the player told while the disk
// refuses it. A failure as the second record is written leaves the disk as a kill there would: with neither.
TEST_F(StartedApp, AFinishKeptAtItsSongsEndIsWrittenInOneWriteThatItsCallWaitsFor) {
  LoginSaveData::Instance()->UpdatePlayerId("A");
  const ILiveService lives{{_invoker}};
  const auto request = New<LiveFinishRequest>();
  request->PlayIdx = 7;
  const PackedCall finish = lives.FinishAsync.Packed(request);
  const std::string inTheWay = Folders::Root() + "/preferences.partial";

  std::filesystem::create_directory(inTheWay);
  KeptFinish::KeepFromEnd(finish, "はじまりの歌", "コアx5");
  EXPECT_TRUE(KeptFinish::IsUnanswered("A"));
  const std::string token = KeptFinishSaveData::Load()->Waiting.GetValueOrDefault("A")->Token;
  Task<> call = _invoker->InvokeAsync("FinishAsync", OperationMark::UseRequestToken, finish.Body);
  RunFrames(2);
  EXPECT_EQ(_wire->Sent.Count(), 0);
  // The disk refusing it is put to the player, and the finish goes once it is written, at a retry.
  const std::string refused =
      "エラー|ライブの結果を端末に保存できませんでした。\n端末の空き容量を確保してからリトライしてください。|タイトルに戻る|"
      "リトライ";
  EXPECT_EQ(Dialogue(), refused);
  Press(1);
  EXPECT_EQ(Dialogue(), refused);
  EXPECT_EQ(_wire->Sent.Count(), 0);

  std::filesystem::remove(inTheWay);
  Press(1);
  RunFrames(2);
  EXPECT_EQ(Dialogue(), "");
  ASSERT_EQ(_wire->Sent.Count(), 1);
  EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], token);
  Preferences::Unload();
  EXPECT_TRUE(KeptFinish::IsUnanswered("A"));
  EXPECT_TRUE(KeptLivesSaveData::IsExist());
  Answer(New<ResponseBase>());
  EXPECT_TRUE(call.IsSucceeded());
  EXPECT_FALSE(KeptFinishSaveData::IsExist());
  EXPECT_FALSE(KeptLivesSaveData::IsExist());

  SaveDataManager::Serializer = New<FailingOn>(KeptFinishSaveData::Describe());
  EXPECT_THROW(KeptFinish::KeepFromEnd(finish, "はじまりの歌", "コアx5"), SaveDataSerializeException);
  SaveDataManager::SetSerializer<JsonUtilitySerializer>();
  Preferences::Unload();
  EXPECT_FALSE(KeptLivesSaveData::IsExist());
  EXPECT_FALSE(KeptFinishSaveData::IsExist());
}

TEST_F(StartedApp, ACallMayCarryTheTokenThatItsCallerGives) {
  const auto invoker =
      _invoker->With([](CallOptions& options) { options.Headers.Set(HeaderKeys::RequestToken, "b25jZQ=="); });
  const Task<> given = invoker->InvokeAsync("CreateUserAndLoginAsync", OperationMark::UseRequestToken, {});
  RunFrames(2);
  EXPECT_EQ(_wire->Sent.Last()[HeaderKeys::RequestToken], "b25jZQ==");
  Answer(New<ResponseBase>());
  EXPECT_TRUE(given.IsSucceeded());
  // Only where the operation is marked for it.
  const Task<> plain = invoker->InvokeAsync("GetFullUserInfoAsync", OperationMark::None, {});
  RunFrames(2);
  EXPECT_FALSE(_wire->Sent.Last().ContainsKey(HeaderKeys::RequestToken));
  Answer(New<ResponseBase>());
  EXPECT_TRUE(plain.IsSucceeded());
}

TEST_F(StartedApp, ARevisionNamedSoThatItCannotBeTheFilesFolderIsADamagedAnswer) {
  struct Case {
    uint32_t Revision;
    std::string Hash;
    bool IsRead;
  };
  std::string huge;
  for (int i = 0; i < 6000; ++i) huge += "響";
  const Case cases[] = {{12, "r12", true},       {12, "a1-b_2.c~3", true}, {0, huge, true},
                        {12, huge, false},       {12, "", false},          {12, "../../tmp/escaped", false},
                        {12, "r12/../x", false}, {12, "..", false},        {12, std::string(129, 'a'), false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Hash.substr(0, 20));
    const Task<> call = Call();
    const auto base = New<ResponseBase>();
    base->Revision = each.Revision;
    base->Hash = each.Hash;
    Answer(base);
    RunSeconds(0.4f);
    if (each.IsRead) {
      EXPECT_TRUE(call.IsSucceeded());
      EXPECT_EQ(Dialogue(), "");
      continue;
    }
    // Said as of any answer that cannot be read; the flow that made the call ends, and its screen stays.
    EXPECT_EQ(Dialogue(), "確認|サーバーエラーが発生しました。|OK");
    Press(0);
    ASSERT_TRUE(call.FailureAs<RpcException>());
    EXPECT_EQ(call.FailureAs<RpcException>()->StatusCode(), RpcStatus::DataLoss);
  }
}

TEST_F(StartedApp, EachStatusHasItsDialogueAndReachesTheCaller) {
  struct Case {
    int Status;
    const char* Detail;
    const char* Dialogue;
    bool ReturnsToTitle;
  };
  const Case cases[] = {
      {102, "", "確認|サーバーエラーが発生しました。|OK", false},
      {104, " ", "確認|混雑回避のため間隔をおいています。しばらくお待ちください。|OK", false},
      {108, "休止中", "確認|休止中|OK", false},
      {109, "file:///etc/passwd", "確認|続けるにはアプリアップデートが必要です。|キャンセル|アップデート", false},
      {13, "", "確認|サーバーエラーが発生しました。|タイトルに戻る", true},
      {101, "", "確認|データエラーが発生しました。|タイトルに戻る", true},
      {103, "", "確認|データエラーが発生しました。|タイトルに戻る", true},
      {105, "更新があります", "確認|更新があります|タイトルに戻る", true},
      {106, "点検中", "確認|点検中|タイトルに戻る", true},
      {107, "https://store.example", "確認|アプリアップデートが必要です。|アップデート", true},
      {112, "", "確認|データエラーが発生しました。|タイトルに戻る", true},
      {113, "", "確認|セッションが切断されました。|タイトルに戻る", true}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Status);
    const CancellationToken returned = UntilReturnToTitle();
    const Task<> call = Call();
    Fail(each.Status, each.Detail);
    EXPECT_EQ(Dialogue(), each.Dialogue);
    if (*each.Dialogue) Press(each.Status == 109 ? 1 : 0);
    EXPECT_EQ(returned.IsCancellationRequested(), each.ReturnsToTitle);
    // On the way to the title the caller's flow ends with its screen; any other caller meets the refusal.
    if (each.ReturnsToTitle) {
      EXPECT_TRUE(call.IsCanceled());
      RunSeconds(1);
      continue;
    }
    ASSERT_TRUE(call.FailureAs<RpcException>());
    EXPECT_EQ(call.FailureAs<RpcException>()->StatusCode(), each.Status);
    EXPECT_TRUE(call.FailureAs<RpcException>()->IsExplained());
  }
  EXPECT_EQ(Outbox::Read("open").Count(), 1);
}

TEST_F(StartedApp, ARefusalThatTheCallerHandlesPassesWithoutAWordAndAnyOtherIsExplainedOnce) {
  struct Case {
    int Status;
    const char* Detail;
    const char* Pipeline;
  };
  // A server out of reach that the caller handles is offered no retry.
  const Case cases[] = {{201, "", ""},
                        {RpcStatus::Unavailable, "", ""},
                        {202, "", "確認|入力された文字の長さが正しくありません。|OK"},
                        {104, " ", "確認|混雑回避のため間隔をおいています。しばらくお待ちください。|OK"},
                        {103, "", "確認|データエラーが発生しました。|タイトルに戻る"}};
  _invoker = _invoker->Handling({201, RpcStatus::Unavailable}).Cast<UnaryInvoker>();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Status);
    const Task<> call = Call();
    Fail(each.Status, each.Detail);
    EXPECT_EQ(Dialogue(), each.Pipeline);
    if (*each.Pipeline) Press(0);
    EXPECT_FALSE(InputBlockController::IsBlocking());
    if (call.IsCanceled()) {
      // Taken to the title, the caller goes no further than its screen does.
      EXPECT_EQ(each.Status, 103);
      continue;
    }
    ASSERT_TRUE(call.FailureAs<RpcException>());
    EXPECT_EQ(call.FailureAs<RpcException>()->IsExplained(), *each.Pipeline != 0);
    // What the player has been told is not logged again.
    EXPECT_EQ(Failures::IsExplained(call.Failure()), *each.Pipeline != 0);
  }
}

TEST_F(StartedApp, ABlockTakenWhileThePipelineAsksWaitsForTheAnswer) {
  // A scene change or a screen's animation may begin while the player reads a dialogue of the pipeline. The calls
  // behind that dialogue wait for its answer, so a block that covered it would never be given back.
  const auto blocker = Scene::FindComponent<DefaultInputBlocker>()->GetComponentInChildren<Image>();
  struct Case {
    const char* Name;
    std::function<void()> Refuse;
    int Button;
  };
  const Case cases[] = {{"a refusal", [this] { Fail(104, " "); }, 0},
                        {"a lost connection", [this] { Fail(RpcStatus::Unavailable); }, 1},
                        {"an unreadable base",
                         [this] {
                           _wire->Pending.TrySetResult(ResponseContext{{{HeaderKeys::Base, "garbage"}}, {}});
                           RunSeconds(0.4f);
                         },
                         0}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    const Task<> call = Call();
    each.Refuse();
    ASSERT_NE(Dialogue(), "");
    auto change = InputBlockController::BlockWhileHeld();
    RunFrames(2);
    EXPECT_FALSE(blocker->RaycastTarget());
    EXPECT_FALSE(InputBlockController::IsBlocking());
    Press(each.Button);
    if (!call.IsCompleted()) Answer(New<ResponseBase>());
    EXPECT_TRUE(call.IsCompleted());
    EXPECT_EQ(Dialogue(), "");
    // Answered, the dialogue leaves the screen blocked by whoever still holds a block.
    EXPECT_TRUE(InputBlockController::IsBlocking());
    EXPECT_TRUE(blocker->RaycastTarget());
    change.Dispose();
    EXPECT_FALSE(InputBlockController::IsBlocking());
  }
}

TEST_F(StartedApp, ADownloadNeedsRoomAndFilesThatTheServerLists) {
  const auto tooMuch = Array<DownloadFile>::Repeat({"huge", 2'000'000'000}, 100'000);
  const Task<> refused = DownloadModule::DownloadAsync(tooMuch, 8, true);
  RunSeconds(0.4f);
  Press(1);
  EXPECT_TRUE(Contains(Dialogue(), "空き容量が不足しています"));
  PopupRoot::DestroyAllPopups();
  RunFrames(2);
  EXPECT_TRUE(refused.IsCanceled());

  const Map<std::string, std::pair<int, int>> list = {{RevisionManager::FileName, {1, 0}}};
  WebServer server;
  const Bytes enciphered = CryptoManager(_key).Encrypt(MessagePack::Serialize(list));
  server.Serve(RevisionManager::StoredName(RevisionManager::FileName),
               WebServer::Message{.Body = std::string(AsText(enciphered))});
  const Disposable forget([] { RevisionManager::Instance = nullptr; });
  New<RevisionManager>()->ResourceUrl = server.Url();
  Await(RevisionManager::Instance->UpdateServerRevisionAsync(1));
  EXPECT_THROW(Await(DownloadModule::DownloadAsync({{"unlisted", 10}}, 8, true)), IoError);
  EXPECT_FALSE(Scene::FindComponent<DownloadModule>());
  EXPECT_FALSE(InputBlockController::IsBlocking());
}

TEST_F(StartedApp, TheErrorLogKeepsTheNewestTen) {
  for (int number = 1; number <= 11; ++number) {
    ErrorLogSaveData::Load()->SaveErrorLog(ErrorLog::Create(std::to_string(number), ""));
  }
  Log::SetErrorHook(&ErrorLogGenerator::LogCallback);
  Log::Warning("not kept");
  Task<>::Failed(std::make_exception_ptr(IoError("forgotten"))).Forget();
  RunFrames();
  const auto logs = ErrorLogSaveData::Load()->Logs();
  ASSERT_EQ(logs.Count(), 10);
  EXPECT_EQ(logs.First().Log, "3");
  EXPECT_TRUE(Contains(logs.Last().Log, "forgotten"));
  EXPECT_FALSE(logs.Last().Trace.empty());

  Preferences::SetString(ErrorLogSaveData::SaveDataKey(), "damaged");
  Log::Error("cannot be saved");
  const int errorCount = Log::ErrorCount();
  RunFrames(5);
  EXPECT_EQ(Log::ErrorCount(), errorCount);
}

TEST_F(StartedApp, ForgettingAnAccountSparesOnlyTheLogin) {
  Option::Current()->NoteSpeed = 9;
  Option::Current()->Save();
  LoginSaveData::Instance()->UpdatePlayerId("kept");
  LoginSaveData::Instance()->Save();

  SaveDataBase::DeleteAllExcept(LoginSaveData::SaveDataKey());
  EXPECT_EQ(Option::Current()->NoteSpeed, Option::DefaultNoteSpeed);
  EXPECT_EQ(LoginSaveData::Load()->PlayerId(), "kept");
}

TEST_F(StartedApp, DownloadsCanBeSetAsideAndBroughtBack) {
  const std::string file = Folders::PersistentData() + "/Master/table";
  WriteFileAtomically(file, ToBytes("rows"));
  LoginSaveData::Instance()->SaveResources();
  EXPECT_FALSE(FileExists(file));
  LoginSaveData::Instance()->RestoreResources();
  EXPECT_TRUE(FileExists(file));
}

Task<> ShowLoadingWhileAsync(Task<> wait) {
  const auto loading = InSceneLoading::ShowWithUsing();
  co_await wait;
}

Task<> ShowLoadingAndKeepAsync() { co_await InSceneLoading::ShowAsync(); }

int OverlaysShown() { return Scene::FindComponents<InSceneLoading>().Count(); }

TEST_F(StartedApp, TheLoadingOverlayGoesWithTheScreenThatShowedItOrWithAReturnToTheTitle) {
  struct Case {
    const char* Name;
    std::function<Task<>()> Show;
  };
  const TaskCompletionSource<> never;
  const Case cases[] = {{"hidden as its wait ends with the screen", [] { return ShowLoadingWhileAsync(Delay(60)); }},
                        {"held by a wait that never ends", [&] { return ShowLoadingWhileAsync(never.GetTask()); }},
                        {"never hidden", [] { return ShowLoadingAndKeepAsync(); }}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    const auto screen = GameObject::Create("Screen");
    StartFlowOf(screen, each.Show).Forget();
    RunSeconds(0.5f);
    EXPECT_EQ(OverlaysShown(), 1);
    screen->Destroy();
    RunSeconds(0.5f);
    EXPECT_EQ(OverlaysShown(), 0);
  }

  // One that belongs to no screen goes when the player is taken to the title.
  InSceneLoading::ShowAsync().Forget();
  RunSeconds(0.5f);
  ReturnToTitle();
  RunSeconds(0.5f);
  EXPECT_EQ(OverlaysShown(), 0);
  RunSeconds(1);
}

}  // namespace
}  // namespace Game
