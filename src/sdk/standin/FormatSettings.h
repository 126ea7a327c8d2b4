#pragma once

#include "sdk/standin/AdErrorCode.h"

namespace sdk {

// How the stand-ins serve one advert format.
struct FormatSettings {
  double fill = 1;                           // chance, 0..1, that a load gets an advert
  double latency = 0.5;                      // real seconds a load (or the start-up) takes
  AdErrorCode error = AdErrorCode::NoFill;   // what a load that gets no advert reports
  double displayFail = 0;                    // chance, 0..1, that showing a loaded advert fails
  double length = 0;                         // real seconds a full-screen advert plays before it can be closed
};

}  // namespace sdk
