/*
 * Picks a card's voice line from the master list by category. The greeting goes through the time
 * lines and then the weekday lines in list order, takes the first that suits the moment and has
 * not been heard, and records it in the shared set. Otherwise it falls back to a random talk line,
 * which is not recorded and may come again.
 */
#include "game/home/navigation_card_display_history.h"

#include "pumice/extensions/list_extensions.h"

namespace Game {

namespace {

using Category = NavigationCardVoiceCategory;

Array<Ref<NavigationCardVoiceMaster>> VoicesOf(const Ref<Card>& card, Category category) {
  return NavigationCardVoiceMaster::GetList(card).Where(
      [&](const auto& voice) { return voice->Categories == category; });
}

bool Suits(const NavigationCardVoiceMaster& voice, DateTime now) {
  if (voice.Categories == Category::Weekday) return voice.Value1 == static_cast<int>(now.DayOfWeek());
  // Times compare as hour * 100 + minute, both ends included: from 2200 to 400, 23:30 (2330) and
  // 3:15 (315) suit, 12:00 (1200) does not.
  const int time = now.Hour() * 100 + now.Minute();
  const bool crossesMidnight = voice.Value2 < voice.Value1;
  return crossesMidnight ? voice.Value1 <= time || time <= voice.Value2 : voice.Value1 <= time && time <= voice.Value2;
}

}  // namespace

Ref<NavigationCardVoiceMaster> NavigationCardDisplayHistory::GetRandomVoice(const Ref<Card>& card, DateTime now) {
  for (const auto& voice : VoicesOf(card, Category::Time).Concat(VoicesOf(card, Category::Weekday))) {
    if (_isDisplayed.Contains(voice->Id) || !Suits(*voice, now)) continue;
    SetDisplayed(voice);
    return voice;
  }
  return GetRandomTalkVoice(card);
}

Ref<NavigationCardVoiceMaster> NavigationCardDisplayHistory::GetRandomTalkVoice(const Ref<Card>& card) {
  return RandomOrDefault(VoicesOf(card, Category::Talk));
}

Ref<NavigationCardVoiceMaster> NavigationCardDisplayHistory::GetIdleVoice(const Ref<Card>& card, bool isFirst) {
  const auto voices = VoicesOf(card, Category::Idle);
  // A card with a single idle line has nothing left after Skip(1), so only the first call finds
  // one.
  return isFirst ? voices.FirstOrDefault() : RandomOrDefault(voices.Skip(1));
}

}  // namespace Game
