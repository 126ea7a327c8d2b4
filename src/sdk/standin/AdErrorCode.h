#pragma once

#include <optional>
#include <string>

namespace sdk {

// Why an advert did not load or show, as both advert SDKs report it. Each code has a name the
// games print in their logs, and a readable message.
enum class AdErrorCode { NoFill = 204, NetworkError = 1001, Timeout = 1002, InvalidRequest = 1003, InternalError = 1004,
                         AlreadyShowing = 2001, NotReady = 2002, DisplayFailed = 2003 };

class AdErrors {
 public:
  static std::string Name(AdErrorCode code);
  static std::string Message(AdErrorCode code);
  // The code of that name, or nothing for a name no SDK uses.
  static std::optional<AdErrorCode> FromName(const std::string& name);
  // "NoFill, NetworkError, ...": for the error line of a bad setting.
  static std::string AllNames();
};

}  // namespace sdk
