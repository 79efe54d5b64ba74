// The support page's notices and its questions. How often a question was read counts each signed-in player once, so
// that a player who opens one again and again cannot push it up the list.

#include "devserver/frame/handlers.h"
#include "engine/serialization/record_definition.h"
#include "shared/services/support_service.h"

namespace DevServer {
namespace {

struct SampleFAQ {
  // Both records below store this id, so giving it to another question would hand over the reads
  // already counted.
  int Id;
  const char* Category;
  const char* QuestionTitle;
  const char* Question;
  const char* AnswerTitle;
  const char* Answer;
  bool IsImportant;
  int Accesses;  // Before this server counted any.
  // Counted back from the current game day, so the dates move along with it and the questions
  // never look older.
  int DaysAgo;
};

// Ids must be unique, since FindSample stops at the first match. The handlers send the questions
// in the order of this table.
constexpr SampleFAQ SampleFAQs[] = {
    {1, "アカウント", "機種変更でデータを引き継ぎたい", "新しい端末でも同じデータで遊びたいです。", "データ引き継ぎの方法",
     "メニューの「データ引き継ぎ」でアカウントコードを発行するか、SNSアカウントと連携してください。新しい端末のタイトル画面の"
     "「データ引き継ぎ」から、同じ方法で引き継げます。",
     true, 120, 3},
    {2, "アカウント", "アカウントコードを忘れてしまった", "アカウントコードもパスワードも控えていません。", "再発行できます",
     "元の端末がお手元にあれば、メニューの「データ引き継ぎ」から再発行できます。元の端末がない場合は、ヘルプの「データ復旧の申請」"
     "からご連絡ください。",
     false, 64, 10},
    {3, "アカウント", "プレイヤーIDはどこで確認できますか", "お問い合わせの前にプレイヤーIDを知りたいです。", "タイトル画面とプロフィールに",
     "タイトル画面の左下と、プロフィールに表示されています。", false, 31, 40},
    {4, "ライブ", "ノーツの判定がずれて感じる", "タップしたタイミングと判定が合いません。", "タイミングを調整してください",
     "ライブ設定の「判定調整」で、タップのタイミングを合わせられます。イヤホンをお使いの場合は、音のずれも調整してください。", true,
     88, 5},
    {5, "ライブ", "ライブ中に音が止まる", "ライブの途中で曲が止まってしまいます。", "通信と空き容量をご確認ください",
     "ほかのアプリを終了し、端末の空き容量をご確認ください。改善しない場合はキャッシュクリアをお試しください。", false, 47, 20},
    {6, "ライブ", "Live Skip はいつ使えますか", "ライブスキップを使いたいです。", "クリアした楽曲で使えます",
     "一度クリアした楽曲の難易度で、スキップチケットを使ってライブの報酬を受け取れます。", false, 12, 60},
    {7, "ガチャ", "ガチャの提供割合を知りたい", "排出されるメンバーの割合はどこで見られますか。", "詳細に記載しています",
     "各ガチャの「詳細」に、レアリティごとの提供割合を記載しています。", true, 88, 2},
    {8, "ガチャ", "同じメンバーが出たときは", "すでに持っているメンバーが出ました。", "ステージ素材に変わります",
     "重複したメンバーは、そのメンバーの強化に使える素材に変わります。", false, 25, 30},
    {9, "ショップ", "購入したダイヤが反映されない", "購入したのにダイヤが増えていません。", "購入の復元をお試しください",
     "ダイヤショップの「購入の復元」をお試しください。解決しない場合は、購入日時を添えてお問い合わせください。", true, 71, 1},
    {10, "ショップ", "ダイヤの有効期限はありますか", "有償ダイヤと無償ダイヤの違いを知りたいです。", "有効期限はありません",
     "有償ダイヤ、無償ダイヤのどちらにも有効期限はありません。", false, 9, 90},
};

/// How often each question has been read, and by whom.
struct FAQAccesses : RefCounted {
  // By question id, and only the reads counted here; the sample's own Accesses are added when a
  // number is shown.
  Map<int, int> Counts;
  RECORD(FAQAccesses, Counts);
};

/// The questions that one player has been counted for.
struct ReadFAQs : RefCounted {
  // Kept with the account, unlike the counts, which all players share.
  Set<int> Ids;
  RECORD(ReadFAQs, Ids);
};

DEFINE_RECORD(FAQAccesses);
DEFINE_RECORD(ReadFAQs);

// Returns null for an unknown id, which both callers turn into a refusal.
const SampleFAQ* FindSample(int id) {
  for (const SampleFAQ& sample : SampleFAQs) {
    if (sample.Id == id) return &sample;
  }
  return nullptr;
}

Ref<Information> Topic(std::int64_t id, std::string title, std::string text, Call& call, int daysAgo) {
  const auto topic = New<Information>();
  topic->Id = id;
  topic->Category = InformationCategory::Information;
  topic->Title = std::move(title);
  // Relative to the game day, like the dates of the questions.
  topic->StartDate = call.Today().AddDays(-daysAgo);
  topic->Contents = InformationContent::Create(text, "");
  return topic;
}

}  // namespace

HANDLE(ISupportService, GetSupportDataAsync) {
  const auto data = New<SupportData>();
  data->Topics = {
      Topic(1, "お問い合わせ窓口の受付時間について",
            "お問い合わせへのご返信は、平日10時から18時に順次お送りしています。\n内容によってはお時間をいただく場合があります。",
            call, 2),
      Topic(2, "データ引き継ぎのお願い",
            "機種変更の前に、メニューの「データ引き継ぎ」からアカウントコードを発行するか、SNSアカウントと連携してください。",
            call, 8)};
  // One record for all players, read once before the loop.
  const auto counted = call.Common<FAQAccesses>();
  for (const SampleFAQ& sample : SampleFAQs) {
    const auto faq = New<FAQ>();
    faq->Id = sample.Id;
    // Fifteen hours into that day. Even the smallest DaysAgo in the table, 1, gives a time 9 hours
    // before today began, so no question is dated in the future.
    faq->UpdateDate = call.Today().AddDays(-sample.DaysAgo).AddHours(15);
    faq->Category = sample.Category;
    faq->QuestionTitle = sample.QuestionTitle;
    faq->Question = sample.Question;
    faq->AnswerTitle = sample.AnswerTitle;
    faq->Answer = sample.Answer;
    faq->IsImportant = sample.IsImportant;
    // Question 1 starts at 120, so after five players have read it the page gets 125. A question
    // that nobody has read yet has no entry and adds 0.
    faq->RecentAccessCount = sample.Accesses + counted->Counts.GetValueOrDefault(sample.Id);
    data->FAQs.Add(faq);
  }
  return data;
}

HANDLE(ISupportService, CountFAQAccessAsync, int id) {
  // Unknown ids are refused before they can reach either record, so both hold only ids from the
  // table.
  Require(FindSample(id) != nullptr);
  // Before login, as at the title, nobody is there to be counted once.
  const std::optional<Account> me = call.TryMe();
  // The test for an account must come first, as the rest reads through it. Add does two things at
  // once: it marks the question as read and tells whether it was new. A second read by the same
  // player ends here without an error, and the count stays as it is.
  if (!me || !me->Get<ReadFAQs>()->Ids.Add(id)) return;
  // Reached once for each player and question; the entry starts at 0 when this is its first read.
  ++call.Common<FAQAccesses>()->Counts.GetOrAdd(id);
}

CONTROL_COMMAND(ShowFAQAccesses, "faq-accesses ID") {
  Require(arguments.Count() == 1);
  // Text that does not begin with a number makes stoi throw, so the lookup is not reached.
  const int id = std::stoi(arguments[0]);
  const SampleFAQ* sample = FindSample(id);
  Require(sample != nullptr);
  // The same sum as in GetSupportDataAsync, so the command shows the number that the page is
  // given.
  return ToString(sample->Accesses + call.Common<FAQAccesses>()->Counts.GetValueOrDefault(id));
}

}  // namespace DevServer
