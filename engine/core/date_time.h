#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

  static constexpr TimeSpan Zero() { return {}; }
  static constexpr TimeSpan FromMilliseconds(double value) { return Scaled(value, TicksPerMillisecond); }
  static constexpr TimeSpan FromSeconds(double value) { return Scaled(value, TicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double value) { return Scaled(value, TicksPerMinute); }
  static constexpr TimeSpan FromHours(double value) { return Scaled(value, TicksPerHour); }
  static constexpr TimeSpan FromDays(double value) { return Scaled(value, TicksPerDay); }
  /// Reads `[-][d.]hh:mm[:ss[.fffffff]]`.
  static std::optional<TimeSpan> TryParse(std::string_view text);

  constexpr std::int64_t Ticks() const { return _ticks; }
  constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
  constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }
  constexpr TimeSpan Duration() const { return TimeSpan(_ticks < 0 ? -_ticks : _ticks); }

  /// Formats with `d`, `hh`, `mm`, `ss` and `f`, as in `mm\:ss`; by default `[-][d.]hh:mm:ss[.fffffff]`.
  std::string ToString(std::string_view pattern = {}) const;
  std::size_t Hash() const { return static_cast<std::size_t>(_ticks); }

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr TimeSpan operator*(double factor) const { return Scaled(factor, _ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  [[noreturn]] static void ThrowOverflow();

  static constexpr TimeSpan Scaled(double value, std::int64_t unit) {
    const double ticks = value * static_cast<double>(unit);
    if (!(ticks > -9.2e18 && ticks < 9.2e18)) ThrowOverflow();
    return TimeSpan(static_cast<std::int64_t>(ticks + (ticks < 0 ? -0.5 : 0.5)));
  }

  std::int64_t _ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A wall-clock time without a zone, in ticks of 100 ns from the start of year 1. Leaving years 1 to 9999 throws.
class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks) {
    if (ticks < 0 || ticks > MaxTicks) ThrowOutOfRange();
  }
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static constexpr DateTime MinValue() { return {}; }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
  static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks); }
  /// The device's clock, in its own zone.
  static DateTime Now();
  static DateTime UtcNow();
  /// Replaces the device's clock, for runs on virtual time; null restores it.
  static void SetUtcClock(DateTime (*clock)());
  static DateTime FromUnixSeconds(std::int64_t seconds);
  /// Reads `yyyy-MM-dd` or `yyyy/MM/dd`, optionally followed by `HH:mm[:ss[.fffffff]]`. A zone suffix is ignored.
  static std::optional<DateTime> TryParse(std::string_view text);
  static DateTime Parse(std::string_view text);
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  constexpr std::int64_t Ticks() const { return _ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
  constexpr Engine::DayOfWeek DayOfWeek() const {
    return static_cast<Engine::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
  }
  constexpr DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
  constexpr std::int64_t ToUnixSeconds() const {
    return _ticks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
  }

  constexpr DateTime AddTicks(std::int64_t ticks) const {
    if (ticks > MaxTicks) ThrowOutOfRange();
    return DateTime(_ticks + ticks);
  }
  constexpr DateTime AddMilliseconds(double value) const { return *this + TimeSpan::FromMilliseconds(value); }
  constexpr DateTime AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
  constexpr DateTime AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
  constexpr DateTime AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
  constexpr DateTime AddDays(double value) const { return *this + TimeSpan::FromDays(value); }
  /// The day is pulled back to the end of a shorter month.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  /// Formats in Japanese with `yyyy`, `M`, `d`, `ddd`, `H`, `h`, `m`, `s`, `f` and `tt`; by default
  /// `yyyy/MM/dd H:mm:ss`.
  std::string ToString(std::string_view pattern = {}) const;
  std::size_t Hash() const { return static_cast<std::size_t>(_ticks); }

  constexpr auto operator<=>(const DateTime&) const = default;
  constexpr DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  constexpr DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

 private:
  [[noreturn]] static void ThrowOutOfRange();

  std::int64_t _ticks = 0;
};

}  // namespace Engine
