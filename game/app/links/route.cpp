/*
 * Keeps one table from target names to the ways of opening them, and opens scenes and popups
 * through it. Route constructors fill it, merging the parts declared for one target into one
 * entry. Links then come in through FollowAsync and code through RouteTable, and the two try an
 * entry's parts in different orders. Clashing declarations are recorded as they happen, and Faults
 * adds the wanted destinations that no suitable route serves.
 */
#include "game/app/links/route.h"

#include "engine/core/log.h"
#include "game/app/extensions/popup_extensions.h"
#include "game/ui/popup/full_screen_popup.h"
#include "pumice/popup/popup_creator.h"
#include "pumice/scene/scene_manager.h"

namespace Game {
namespace {

struct Entry {
  std::string Target;
  Route::LinkOpener Link = nullptr;
  // A type-erased function pointer, which any_cast gives back only for exactly the type that was
  // stored.
  std::any Code;
  bool CodeTakesArguments = false;
  const Type* Scene = nullptr;
  const Type* Popup = nullptr;
};

struct Table {
  Array<Entry> Entries;
  Array<std::string> Faults;
  /// Destinations, and whether code hands them something.
  Array<std::pair<std::string, bool>> Wanted;

  Entry* Find(std::string_view target) {
    for (Entry& entry : Entries) {
      if (entry.Target == target) return &entry;
    }
    return nullptr;
  }
};

// Filled by static objects of every feature, before main.
Table& TheTable() {
  // Made at first use, so a static Route in any source file can register whatever the order of
  // initialization, and never destroyed.
  static auto& table = *new Table;
  return table;
}

const Entry& EntryOf(std::string_view target) {
  const Entry* entry = TheTable().Find(target);
  if (!entry) throw ArgumentError("No route leads to " + std::string(target));
  return *entry;
}

/// A popup's `ShowAsync` ends once it is open; whoever follows a route to it waits for its close, as for any popup.
Task<> OpenPopUpAsync(Ref<PopupContentBase> content) {
  co_await content->ShowAsync();
  co_await WaitUntilDestroyed(content);
}

Task<> OpenPopUp(const Type& popup) { return OpenPopUpAsync(PopupCreator::Create(popup)); }

Task<> OpenFullScreenPopUp(const Type& popup) { return FullScreenPopupCreator::Create(popup)->ShowAsync(); }

/// With its plain show, framed as its class asks.
Task<> ShowPopupAsync(const Type& popup) {
  return popup.Is<PopupContentBase>() ? OpenPopUp(popup) : OpenFullScreenPopUp(popup);
}

}  // namespace

Route::Route(std::string_view target, LinkOpener open) : Route(target, Parts{.Link = open}) {}

Route::Route(std::string_view target, Parts parts) {
  Table& table = TheTable();
  Entry* entry = table.Find(target);
  if (!entry) {
    entry = &table.Entries.Add({});
    entry->Target = target;
  }
  // True when the part is still free. Otherwise the first declaration stays and a fault is noted:
  // two ToScene calls for one target, one with code and one with a link opener, clash on Scene,
  // yet both openers are kept.
  const auto twice = [&](bool taken) {
    if (taken) table.Faults.Add(std::string(target) + " is routed twice");
    return !taken;
  };
  if (parts.Link && twice(entry->Link != nullptr)) entry->Link = parts.Link;
  if (parts.Code.has_value() && twice(entry->Code.has_value())) {
    entry->Code = std::move(parts.Code);
    entry->CodeTakesArguments = parts.CodeTakesArguments;
  }
  if (parts.Scene && twice(entry->Scene != nullptr)) entry->Scene = parts.Scene;
  if (parts.Popup && twice(entry->Popup != nullptr)) entry->Popup = parts.Popup;
}

// Not a coroutine, so an unknown target throws at the call itself, before any task exists. The
// link opener comes first and is the only part that receives the parameters.
Task<> Route::FollowAsync(std::string_view target, Parameters parameters) {
  const Entry* entry = TheTable().Find(target);
  if (!entry) throw ArgumentError("A link names " + std::string(target) + ", to which no route leads");
  if (entry->Link) return entry->Link(std::move(parameters));
  if (entry->Popup) return ShowPopupAsync(*entry->Popup);
  // Such a scene is only ever reached from the one before it, which hands it the song, the card or the live that it
  // shows; a link has none of that to give, so the player stays where they are.
  if (entry->CodeTakesArguments || !entry->Code.has_value() ||
      (entry->Scene && entry->Scene->FindMark<NeedsContext>())) {
    Log::Warning("A link names " + std::string(target) + ", which opens only from the screen before it");
    return {};
  }
  // The cast holds because CodeTakesArguments is also set for a Question without arguments, whose
  // Task<Answer> would throw bad_any_cast here.
  return std::any_cast<Task<> (*)()>(entry->Code)();
}

bool Route::Exists(std::string_view target) { return TheTable().Find(target) != nullptr; }

// Null both for an unknown target and for one without a scene, such as a popup.
const Type* Route::SceneOf(std::string_view target) {
  const Entry* entry = TheTable().Find(target);
  return entry ? entry->Scene : nullptr;
}

Array<std::string> Route::Targets() {
  return TheTable().Entries.Select([](const Entry& entry) { return entry.Target; });
}

Array<std::string> Route::ScenesThatOpenAlone() {
  Array<std::string> scenes;
  for (const Entry& entry : TheTable().Entries) {
    const bool opensAlone = entry.Link || (entry.Code.has_value() && !entry.CodeTakesArguments);
    if (!entry.Scene || !opensAlone) continue;
    if (!entry.Scene->FindMark<NeedsContext>()) scenes.Add(entry.Target);
  }
  return scenes;
}

Array<std::string> Route::Faults() {
  Table& table = TheTable();
  // A copy, so that repeated calls don't pile up faults in the table.
  Array<std::string> faults = table.Faults;
  for (const auto& [target, withArguments] : table.Wanted) {
    const Entry* entry = table.Find(target);
    if (!entry) {
      faults.Add("nothing routes " + target + ": declare it beside its presenter");
    } else if (!entry->Code.has_value() && (withArguments || (!entry->Link && !entry->Popup))) {
      faults.Add(target + " has no route that code can take with what it hands over");
    }
  }
  return faults;
}

const std::any& RouteTable::CodeOpener(std::string_view target, const std::type_info& wanted) {
  const Entry& entry = EntryOf(target);
  if (!entry.Code.has_value() || entry.Code.type() != wanted) {
    throw ArgumentError(std::string(target) + " has no route that takes what code hands it");
  }
  return entry.Code;
}

// Code comes before popup and link here, so a target with both openers runs Code for code and Link
// for a link. Code that takes arguments makes CodeOpener throw, with no fallback to the other
// parts.
Task<> RouteTable::OpenPlainAsync(std::string_view target) {
  const Entry& entry = EntryOf(target);
  if (entry.Code.has_value()) return std::any_cast<Task<> (*)()>(CodeOpener(target, typeid(Task<>(*)())))();
  if (entry.Popup) return ShowPopupAsync(*entry.Popup);
  if (entry.Link) return entry.Link({});
  throw ArgumentError(std::string(target) + " has no route that code can take");
}

// Looks nothing up, as the route may be declared later; Faults compares the two.
void RouteTable::Want(std::string_view target, bool withArguments) {
  TheTable().Wanted.Add({std::string(target), withArguments});
}

const Type* RouteTable::SceneOf(std::string_view target) { return Route::SceneOf(target); }

const Type* RouteTable::CurrentSceneType() { return SceneManager::CurrentSceneType(); }

Task<bool> RouteTable::BackToOrOpenAsync(std::function<bool(const Type&)> condition, const Type& scene) {
  return SceneManager::BackToOrLoadAsync(std::move(condition), scene);
}

Task<> RouteTable::BackToAsync(const Type& scene) { return SceneManager::BackToAsync(scene); }

}  // namespace Game
