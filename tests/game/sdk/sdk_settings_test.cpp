#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "sdk/analytics/CollectorAddress.h"
#include "sdk/standin/SdkSettings.h"

using sdk::AdErrorCode;
using sdk::SdkSettings;

namespace {

SdkSettings With(const std::map<std::string, std::string>& values) {
  SdkSettings settings;
  std::string error;
  EXPECT_TRUE(settings.Apply(values, error)) << error;
  return settings;
}

TEST(SdkSettings, AFormatFallsBackToItsParentThenToTheGeneralValue) {
  const SdkSettings settings = With({{"fill", "0.5"}, {"appopen.fill", "0"}, {"appopen.tier2.fill", "1"},
                                     {"latency", "2"}, {"rewarded.error", "Timeout"}, {"interstitial.length", "3"}});
  EXPECT_EQ(settings.For("appopen.tier2").fill, 1);
  EXPECT_EQ(settings.For("appopen.tier1").fill, 0) << "tier 1 has no value of its own: appopen's";
  EXPECT_EQ(settings.For("interstitial").fill, 0.5) << "the general value";
  EXPECT_EQ(settings.For("mobile.interstitial").latency, 2);
  EXPECT_EQ(settings.For("rewarded").error, AdErrorCode::Timeout);
  EXPECT_EQ(settings.For("interstitial").error, AdErrorCode::NoFill) << "the built-in default";
  EXPECT_EQ(settings.For("interstitial").length, 3);
  EXPECT_EQ(settings.For("mobile.interstitial").length, 0) << "another format's value is not taken";
}

TEST(SdkSettings, ABadPairChangesNothingAndSaysWhy) {
  struct Case {
    std::map<std::string, std::string> values;
    std::string says;
  };
  const Case cases[] = {
      {{{"fil", "1"}}, "'fil' is not an SDK stand-in setting"},
      {{{"video.fill", "1"}}, "'video.fill' is not an SDK stand-in setting"},
      {{{"fill", "1.5"}}, "'fill' takes a chance from 0 to 1, not '1.5'"},
      {{{"interstitial.latency", "-1"}}, "'interstitial.latency' takes seconds, 0 or more, not '-1'"},
      {{{"rewarded.length", "inf"}}, "'rewarded.length' takes seconds, 0 or more, not 'inf'"},
      {{{"banner.error", "Nope"}}, "'banner.error' takes an error name (NoFill, NetworkError"},
      {{{"analytics.status", "Fine"}}, "'analytics.status' takes a dependency status (Available, Missing"},
      {{{"seed", "x"}}, "'seed' takes a whole number"},
      {{{"fill", "0"}, {"rewarded.displayfail", "often"}}, "'rewarded.displayfail' takes a chance"},
  };
  for (const Case& c : cases) {
    SdkSettings settings;
    std::string error;
    EXPECT_FALSE(settings.Apply(c.values, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(settings.For("rewarded").fill, 1) << "nothing of a rejected batch is kept";
  }
}

TEST(SdkSettings, DisplayFailTakesTrueAndFalseAndAnalyticsStatusItsNames) {
  const SdkSettings settings = With({{"interstitial.displayfail", "true"}, {"analytics.status", "Missing"}});
  EXPECT_EQ(settings.For("interstitial").displayFail, 1);
  EXPECT_EQ(settings.analyticsStatus(), sdk::DependencyStatus::Missing);
  EXPECT_EQ(SdkSettings().analyticsStatus(), sdk::DependencyStatus::Available);
}

// The collector's address: http(s), a host, maybe a port, then visible characters; nothing
// else is sent to. A refused one is not repeated back, as it may carry the collector's key.
TEST(SdkSettings, TheAnalyticsEndpointIsAnHttpAddressOrNothing) {
  const char* good[] = {"", "http://127.0.0.1:8123/events", "https://collect.example.com/v1/batch?key=abc%20d",
                        "HTTPS://Example.com", "http://[::1]:9000/", "http://host-name.example:1/path"};
  const char* bad[] = {"ftp://example.com/", "example.com/events", "http://", "http://host:0/", "http://host:65536/",
                       "http://user:pass@example.com/", "http://exa mple.com/", "https://example.com/a b",
                       "https://example.com/#part", "http://.example.com/", "http://host:12ab/"};
  for (const char* address : good) {
    EXPECT_EQ(With({{"analytics.endpoint", address}}).analyticsEndpoint(), address);
    EXPECT_TRUE(*address == 0 || sdk::CollectorAddress::IsWellFormed(address)) << address;
  }
  for (const char* address : bad) {
    SdkSettings settings;
    std::string error;
    EXPECT_FALSE(settings.Apply({{"analytics.endpoint", address}}, error)) << address;
    EXPECT_EQ(error, "'analytics.endpoint' takes an http:// or https:// address, or nothing");
    EXPECT_FALSE(sdk::CollectorAddress::IsWellFormed(address)) << address;
  }
  EXPECT_EQ(SdkSettings().analyticsEndpoint(), "") << "events stay on the device unless told";
}

TEST(SdkSettings, TheSameSeedRollsTheSameFills) {
  SdkSettings first = With({{"seed", "42"}});
  SdkSettings second = With({{"seed", "42"}});
  int same = 0;
  for (int i = 0; i < 50; ++i) same += first.Chance(0.5) == second.Chance(0.5);
  EXPECT_EQ(same, 50);
}

TEST(SdkSettings, AFileIsOneObjectOfSettingsWithNotes) {
  const auto dir = std::filesystem::temp_directory_path() / "storypick-sdk-settings-test";
  std::filesystem::create_directories(dir);
  const auto file = dir / "sdk.json";
  std::ofstream(file) << R"({"_about": "a note", "latency": 0.25, "rewarded.length": 5, "banner.displayfail": false})";
  SdkSettings settings;
  std::string error;
  ASSERT_TRUE(settings.ApplyFile(file, error)) << error;
  EXPECT_EQ(settings.For("banner").latency, 0.25);
  EXPECT_EQ(settings.For("rewarded").length, 5);

  std::ofstream(file) << R"({"latency": "soon"})";
  EXPECT_FALSE(settings.ApplyFile(file, error));
  EXPECT_NE(error.find("sdk.json: 'latency' takes seconds"), std::string::npos) << error;
  std::ofstream(file) << R"([1, 2])";
  EXPECT_FALSE(settings.ApplyFile(file, error));
  EXPECT_NE(error.find("expected one object of settings"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

}  // namespace
