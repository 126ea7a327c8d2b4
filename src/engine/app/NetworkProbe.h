#pragma once

#include "engine/app/Application.h"

namespace engine {

// Reads the machine's network state: reachable when a non-loopback interface is up and a default
// route exists.
class NetworkProbe {
 public:
  static NetworkReachability Probe();
};

}  // namespace engine
