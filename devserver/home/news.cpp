/*
 * Serves the news from a JSON list held in the code, with dates worked out from the current day.
 * The handlers and the home screen's share all read it through PublishedNews, so they agree on
 * items and dates. The `force-news` command stores ids in a common record, and ListNews marks
 * those items to be shown unasked.
 */
#include "devserver/frame/handlers.h"
#include "devserver/home/home_data.h"
#include "engine/serialization/json.h"
#include "engine/serialization/record_definition.h"

namespace DevServer {
namespace {

/// Newest first.
constexpr char News[] = R"([
  {"Id": 1, "Category": "Important", "Title": "Velk Tessolar、サービス開始！", "BannerUrl": "ondemand/information/welcome.jpg",
   "Contents": [
    {"Type": "Image", "Data": "ondemand/information/welcome.jpg"},
    {"Type": "Text", "Data": "テソラ・シティへようこそ！\nリリースを記念して、プレゼントボックスにダイヤとコインをお届けしました。\n\n最初のイベントについては<color=#27E0F5><link=info:2>こちらのお知らせ</link></color>を、最新情報は<color=#27E0F5><link=external:[PagesUrl]/site>公式サイト</link></color>をご覧ください。"}],
   "Buttons": [{"Text": "閉じる"}, {"Text": "プレゼントへ", "CustomHref": "popup:PresentListPopUp", "IsPrimary": true}]},
  {"Id": 2, "Category": "Event", "Title": "イベント「ネオン・カーニバル」開催予告", "BannerUrl": "ondemand/information/news_2.jpg",
   "Contents": [
    {"Type": "Image", "Data": "ondemand/information/news_2.jpg"},
    {"Type": "Text", "Data": "街じゅうの灯りが集まる一夜に、ふたりのDJがブースへ上がります。\n開催日は、決まりしだいお知らせします。"}]},
  {"Id": 3, "Category": "Event", "Title": "イベント「星くずセッション」開催予告", "BannerUrl": "ondemand/information/news_3.jpg",
   "Contents": [
    {"Type": "Image", "Data": "ondemand/information/news_3.jpg"},
    {"Type": "Text", "Data": "流星群の夜、天文台の屋上がダンスフロアに。\n開催日は、決まりしだいお知らせします。"}]},
  {"Id": 4, "Category": "Campaign", "Title": "楽曲に眠るダイヤを探そう！", "BannerUrl": "ondemand/information/news_4.jpg",
   "CustomHref": "popup:ObtainableDiamondCheckPopup"},
  {"Id": 5, "Category": "Maintenance", "Title": "定期メンテナンスについて",
   "Contents": [{"Type": "Text", "Data": "メンテナンスは、前日までにお知らせしたうえで行います。\nメンテナンス中はゲームをプレイできません。"}],
   "Buttons": [{"Text": "閉じる"}, {"Text": "ホームへ", "CustomHref": "scene:Home", "IsPrimary": true}]},
  {"Id": 6, "Category": "Bug", "Title": "ワイヤレスイヤホンで音が遅れる場合について",
   "Contents": [{"Type": "Text", "Data": "一部の機器で、音が遅れて聞こえることを確認しています。\nライブ設定のタイミング調整をお試しください。"}]},
  {"Id": 7, "Category": "Contents", "Title": "ライブであそぼう", "BannerUrl": "ondemand/information/news_7.jpg",
   "Contents": [
    {"Type": "Image", "Data": "ondemand/information/news_7.jpg"},
    {"Type": "Text", "Data": "タップ、スクラッチ、スライダー。リズムに合わせてフロアを沸かせましょう。"}]},
  {"Id": 8, "Category": "Contents", "Title": "クラブをつくろう", "BannerUrl": "ondemand/information/news_8.jpg",
   "Contents": [
    {"Type": "Image", "Data": "ondemand/information/news_8.jpg"},
    {"Type": "Text", "Data": "集めたアイテムを飾って、自分だけのステージを。メンバーの力も上がります。\n\nクラブコンテスト開催中！ 公開中のセットリストと一緒に<color=#27E0F5><link=popup:ClubSharePopup>あなたのクラブをシェア</link></color>して、「いいね」を集めよう。"}],
   "Buttons": [{"Text": "閉じる"}, {"Text": "クラブをシェア", "CustomHref": "popup:ClubSharePopup", "IsPrimary": true}]},
  {"Id": 9, "Category": "Contents", "Title": "MIXHOURにセットリスト登場",
   "Contents": [{"Type": "Text", "Data": "クラブのDJブースで、曲をつないで踊り明かそう。\n\n今夜のおすすめは<color=#27E0F5><link=scene:DJSimulatorDeckSelect,1>「ネオン・ナイトクルーズ」</link></color>。4曲をノンストップでお届けします。"}]},
  {"Id": 10, "Category": "Event", "Title": "テソラ杯 予選ラウンド開催中！",
   "Contents": [{"Type": "Text", "Data": "街いちばんのプレイヤーを決める大会が始まりました。リーグを選んで課題曲に挑戦し、合計スコアで上位を目指そう！\n\n参加は<color=#27E0F5><link=scene:ChampionshipTop,1>チャンピオンシップのページ</link></color>から。"}],
   "Buttons": [{"Text": "閉じる"}, {"Text": "チャンピオンシップへ", "CustomHref": "scene:ChampionshipTop,1", "IsPrimary": true}]}
])";

// Hours added to the start of the day to get the time at which items appear.
constexpr int PublishingHour = 15;

/// The sample never ages: there has been an item a day up to yesterday.
Array<Ref<Information>> PublishedNews(Call& call) {
  // Parsed anew on each call, so the dates set below go into fresh objects.
  const auto items = JsonSerializer::Deserialize<Array<Ref<Information>>>(News);
  DateTime date = call.Today().AddHours(PublishingHour);
  // The date steps back before it is assigned, so even the first item lies in the past. If today
  // is 10 June at 00:00, the first item gets 9 June 15:00, the second 8 June 15:00 and the tenth
  // 31 May 15:00. The position in the JSON decides the date, not the id, so a new item belongs at
  // the top and moves the others back a day.
  for (const auto& item : items) item->StartDate = date = date.AddDays(-1);
  return items;
}

// Kept in the common record and not in an account's, so a forced item applies to whichever player
// loads the home screen.
struct ForcedNews : RefCounted {
  Set<std::int64_t> Ids;
  RECORD(ForcedNews, Ids);
};
DEFINE_RECORD(ForcedNews);

}  // namespace

// Sends the items whole, while the home screen's data lists just their ids.
HANDLE(IHomeService, GetAllInformationAsync) { return PublishedNews(call); }

// Searches the same dated list, so an item opened alone has the same date as in the full list. An
// unknown id is refused with DataError.
HANDLE(IHomeService, GetInformationAsync, std::int64_t id) {
  const auto item = PublishedNews(call).FirstOrDefault([id](const auto& other) { return other->Id == id; });
  Require(item != nullptr, ApiStatusCode::DataError);
  return item;
}

// All ids are listed, but only forced items are sent whole. GetHomeDataAsync afterwards drops the
// forced ones that the client reports as read, so an item stops being forced on a player who has
// read it.
ON_HOME_DATA(ListNews) {
  const auto items = PublishedNews(call);
  data.InformationIds = items.Select([](const auto& item) { return item->Id; });
  data.ForceShowInformation =
      items.Where([&](const auto& item) { return call.Common<ForcedNews>()->Ids.Contains(item->Id); });
}

// Ids add up over several calls, and repeating one changes nothing. An id without a news item has
// no effect, because ListNews picks from the existing items.
CONTROL_COMMAND(ForceNews, "force-news ID") {
  call.Common<ForcedNews>()->Ids.Add(ParseLong(arguments[0]));
  return "";
}

}  // namespace DevServer
