#pragma once

#include <optional>
#include <string>

namespace sdk {

// The outcome of the analytics SDK's dependency check: Available, or the reason it is not.
enum class DependencyStatus { Available, Missing, Disabled, Outdated, Invalid, Other };

class DependencyStatuses {
 public:
  static std::string Name(DependencyStatus status);
  static std::optional<DependencyStatus> FromName(const std::string& name);
  static std::string AllNames();
};

}  // namespace sdk
