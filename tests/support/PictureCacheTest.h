#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/PictureCache.h"

namespace testing_support {

// A test with the picture cache open on a folder of its own: empty when the test starts, its
// counts at zero, closed and removed when it ends.
class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             ("storypick-pictures-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(folder);
    engine::PictureCache::Open(folder);
    engine::PictureCache::ResetCounts();
  }
  void TearDown() override {
    engine::PictureCache::Close();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
};

}  // namespace testing_support
