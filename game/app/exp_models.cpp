#include "game/app/exp_models.h"

#include "engine/math/scalar.h"

namespace Game {

// The level is copied, because the player's own record changes in place.
ExpGaugeModel::ExpGaugeModel(const Ref<Objects::Level>& level, const LevelToExp& levelToExp)
    : Level(Objects::Level::Create(level->Value, level->Exp)) {
  const std::optional<int> next = levelToExp(level->Value + 1);
  if (!next) return;
  const int current = levelToExp(level->Value).value();
  IsMaxLevel = false;
  Progress =
      current == *next ? 0 : Clamp01(static_cast<float>(level->Exp - current) / static_cast<float>(*next - current));
  ExpToNextLevel = *next - level->Exp;
}

float ExpDiffModel::Lerp(const std::function<float(const ExpGaugeModel&)>& valueOf, float progress) const {
  return valueOf(Before) + Clamp01(progress) * (valueOf(After) - valueOf(Before));
}

int ExpDiffModel::LerpExpToNextLevel(float progress) const {
  const auto totalOf = [](const ExpGaugeModel& gauge) { return static_cast<float>(gauge.Level->Exp); };
  const int exp = static_cast<int>(Lerp(totalOf, progress));
  for (int level = Before.Level->Value; level <= After.Level->Value + 1; ++level) {
    if (const auto border = _levelToExp(level); border > exp) return *border - exp;
  }
  return 0;
}

}  // namespace Game
