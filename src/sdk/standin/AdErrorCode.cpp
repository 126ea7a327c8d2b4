/*
 * Keeps one table of error codes with their names and messages, and answers lookups in both
 * directions by scanning it. Going from a code to its text always gives an entry, while going from
 * a name to a code can come back empty, which is how the settings check tells a bad name from a
 * good one.
 */
#include "sdk/standin/AdErrorCode.h"

#include <array>

namespace sdk {

namespace {

struct Known {
  AdErrorCode code;
  const char* name;
  const char* message;
};

constexpr std::array kKnown{
    Known{AdErrorCode::NoFill, "NoFill", "No advert to show for this request"},
    Known{AdErrorCode::NetworkError, "NetworkError", "The network cannot be reached"},
    Known{AdErrorCode::Timeout, "Timeout", "The advert server did not answer in time"},
    Known{AdErrorCode::InvalidRequest, "InvalidRequest", "The ad unit or the request is not valid"},
    Known{AdErrorCode::InternalError, "InternalError", "Something went wrong inside the advert SDK"},
    Known{AdErrorCode::AlreadyShowing, "AlreadyShowing", "Another full-screen advert is on screen"},
    Known{AdErrorCode::NotReady, "NotReady", "No loaded advert to show"},
    Known{AdErrorCode::DisplayFailed, "DisplayFailed", "The advert could not be displayed"},
};

const Known& Find(AdErrorCode code) {
  for (const Known& known : kKnown)
    if (known.code == code) return known;
  // A code outside the table reads as InternalError, the entry at index 4, so an entry added or
  // moved above it has to change this index too.
  return kKnown[4];
}

}  // namespace

std::string AdErrors::Name(AdErrorCode code) { return Find(code).name; }

std::string AdErrors::Message(AdErrorCode code) { return Find(code).message; }

std::optional<AdErrorCode> AdErrors::FromName(const std::string& name) {
  for (const Known& known : kKnown)
    if (name == known.name) return known.code;
  return std::nullopt;
}

std::string AdErrors::AllNames() {
  std::string names;
  for (const Known& known : kKnown) names += (names.empty() ? "" : ", ") + std::string(known.name);
  return names;
}

}  // namespace sdk
