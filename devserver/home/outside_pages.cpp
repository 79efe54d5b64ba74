/*
 * Writes four HTML pages, named site, store, survey and open, each by a function that gets the
 * query and returns the full text. Value reads a query parameter ready for use in HTML, and Framed
 * puts the finished body into the common layout. Nothing is stored between requests: the store and
 * survey forms lead back to their own page, and the query alone tells whether to show the form or
 * the thanks.
 */
#include "devserver/frame/http_port.h"
#include "devserver/frame/web_pages.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace DevServer {
namespace {

// The pages that the game's outside addresses lead to, in the desktop's browser: the official site, the store's page
// of the app, the questionnaire and the page that a shared link opens. Each is written from its query alone.

std::string Framed(std::string_view title, std::string_view body) {
  // Doubled braces in the style sheet stand for single ones, since Format reads {0} and {1} as its
  // arguments. A new CSS rule needs them doubled too. The title is escaped here but the body is
  // inserted as it is, because it holds markup, so callers must escape any query text they put
  // into it.
  return Format(R"(<!doctype html><html lang="ja"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width"><title>{0}</title>
<style>body{{font-family:sans-serif;background:#15162b;color:#f4f4ff;margin:0;padding:6vh 8vw;line-height:1.7}}
main{{max-width:720px;margin:auto}}section{{background:#24264a;border-radius:16px;padding:20px 28px;margin:20px 0}}
a{{color:#27e0f5}}h1{{font-size:28px}}h2{{font-size:20px}}button{{font-size:18px;padding:10px 24px;border:0;
border-radius:8px;background:#e0409a;color:#fff}}textarea{{width:100%;box-sizing:border-box;font-size:16px}}
.note{{color:#a8a8c8;font-size:14px}}</style></head><body><main>{1}</main></body></html>)",
                HtmlEscape(title), body);
}

// A missing parameter and one of blanks alone both come back empty, so callers need to test just
// for that. The result is already escaped and must not be escaped again.
std::string Value(const WebPage::Query& query, const char* name) {
  return HtmlEscape(Trim(query.GetValueOrDefault(name)));
}

const WebPage site("site", [](const WebPage::Query& query) {
  const std::string player = Value(query, "player");
  const std::string level = Value(query, "level");
  // The greeting depends on the player parameter, and a level alone shows nothing. The link in the
  // welcome popup passes both, the one in the news passes neither. Player 123 at level 45 reads
  // "プレイヤーID 123・ランク45 でプレイ中".
  const std::string greeting =
      player.empty()
          ? ""
          : Format("<section><p>プレイヤーID {0}{1}でプレイ中のあなたへ。いつもありがとうございます！</p></section>",
                   player, level.empty() ? "" : "・ランク" + level + " ");
  return Framed("Velk Tessolar 公式サイト",
                "<h1>Velk Tessolar 公式サイト</h1>" + greeting +
                    "<section><h2>お知らせ</"
                    "h2><ul><li>サービスを開始しました。プレゼントボックスにダイヤとコインをお届けしています。</li>"
                    "<li>イベントは約1週間ごとに開催されます。開催中のイベントはホームのバナーからどうぞ。</li>"
                    "<li>テソラ杯 "
                    "予選ラウンドを開催中です。お知らせの「チャンピオンシップへ」から参加できます。</li></ul></section>"
                    "<section><h2>Velk "
                    "Tessolarとは</h2><p>テソラ・シティを舞台に、6つのユニットのメンバーと一緒にフロアを沸かせる"
                    "リズムゲームです。5つのレーンとふたつのディスク、スライダーで曲を奏でましょう。</p>"
                    "<p><a href=\"store\">ストアのページ</a></p></section>");
});

const WebPage store("store", [](const WebPage::Query& query) {
  const std::string rating = Value(query, "rating");
  // The form sends a GET request to this same page. Without a rating the form is shown, and with
  // one, such as `store?rating=5`, the thanks. The review text arrives in the query as well but is
  // not read.
  const std::string review =
      rating.empty()
          ? "<section><h2>評価とレビュー</h2><form action=\"store\" method=\"get\"><p>"
            "<label><input type=\"radio\" name=\"rating\" value=\"5\" checked> ★★★★★</label> "
            "<label><input type=\"radio\" name=\"rating\" value=\"4\"> ★★★★</label> "
            "<label><input type=\"radio\" name=\"rating\" value=\"3\"> ★★★</label> "
            "<label><input type=\"radio\" name=\"rating\" value=\"2\"> ★★</label> "
            "<label><input type=\"radio\" name=\"rating\" value=\"1\"> ★</label></p>"
            "<p><textarea name=\"review\" rows=\"4\" placeholder=\"レビューを書く\"></textarea></p>"
            "<button type=\"submit\">送信</button></form></section>"
          : Format(
                "<section><h2>評価ありがとうございました</h2><p>★{0}の評価を受け付けました。</p>"
                "<p class=\"note\">開発用のストアなので、評価とレビューはどこにも送られません。</p></section>",
                rating);
  return Framed("Velk Tessolar - ストア",
                "<h1>Velk Tessolar</h1><p>音楽ゲーム・リズム ／ 無料（アプリ内課金あり）</p>"
                "<section><p>テソラ・シティのメンバーと一緒に、カードを集めてデッキを組み、ライブでフロアを沸かせよう！"
                "ストーリー、イベント、マルチライブ、クラブのDJタイムも楽しめます。</p></section>" +
                    review);
});

const WebPage survey("survey", [](const WebPage::Query& query) {
  const std::string player = Value(query, "player");
  // The form below carries a hidden `sent` field with the value 1, so the request it makes ends
  // here. The answers themselves are not read.
  if (!Value(query, "sent").empty()) {
    return Framed("アンケート",
                  "<h1>ご協力ありがとうございました</h1><section><p>いただいたご意見は、今後のゲームの改善に"
                  "役立てます。ゲームに戻ってお楽しみください。</p><p class=\"note\">開発用のアンケートなので、"
                  "回答はどこにも送られません。</p></section>");
  }
  // The player goes in twice: as a hidden field, so that the id is sent along with the answers,
  // and as a visible note, which is left out when no player is given.
  return Framed(
      "アンケート",
      Format("<h1>Velk Tessolar アンケート</h1><form action=\"survey\" method=\"get\">"
             "<input type=\"hidden\" name=\"player\" value=\"{0}\"><input type=\"hidden\" name=\"sent\" value=\"1\">"
             "<section><h2>1. ゲームの満足度を教えてください</h2><p>"
             "<label><input type=\"radio\" name=\"score\" value=\"5\" checked> とても満足</label> "
             "<label><input type=\"radio\" name=\"score\" value=\"4\"> 満足</label> "
             "<label><input type=\"radio\" name=\"score\" value=\"3\"> ふつう</label> "
             "<label><input type=\"radio\" name=\"score\" value=\"2\"> 不満</label></p></section>"
             "<section><h2>2. よく遊ぶモードはどれですか？</h2><p>"
             "<label><input type=\"checkbox\" name=\"mode\" value=\"free\"> フリーライブ</label> "
             "<label><input type=\"checkbox\" name=\"mode\" value=\"multi\"> マルチライブ</label> "
             "<label><input type=\"checkbox\" name=\"mode\" value=\"event\"> イベント</label> "
             "<label><input type=\"checkbox\" name=\"mode\" value=\"story\"> ストーリー</label></p></section>"
             "<section><h2>3. ご意見・ご要望</h2><p><textarea name=\"comment\" rows=\"4\"></textarea></p></section>"
             "{1}<button type=\"submit\">回答する</button></form>",
             player, player.empty() ? "" : Format("<p class=\"note\">プレイヤーID {0}</p>", player)));
});

// A shared link leads here from a browser: the page says what it opens, and how to open it in the game on this machine.
const WebPage open("open", [](const WebPage::Query& query) {
  // Read directly and not through Value, because the link has to be encoded for a URL before it is
  // escaped for HTML. The other way round, an & in it would first become &amp; and that text would
  // then be encoded as part of the link.
  const std::string link = query.GetValueOrDefault("p");
  // Without a link the page just points to the store. Otherwise the same encoded link fills both
  // places: the address that opens the game and the command to type.
  const std::string body =
      link.empty()
          ? "<section><p>Velk Tessolarをはじめましょう。</p><p><a href=\"store\">ストアのページ</a></p></section>"
          : Format(
                "<section><p>このリンクは、Velk Tessolarでプロフィールやクラブ、ルームを開きます。</p>"
                "<p><a href=\"velk://open?p={0}\">ゲームで開く</a></p>"
                "<p class=\"note\">このマシンでは、<code>./play 'velk://open?p={0}'</code> "
                "でも開けます。</p></section>",
                HtmlEscape(EscapeUrl(link)));
  return Framed("Velk Tessolar", "<h1>Velk Tessolar</h1>" + body);
});

}  // namespace
}  // namespace DevServer
