/*
 * Builds a row of keycaps for each kind of control by copying a template row and its first cap,
 * with the keys taken from the tables in LiveKeys, and plays the row's animation on request.
 */
#include "game/live/input/live_key_hint.h"

#include "engine/animation/animation.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "game/live/input/live_keys.h"
#include "game/live/live_config.h"

namespace Game {

REGISTER(LiveKeyHint, _groupBase, _animation);

// The result may view the argument's own characters, so the key has to outlive it.
std::string_view LiveKeyHint::CapOf(std::string_view key) {
  if (key == "Left") return "←";
  if (key == "Right") return "→";
  return key;
}

void LiveKeyHint::Awake() {
  // The discs are the lanes whose notes cannot slide.
  Array<std::string> lanes;
  Array<std::string> discs;
  // Keys and lanes are matched by index, so the config needs a lane for each of the seven keys.
  for (int laneId = 0; laneId < std::ssize(LiveKeys::LaneKeys); ++laneId) {
    (LiveConfig::Instance().Lanes()[laneId].Soflanable ? lanes : discs).Add(LiveKeys::LaneKeys[laneId]);
  }
  Array<std::string> slider;
  for (const auto& [left, right] : LiveKeys::SliderKeys) {
    slider.Add(left);
    slider.Add(right);
  }
  AddGroup(lanes, "レーン");
  AddGroup(discs, "ディスク");
  AddGroup(slider, "スライダー");
  AddGroup({std::string(Input::BackKeyName)}, "ポーズ");
}

void LiveKeyHint::AddGroup(const Array<std::string>& keys, std::string_view what) {
  const auto group = InstantiateBeside(_groupBase);
  group->FindChild("Label")->GetComponent<Text>()->SetText(std::string(what));
  const auto firstCap = group->FindChild("Keys")->Children().First();
  for (int index = 0; index < keys.Count(); ++index) {
    // The row already holds one cap, which serves the first key; only the later keys need copies.
    const auto cap = index == 0 ? firstCap : InstantiateBeside(firstCap);
    cap->GetComponentInChildren<Text>()->SetText(std::string(CapOf(keys[index])));
  }
  group->SetActive(true);
}

void LiveKeyHint::Play() { _animation->Play("Show"); }

}  // namespace Game
