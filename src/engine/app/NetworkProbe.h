#pragma once

#include "engine/app/Application.h"

namespace engine {

// Reads the network state: on the desktop, reachable when a non-loopback interface is up and a
// default route exists; in the browser, its online state.
class NetworkProbe {
 public:
  static NetworkReachability Probe();
};

}  // namespace engine
