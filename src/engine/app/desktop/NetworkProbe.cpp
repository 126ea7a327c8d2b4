#include "engine/app/NetworkProbe.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace {

bool HasUpInterface() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) found = true;
  }
  freeifaddrs(list);
  return found;
}

// /proc/net/route lists the default route with destination 00000000.
bool HasDefaultRoute() {
  std::ifstream routes("/proc/net/route");
  std::string line;
  std::getline(routes, line);
  while (std::getline(routes, line)) {
    std::istringstream fields(line);
    std::string iface, destination;
    fields >> iface >> destination;
    if (destination == "00000000" && iface != "lo") return true;
  }
  return false;
}

}  // namespace

// Read once: the interfaces are walked and the routes read from a file, and a run is short.
NetworkReachability NetworkProbe::Probe() {
  static const NetworkReachability probed = HasUpInterface() && HasDefaultRoute()
                                                ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                : NetworkReachability::NotReachable;
  return probed;
}

}  // namespace engine
