/*
 * Serves a small set of fixed HTML pages that link to one another by page name. Each WebPage
 * registers a name and a function that builds the page on request, ignoring the query. The links
 * are relative, so the name in an href has to match the name that the target page registers.
 */
#include "devserver/frame/web_pages.h"

namespace DevServer {
namespace {

// The guide to the mission screen, which the game shows in its page view. Each page leads back to the first, and the
// last link of each hands the player back to the game with the scheme of its callbacks.

std::string Framed(std::string_view title, std::string_view body) {
  // Title and body go in as they are, without escaping: the bodies are markup, and a title with <
  // or & would have to be escaped by the caller.
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + std::string(title) + "</title></head><body>" +
         std::string(body) + "</body></html>";
}

const WebPage guide("mission-guide", [](const WebPage::Query&) {
  return Framed("ミッションのあそびかた",
                "<h1>ミッションのあそびかた</h1>"
                "<p>ミッションを達成すると、ホームの<b>ミッション</b>から報酬を受け取れます。"
                "ライブやガチャ、カードの育成など、ふだんのプレイがそのまま進みになります。</p>"
                "<ul><li><a href=\"mission-guide-daily\">デイリー・ウィークリーミッション</a></li>"
                "<li><a href=\"mission-guide-steps\">STEPとまとめて受け取り</a></li>"
                "<li><a href=\"mission-guide-achievements\">アチーブメント</a></li></ul>"
                "<p><a href=\"Velk://guide/close?page=mission-guide\">ゲームにもどる</a></p>");
});

// The 4:00 is plain text here, while the login count takes the start of its day from
// GameLogicHours, so a new value there needs new wording here.
const WebPage daily("mission-guide-daily", [](const WebPage::Query&) {
  return Framed("デイリー・ウィークリーミッション",
                "<h1>デイリー・ウィークリーミッション</h1>"
                "<p>デイリーミッションは毎日4:00に、ウィークリーミッションは毎週月曜日の4:00に新しくなります。"
                "受け取っていない報酬は、切り替わりとともになくなりますのでご注意ください。</p>"
                "<h2>数えられること</h2>"
                "<ul><li>ログイン（1日に1回）</li><li>ライブのクリアとフルコンボ</li>"
                "<li>Normal・Hard・Expertの譜面のクリア</li><li>カードの育成、ガチャ、ストーリー、編成の変更</li></ul>"
                "<p><a href=\"mission-guide\">もくじへ</a></p>"
                "<p><a href=\"Velk://guide/close?page=mission-guide-daily\">ゲームにもどる</a></p>");
});

// Puts into words what StepOf and ReceiveGroupAllRewardsAsync do with steps and panel rewards.
const WebPage steps("mission-guide-steps", [](const WebPage::Query&) {
  return Framed("STEPとまとめて受け取り",
                "<h1>STEPとまとめて受け取り</h1>"
                "<p>STEPのあるミッションは、前のSTEPのミッションをすべて受け取ると次のSTEPに挑戦できます。"
                "STEPのミッションをすべて達成すると「ミッションを全て達成する」の報酬も受け取れます。</p>"
                "<p><b>まとめて受け取る</b>を押すと、受け取れる報酬をSTEPの順にすべて受け取ります。"
                "次のSTEPですでに達成しているミッションの報酬も、あわせて受け取れます。</p>"
                "<p><a href=\"mission-guide\">もくじへ</a></p>"
                "<p><a href=\"Velk://guide/close?page=mission-guide-steps\">ゲームにもどる</a></p>");
});

// The larger goal that appears after a claim is the next CurrentId of the chain in
// GetAchievementStatusAsync.
const WebPage achievements("mission-guide-achievements", [](const WebPage::Query&) {
  return Framed("アチーブメント",
                "<h1>アチーブメント</h1>"
                "<p>アチーブメントは期限のない目標です。ひとつ達成して報酬を受け取ると、"
                "同じ種類のより大きな目標があらわれます。</p>"
                "<p>達成したアチーブメントは、まとめて受け取ることもできます。</p>"
                "<p><a href=\"mission-guide\">もくじへ</a></p>"
                "<p><a href=\"Velk://guide/close?page=mission-guide-achievements\">ゲームにもどる</a></p>");
});

}  // namespace
}  // namespace DevServer
