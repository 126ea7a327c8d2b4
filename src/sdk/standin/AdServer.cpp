/*
 * Plays the part of an advert server: a request is counted at once and answered through
 * PlatformWork after the format's latency. The counts sit in one static map, and the outcome comes
 * from SdkSettings and its dice.
 */
#include "sdk/standin/AdServer.h"

#include "engine/app/Application.h"
#include "sdk/standin/PlatformWork.h"
#include "sdk/standin/SdkSettings.h"

namespace sdk {

std::map<std::string, int>& AdServer::requests() {
  static std::map<std::string, int> counts;
  return counts;
}

void AdServer::Request(const std::string& format, Answer answer) {
  ++requests()[format];
  const FormatSettings settings = SdkSettings::Current().For(format);
  PlatformWork::After(settings.latency, [format, answer = std::move(answer)] {
    // The settings are read again here, so a fill or error changed while the request waits decides
    // its answer; only the latency is fixed when the request is made.
    const FormatSettings now = SdkSettings::Current().For(format);
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
      answer(AdErrorCode::NetworkError);
    else if (SdkSettings::Current().Chance(now.fill))
      answer(std::nullopt);
    else
      answer(now.error);
  });
}

bool AdServer::DisplayFails(const std::string& format) {
  return SdkSettings::Current().Chance(SdkSettings::Current().For(format).displayFail);
}

int AdServer::Requests(const std::string& format) {
  const auto found = requests().find(format);
  return found == requests().end() ? 0 : found->second;
}

void AdServer::Reset() { requests().clear(); }

}  // namespace sdk
