#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/ads/AdsFixture.h"
#include "game/ads/GoogleAdmob.h"
#include "sdk/mediation/AdMediation.h"
#include "sdk/standin/AdServer.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kLatency = 0.5;

class LoadChainTest : public testing_support::AdsFixture {
 protected:
  game::GoogleAdmob& SecondDriver() { return *game::AdsManager::Instance->GetComponent<game::GoogleAdmob>(); }
};

// Every unit's loads never fill, and every unit is asked for again after every frame: each
// request joins the load in flight or the retry scheduled, so the advert server sees one chain
// per unit, with the unit's back-off between a failure and the next load (to a frame: a load's
// latency is real time, a retry's wait game time).
TEST_F(LoadChainTest, RequestsDuringALoadOrARetryJoinItAndKeepTheBackOff) {
  struct Case {
    const char* unit;
    const char* format;  // the advert server's name for it
    std::function<void()> request;
    std::vector<double> waits;  // after each failed load, before the next; the last one repeats
  };
  const auto rewardedDismissed = [] {
    sdk::AdMediation::Events().rewarded.hidden.Invoke(game::AdsSettings::Get().RewardedAdUnitId, sdk::AdInfo{});
  };
  const double reloadDelay = game::AdsObjects::kTimeLoadIntersAd;
  const Case cases[] = {
      {"interstitial shown", "interstitial", [this] { Ads().ShowInterstitialAd(game::AdPlacement::kWin); }, {2, 4, 8}},
      // A dismissal asks for the next rewarded advert at once.
      {"rewarded dismissed", "rewarded", rewardedDismissed, {2, 4, 8, 16, 32}},
      // The second driver waits at least the facade's reload delay.
      {"second driver's interstitial shown", "mobile.interstitial", [this] { SecondDriver().ShowIntersAds(); },
       {reloadDelay, 4, 8}},
      // No retries: the next show after a failure asks again.
      {"second driver's rewarded shown", "mobile.rewarded", [this] { SecondDriver().ShowAdsReward(); }, {0}},
      {"second driver's banner shown", "mobile.banner", [this] { SecondDriver().ShowBanner(); }, {0}},
  };
  std::map<std::string, std::vector<double>> times;
  for (const Case& c : cases)
    Settings({{std::string(c.format) + ".fill", "0"}, {std::string(c.format) + ".latency", std::to_string(kLatency)}});
  BuildAds();
  const double end = engine::Time::realtimeSinceStartup + 2 + 4 + 8 + 16 + 32 + 6 * kLatency + 1;
  while (engine::Time::realtimeSinceStartup < end) {
    std::map<std::string, int> before;
    for (const Case& c : cases) before[c.format] = sdk::AdServer::Requests(c.format);
    Step();
    for (const Case& c : cases) c.request();
    for (const Case& c : cases) {
      const int added = sdk::AdServer::Requests(c.format) - before[c.format];
      ASSERT_LE(added, 1) << c.unit << " at " << engine::Time::realtimeSinceStartup;
      if (added == 1) times[c.format].push_back(engine::Time::realtimeSinceStartup);
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    const std::vector<double>& requests = times[c.format];
    ASSERT_GT(requests.size(), c.waits.size());
    for (size_t i = 1; i < requests.size(); ++i) {
      const double wait = c.waits[std::min(i, c.waits.size()) - 1];
      EXPECT_NEAR(requests[i] - requests[i - 1], wait + kLatency, kFrame + 1e-6) << "load " << i + 1;
    }
  }
}

}  // namespace
