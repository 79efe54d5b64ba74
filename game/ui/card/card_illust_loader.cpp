#include "game/ui/card/card_illust_loader.h"

#include "engine/core/failures.h"
#include "engine/render/texture.h"
#include "game/masters/cards/card_master.h"
#include "game/masters/cards/rarity_master.h"
#include "game/ui/card/premium_card.h"

namespace Game {

struct CardIllustLoader::State : RefCounted {
  /// The number of the latest load; an earlier one gives none.
  int Latest = 0;
  bool IsOwnerGone = false;
  Ref<PremiumCard> Moving;
  Disposable Hold;

  void Release() {
    ++Latest;
    Moving = nullptr;
    Hold.Dispose();
  }
  bool IsLatest(int number) const { return number == Latest && !IsOwnerGone; }
};

namespace {

CardIllustLoader::Sources& CurrentSources() {
  static CardIllustLoader::Sources sources{
      .Moving =
          [](const Ref<Card>& card) {
            CardIllustLoader::MovingIllust moving;
            moving.Scene = PremiumCardManager::Instance()->GetOrCreate(card, moving.Hold);
            moving.Render = moving.Scene->LoadAsync();
            return moving;
          },
      .Still = [](const Ref<Card>& card) { return card->LoadCardImageAsync(); },
  };
  return sources;
}

}  // namespace

Task<Ref<Texture>> CardIllustLoader::LoadStillAsync(Ref<State> state, int number, Ref<Card> card) {
  const auto still = co_await CurrentSources().Still(card);
  co_return state->IsLatest(number) ? still : nullptr;
}

/// A moving illustration that fails is reported, as any failed load is, and the still picture takes its place.
Task<Ref<Texture>> CardIllustLoader::LoadMovingAsync(Ref<State> state, int number, Ref<Card> card,
                                                     Task<Ref<Texture>> render) {
  const auto loaded = co_await render.Settled();
  if (!state->IsLatest(number)) co_return nullptr;
  if (const auto failure = loaded.Failure()) Failures::Report(failure);
  if (loaded.IsSucceeded() && loaded.Result()) co_return loaded.Result();

  state->Moving = nullptr;
  state->Hold.Dispose();
  co_return co_await LoadStillAsync(state, number, card);
}

CardIllustLoader::Sources CardIllustLoader::SetSources(Sources sources) {
  return std::exchange(CurrentSources(), std::move(sources));
}

CardIllustLoader::CardIllustLoader() : _state(New<State>()) {
  // As a member of a component it ends with it, rather than when the last reference to the shell goes.
  if (Object* owner = Object::Containing(this)) {
    owner->Keep(Disposable([state = _state] {
      state->IsOwnerGone = true;
      state->Release();
    }));
  }
}

CardIllustLoader::~CardIllustLoader() { _state->Release(); }

bool CardIllustLoader::IsMoving(const Card& card) {
  return card.IllustType == CardIllustType::MaxLimitBreak && card.Master()->Rarity()->HasPremiumIllust();
}

Task<Ref<Texture>> CardIllustLoader::LoadAsync(Ref<Card> card, bool isPaused) {
  // Let go only once the new one is held, so that the same card again keeps its render.
  const Disposable former = std::move(_state->Hold);
  _state->Moving = nullptr;
  const int number = ++_state->Latest;
  if (_state->IsOwnerGone) return Task<Ref<Texture>>::FromResult(nullptr);
  if (!IsMoving(*card)) return LoadStillAsync(_state, number, std::move(card));

  MovingIllust moving = CurrentSources().Moving(card);
  _state->Moving = moving.Scene;
  _state->Hold = std::move(moving.Hold);
  if (moving.Scene) moving.Scene->SetActive(!isPaused);
  return LoadMovingAsync(_state, number, std::move(card), std::move(moving.Render));
}

bool CardIllustLoader::IsMoving() const { return static_cast<bool>(_state->Moving); }

void CardIllustLoader::SetPlaying(bool isPlaying) {
  if (_state->Moving) _state->Moving->SetActive(isPlaying);
}

void CardIllustLoader::Release() { _state->Release(); }

}  // namespace Game
