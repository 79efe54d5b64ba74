#pragma once

#include <string>

namespace Engine {

/// A self-signed certificate for "localhost" and 127.0.0.1 with its key, both PEM. Clients trust it as their root.
struct LocalhostCertificate {
  static LocalhostCertificate Generate();

  std::string Certificate;
  std::string PrivateKey;
};

}  // namespace Engine
