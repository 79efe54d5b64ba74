#include "game/masters/master.h"

#include "game/masters/date_time_helper.h"

namespace Game {
namespace {

std::function<TextureTask(std::string)> textureLoader;

}  // namespace

bool Period::Contains(std::optional<DateTime> time) const {
  const DateTime moment = time ? *time : DateTimeHelper::Now();
  return Start <= moment && moment <= End;
}

void SetMasterTextureLoader(std::function<TextureTask(std::string path)> loader) { textureLoader = std::move(loader); }

TextureTask LoadMasterTexture(std::string path) {
  if (!textureLoader) throw InvalidOperationError("SetMasterTextureLoader has not been called.");
  return textureLoader(std::move(path));
}

}  // namespace Game
