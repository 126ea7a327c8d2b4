#include "engine/app/NetworkProbe.h"

#include <emscripten.h>

namespace engine {

// The browser's own online state: false when it knows the device has no network. It cannot
// tell a phone's carrier data from a local network, so online counts as the local network.
NetworkReachability NetworkProbe::Probe() {
  const bool online = EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
  return online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
