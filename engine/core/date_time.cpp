#include "engine/core/date_time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>

#include "engine/core/errors.h"
#include "engine/core/strings.h"

namespace Engine {
namespace {

constexpr int UnixEpochDay = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
constexpr int FractionDigits = 7;
constexpr const char* WeekdayNames[] = {"日", "月", "火", "水", "木", "金", "土"};

std::atomic<DateTime (*)()> utcClock = nullptr;

std::chrono::year_month_day CalendarDate(DateTime time) {
  return std::chrono::sys_days(std::chrono::days(time.Ticks() / TimeSpan::TicksPerDay - UnixEpochDay));
}

bool IsValid(int year, int month, int day, int hour, int minute, int second) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
         second >= 0 && second < 60;
}

std::string Digits(long long value, int width) { return PadLeft(std::to_string(value), width, '0'); }

std::string Fraction(std::int64_t ticks, int width) {
  return Digits(ticks % TimeSpan::TicksPerSecond, FractionDigits).substr(0, static_cast<std::size_t>(width));
}

/// Replaces each run of one letter for which `field(letter, length)` has a text. Quotes and `\` protect literals.
template <class Field>
std::string ExpandPattern(std::string_view pattern, Field field) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size();) {
    const char letter = pattern[i];
    if (letter == '\\') {
      text += pattern.substr(i + 1, 1);
      i += 2;
    } else if (letter == '\'' || letter == '"') {
      const std::size_t end = std::min(pattern.find(letter, i + 1), pattern.size());
      text += pattern.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      const std::size_t length = std::min(pattern.find_first_not_of(letter, i), pattern.size()) - i;
      const std::optional<std::string> value = field(letter, static_cast<int>(length));
      if (letter != '%') text += value.value_or(std::string(length, letter));
      i += length;
    }
  }
  return text;
}

/// Reads the numbers and separators of a date from left to right.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _text(text) {}

  bool AtEnd() const { return _text.empty(); }
  bool Skip(std::string_view anyOf) {
    if (AtEnd() || anyOf.find(_text.front()) == std::string::npos) return false;
    _text.remove_prefix(1);
    return true;
  }
  /// -1 when no number stands here.
  int Number() { return TryParseInt(TakeDigits()).value_or(-1); }
  std::int64_t FractionTicks() {
    return Skip(".") ? ParseInt(PadRight(TakeDigits().substr(0, FractionDigits), FractionDigits, '0')) : 0;
  }

 private:
  std::string_view TakeDigits() {
    const std::string_view digits = _text.substr(0, _text.find_first_not_of("0123456789"));
    _text.remove_prefix(digits.size());
    return digits;
  }

  std::string_view _text;
};

}  // namespace

void TimeSpan::ThrowOverflow() { throw OutOfRangeError("The time span is too long."); }

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  constexpr int MaxDays = 10'000'000;
  Scanner scanner(text);
  const bool negative = scanner.Skip("-");
  int hours = scanner.Number();
  const int days = scanner.Skip(".") ? std::exchange(hours, scanner.Number()) : 0;
  const int minutes = scanner.Skip(":") ? scanner.Number() : -1;
  const int seconds = scanner.Skip(":") ? scanner.Number() : 0;
  const TimeSpan fraction(scanner.FractionTicks());
  if (!scanner.AtEnd() || days < 0 || days > MaxDays || !IsValid(1, 1, 1, hours, minutes, seconds)) return std::nullopt;
  const TimeSpan span = TimeSpan(days, hours, minutes, seconds) + fraction;
  return negative ? -span : span;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
  const TimeSpan length = Duration();
  if (pattern.empty() || pattern == "c") {
    return std::string(_ticks < 0 ? "-" : "") + (Days() != 0 ? ToString("d.") : "") + ToString("hh:mm:ss") +
           (_ticks % TicksPerSecond != 0 ? ToString(".fffffff") : "");
  }
  return ExpandPattern(pattern, [&](char letter, int width) -> std::optional<std::string> {
    switch (letter) {
      case 'd': return Digits(length.Days(), width);
      case 'h': return Digits(length.Hours(), width);
      case 'm': return Digits(length.Minutes(), width);
      case 's': return Digits(length.Seconds(), width);
      case 'f': return Fraction(length.Ticks(), width);
      default: return std::nullopt;
    }
  });
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  if (!IsValid(year, month, day, hour, minute, second) || millisecond < 0 || millisecond > 999) ThrowOutOfRange();
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  const int days = static_cast<int>(date.time_since_epoch().count()) + UnixEpochDay;
  _ticks = TimeSpan(days, hour, minute, second).Ticks() + millisecond * TimeSpan::TicksPerMillisecond;
}

void DateTime::ThrowOutOfRange() { throw OutOfRangeError("There is no such date."); }

DateTime DateTime::Now() {
  const DateTime utc = UtcNow();
  const std::time_t seconds = utc.ToUnixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  return utc.AddTicks(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

DateTime DateTime::UtcNow() {
  if (const auto clock = utcClock.load()) return clock();
  const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return UnixEpoch().AddTicks(sinceEpoch.count() / 100);
}

void DateTime::SetUtcClock(DateTime (*clock)()) { utcClock = clock; }

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  if (seconds < MinValue().ToUnixSeconds() || seconds > MaxValue().ToUnixSeconds()) ThrowOutOfRange();
  return UnixEpoch().AddTicks(seconds * TimeSpan::TicksPerSecond);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  Scanner scanner(text);
  const int year = scanner.Number();
  const int month = scanner.Skip("-/") ? scanner.Number() : -1;
  const int day = scanner.Skip("-/") ? scanner.Number() : -1;
  const bool hasTime = scanner.Skip("T ");
  const int hour = hasTime ? scanner.Number() : 0;
  const int minute = !hasTime ? 0 : scanner.Skip(":") ? scanner.Number() : -1;
  const int second = scanner.Skip(":") ? scanner.Number() : 0;
  const std::int64_t fraction = scanner.FractionTicks();
  if (!(scanner.AtEnd() || scanner.Skip("Z+-")) || !IsValid(year, month, day, hour, minute, second))
    return std::nullopt;
  return DateTime(year, month, day, hour, minute, second).AddTicks(fraction);
}

DateTime DateTime::Parse(std::string_view text) {
  if (const auto time = TryParse(text)) return *time;
  throw FormatError("\"" + std::string(text) + "\" is not a date.");
}

bool DateTime::IsLeapYear(int year) { return std::chrono::year(year).is_leap(); }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) ThrowOutOfRange();
  return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::AddMonths(int months) const {
  const int index = Year() * 12 + Month() - 1 + months;
  const int year = index / 12;
  const int month = index % 12 + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
  static constexpr std::pair<std::string_view, std::string_view> StandardPatterns[] = {
      {"", "yyyy/MM/dd H:mm:ss"},
      {"G", "yyyy/MM/dd H:mm:ss"},
      {"g", "yyyy/MM/dd H:mm"},
      {"d", "yyyy/MM/dd"},
      {"D", "yyyy年M月d日"},
      {"M", "M月d日"},
      {"t", "H:mm"},
      {"T", "H:mm:ss"},
      {"s", "yyyy-MM-ddTHH:mm:ss"},
      {"o", "yyyy-MM-ddTHH:mm:ss.fffffff"}};
  for (const auto& [name, expansion] : StandardPatterns) {
    if (pattern == name) pattern = expansion;
  }
  return ExpandPattern(pattern, [&](char letter, int width) -> std::optional<std::string> {
    switch (letter) {
      case 'y': return Digits(width <= 2 ? Year() % 100 : Year(), width);
      case 'M': return width <= 2 ? Digits(Month(), width) : Digits(Month(), 1) + "月";
      case 'd':
        if (width <= 2) return Digits(Day(), width);
        return std::string(WeekdayNames[static_cast<int>(DayOfWeek())]) + (width > 3 ? "曜日" : "");
      case 'H': return Digits(Hour(), width);
      case 'h': return Digits((Hour() + 11) % 12 + 1, width);
      case 'm': return Digits(Minute(), width);
      case 's': return Digits(Second(), width);
      case 'f': return Fraction(_ticks, width);
      case 't': return Hour() < 12 ? "午前" : "午後";
      default: return std::nullopt;
    }
  });
}

}  // namespace Engine
