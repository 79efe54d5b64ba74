#pragma once

#include <string>
#include <vector>

#include "engine/reactive/observable.h"

namespace Engine {

/// The addresses with which the game is opened from outside. They are not to be trusted.
///
///     if (!link.empty() && IncomingLinks::ForwardToRunningClient(link)) return 0;
///     IncomingLinks::Listen(link);
class IncomingLinks {
 public:
  /// Hands a link to the client that runs on this root folder; false when none does.
  static bool ForwardToRunningClient(const std::string& url);
  /// Makes this process the running client, which `launchLink` opened unless it is empty.
  static void Listen(const std::string& launchLink = {});

  /// The latest link, the one that launched the game included; empty when there has been none.
  static const std::string& Latest();
  /// Links that arrive while the game runs.
  static Observable<std::string> OnActivated();
  /// Makes the desktop open links of `scheme` with this program, started with `arguments` and the link, which then
  /// hands the link to the client that runs (`ForwardToRunningClient`).
  static void RegisterScheme(const std::string& scheme, const std::vector<std::string>& arguments);
  /// Acts as if a link had arrived.
  static void Activate(const std::string& url);
};

}  // namespace Engine
