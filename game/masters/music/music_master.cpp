#include "game/masters/music/music_master.h"

#include "engine/core/format.h"
#include "game/masters/characters/unit_master.h"
#include "game/masters/music/music_rules.h"
#include "game/masters/text/defined_game_text_type.h"

namespace Game {

std::string MusicMaster::UnitName() const { return SpecialUnitName.empty() ? Unit()->Name : SpecialUnitName; }

std::string MusicMaster::GetNameOrHiddenString() const {
  return IsValidTerm() ? Name : NullableString("？？？？？？？？");
}

std::string MusicMaster::GetAuthors(std::string_view separator) const {
  Map<std::string, Array<std::string>> rolesByName;
  const auto credit = [&](const std::string& role, const std::string& name) {
    if (!name.empty()) rolesByName.GetOrAdd(name).Add(role);
  };
  credit(GameText::Lyrist, Lyrist);
  credit(GameText::Composer, Composer);
  credit(GameText::Arranger, Arranger);

  Array<std::string> credits;
  for (const auto& [name, roles] : rolesByName) {
    credits.Add(Join(GameText::MusicAuthorsCombiner.ToString(), roles) +
                GameText::MusicAuthorsSeparator.ToString() + name);
  }
  return Join(separator, credits);
}

Task<uint64_t> MusicMaster::ShareKeyRequestAsync(std::function<Task<uint64_t>()> request,
                                                 CancellationToken token) const {
  // Whoever waited for a request that failed got its failure, and the next caller starts afresh. A request ends as
  // cancelled when the flow that began it goes, or when the notice of its failure is cleared away with that flow's
  // screen: a caller that is still here asks once more, rather than meet another's leaving as its own.
  for (bool isAgain = false;; isAgain = true) {
    if (!_keyRequest || _keyRequest->Failure()) _keyRequest = request();
    const Task<uint64_t> shared = co_await Task<uint64_t>(*_keyRequest).Settled();
    token.ThrowIfCancellationRequested();
    if (shared.IsCanceled() && !isAgain && !CurrentLifetime().IsCancellationRequested()) continue;
    co_return shared.Result();
  }
}

std::string MusicMaster::GetJacketPath(bool forceShow) const {
  if (IsValidTerm()) return JacketPathTermUnchecked();
  return MusicRules::IsValidTermForceShow(*this, forceShow) ? HiddenJacketPath : ExpiredJacketPath;
}

std::string MusicMaster::MusicFileName() const { return Format("music/music_{0:D7}", Id); }

std::string MusicMaster::MoviePath() const { return Format("plain/movie/ondemand/music_{0:0000000}.usm", Id); }

std::string MusicMaster::JacketPathTermUnchecked() const {
  return Format("music_jacket/music_jacket_{0:0000000}.jpg", Id);
}

}  // namespace Game
