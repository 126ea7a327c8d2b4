#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "sdk/standin/AdErrorCode.h"

namespace sdk {

// Where the stand-ins get their adverts: every advert is our own house advert, and whether a
// request fills, how long it takes and whether showing fails come from the settings of its format.
class AdServer {
 public:
  using Answer = std::function<void(std::optional<AdErrorCode> error)>;

  // After the format's latency, answers with no error (an advert filled) or why none did. A
  // request that completes while the network cannot be reached fails with NetworkError.
  static void Request(const std::string& format, Answer answer);
  // Whether showing a loaded advert of the format fails this time.
  static bool DisplayFails(const std::string& format);

  // How many requests of the format the server has had this run, as its dashboard counts them.
  static int Requests(const std::string& format);
  static void Reset();

 private:
  static std::map<std::string, int>& requests();
};

}  // namespace sdk
