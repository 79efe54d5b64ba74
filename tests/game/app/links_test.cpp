/*
 * Covers the links that the game follows: commands written in texts, placeholders filled by
 * asynchronous answers, and sign-in answers brought back by a URL. The last go through static
 * state in the link manager, where parsing stores an answer and reading takes it.
 */
#include "engine/serialization/message_pack.h"
#include "game/app/extensions/replace_async.h"
#include "game/app/links/custom_href_command.h"
#include "game/app/links/deep_link_manager.h"
#include "shared/objects/sns_deep_link_data.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

TEST(Links, CommandsAreCutAtTheirFirstColon) {
  using enum CustomHrefType;
  // Later colons stay in the value, as in the external address. Prefixes match by case, so
  // "Scene:Home" falls back to Internal, yet still loses its prefix; text without a colon is its
  // own value.
  const std::tuple<const char*, CustomHrefType, const char*> cases[] = {
      {"scene:GachaTop,3", Scene, "GachaTop,3"},
      {"external:https://a.example:8", External, "https://a.example:8"},
      {"info", Internal, "info"},
      {"info:", Information, ""},
      {"Scene:Home", Internal, "Home"}};
  for (const auto& [text, type, value] : cases) {
    const auto command = CustomHrefCommand::Create(text);
    EXPECT_EQ(command.HrefType, type) << text;
    EXPECT_EQ(command.Value, value) << text;
  }
}

TEST(Links, OnlyScenesAndPopupsCanBeNamed) {
  for (const char* text : {"scene:Nowhere", "popup:Nothing", "popup:Button"}) {
    EXPECT_THROW(CustomHrefCommand::Execute(text), ArgumentError) << text;
  }
}

TEST(Links, PlaceholdersAreFilledOneAfterTheOther) {
  Array<TaskCompletionSource<std::string>> asked;
  const auto filled =
      ReplaceAsync("あ[a]/[b]!", Pattern(R"(\[.*?\])"), [&](PatternMatch) { return asked.Add({}).GetTask(); });
  ASSERT_EQ(asked.Count(), 1);
  // Completing the first source resumes the replacement at once, which asks for the second and so
  // adds to the array during this call. Completing a copy avoids depending on an element of a
  // growing array. The answer "[1]" looks like a placeholder itself but is not filled again.
  TaskCompletionSource<std::string>(asked[0]).TrySetResult("[1]");
  TaskCompletionSource<std::string>(asked[1]).TrySetResult("2");
  EXPECT_EQ(filled.Result(), "あ[1]/2!");
}

TEST(Links, ASignInAnswerIsHandedOutOnceAndMalformedLinksAreDropped) {
  const auto answer = New<SNSDeepLinkData>();
  answer->Target = TransferType::Apple;
  const std::string code = ToBase64Url(MessagePack::Serialize(answer));
  answer->Target = static_cast<TransferType>(77);
  const std::string unknownTarget = ToBase64Url(MessagePack::Serialize(answer));

  // Dropped here are a repeated key, a code cut short, a target outside the enum, and a key with
  // an empty value before a good code. A bare key without "=", as in the link parsed after the
  // loop, does no harm.
  for (const std::string& query : {"sns=" + code + "&sns=" + code, "sns=" + code.substr(0, 3), "sns=" + unknownTarget,
                                   std::string("sns=***"), std::string("sns=wA"), "p=&sns=" + code}) {
    DeepLinkManager::ParseURL("velk://open?" + query);
    EXPECT_FALSE(DeepLinkManager::SNSDeepLinkData()) << query;
  }
  DeepLinkManager::ParseURL("velk://open?flag&sns=" + code);
  EXPECT_TRUE(DeepLinkManager::SNSDeepLinkData());
  EXPECT_FALSE(DeepLinkManager::SNSDeepLinkData());
}

}  // namespace
}  // namespace Game
