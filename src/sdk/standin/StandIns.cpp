#include "sdk/standin/StandIns.h"

#include "sdk/analytics/Analytics.h"
#include "sdk/mediation/AdMediation.h"
#include "sdk/mobileads/MobileAds.h"
#include "sdk/standin/AdServer.h"
#include "sdk/standin/FullScreenAds.h"
#include "sdk/standin/PlatformWork.h"
#include "sdk/standin/SdkSettings.h"

namespace sdk {

void StandIns::Reset() {
  // Waiting work and the advert on screen point into the SDKs, so they go first.
  PlatformWork::Reset();
  FullScreenAds::Reset();
  AdMediation::Reset();
  MobileAds::Reset();
  AdServer::Reset();
  Analytics::Reset();
  SdkSettings::Current().Reset();
}

}  // namespace sdk
