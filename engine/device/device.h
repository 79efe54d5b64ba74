#pragma once

#include <string>

#include "engine/core/disposable.h"

namespace Engine {

/// The phone's identity and its small services. A run without a display keeps their effects to itself.
class Device {
 public:
  static constexpr char AppVersion[] = "1.0.0";
  /// The Android release whose behaviour the engine stands in for.
  static constexpr int SdkLevel = 33;

  /// 32 hexadecimal digits, made once for each root folder.
  static std::string UniqueIdentifier();
  /// Whether the game runs on a desktop, rather than in a window of its own without one, as under the driver.
  static bool HasDesktop();
  static std::string Model();

  static std::string Clipboard();
  static void SetClipboard(const std::string& text);

  /// Hands an http, https or mailto address to the system, and records it in the `Outbox` as "open". Anything else is
  /// refused with a warning and false.
  static bool OpenUrl(const std::string& url);

  /// Shows a short message over everything else for two seconds.
  static void ShowToast(const std::string& text);

  /// Keeps the screen from sleeping while any of the guards lives.
  static Disposable KeepAwake();
  static bool IsKeptAwake();

  /// The share sheet: records the text and a copy of the picture in the `Outbox` as "share", and puts the text on the
  /// clipboard.
  static void Share(const std::string& text, const std::string& picturePath = {});

  /// A short buzz of the phone, recorded in the `Outbox` as "vibration"; a desktop has nothing to buzz.
  static void Vibrate();
};

}  // namespace Engine
