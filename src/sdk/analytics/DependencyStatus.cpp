/*
 * Translates between statuses and their names, both ways, through one table that also supplies the
 * list of names.
 */
#include "sdk/analytics/DependencyStatus.h"

#include <array>

namespace sdk {

namespace {

struct Known {
  DependencyStatus status;
  const char* name;
};

// The array takes its size from these rows, and AllNames lists them in this order.
constexpr std::array kKnown{Known{DependencyStatus::Available, "Available"}, Known{DependencyStatus::Missing, "Missing"},
                            Known{DependencyStatus::Disabled, "Disabled"},   Known{DependencyStatus::Outdated, "Outdated"},
                            Known{DependencyStatus::Invalid, "Invalid"},     Known{DependencyStatus::Other, "Other"}};

}  // namespace

std::string DependencyStatuses::Name(DependencyStatus status) {
  for (const Known& known : kKnown)
    if (known.status == status) return known.name;
  // Reached only by a value that has no row in the table.
  return "Other";
}

// The match is exact, including case; an unknown name gives nullopt rather than Other.
std::optional<DependencyStatus> DependencyStatuses::FromName(const std::string& name) {
  for (const Known& known : kKnown)
    if (name == known.name) return known.status;
  return std::nullopt;
}

std::string DependencyStatuses::AllNames() {
  std::string names;
  for (const Known& known : kKnown) names += (names.empty() ? "" : ", ") + std::string(known.name);
  return names;
}

}  // namespace sdk
