#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Reads our skeleton files (`Skeletons/<name>.json`, loaded with Resources::Load<SkeletonData>).
// Space is y-up, lengths in world units, angles in degrees counter-clockwise, times in seconds,
// colours "#rrggbb" or "#rrggbbaa".
//
//   {
//     "bones": [                                  parents before children; the first is the root
//       { "name": "root" },
//       { "name": "body", "parent": "root", "x": 0, "y": 1, "rotation": 0, "scaleX": 1, "scaleY": 1 }
//     ],
//     "slots": [                                  draw order: later slots draw on top
//       { "name": "body", "bone": "body", "color": "#ffffff", "attachment": "body" }
//     ],
//     "skins": {                                  skin -> slot -> attachment name -> attachment
//       "default": { "body": { "body": { "type": "rectangle", "x": -0.5, "y": 0, "width": 1, "height": 2,
//                                         "color": "#3366cc" } } },
//       "vay1":    { "dress": { "dress": { "type": "polygon", "points": [[-1, 0], [1, 0], [0, 1]],
//                                         "color": "#cc2244" } } }
//     },
//     "mix": { "default": 0.2, "pairs": [ { "from": "intro", "to": "idle", "duration": 0.1 } ] },
//     "animations": {
//       "idle": {
//         "duration": 1,                          optional; at least the last key's time, which is the default
//         "bones": { "body": {
//           "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 0.5, "y": 0.1, "curve": "stepped" } ],
//           "rotate":    [ { "time": 0, "angle": 0 } ],
//           "scale":     [ { "time": 0, "x": 1, "y": 1 } ] } },
//         "slots": { "eyes": {
//           "attachment": [ { "time": 0, "name": "open" }, { "time": 0.9, "name": null } ],
//           "color":      [ { "time": 0, "color": "#ffffff" } ] } }
//       }
//     }
//   }
//
// Only "bones" is required. Bone fields default to 0 (scales to 1); a slot's colour defaults to
// white and its attachment to none. An attachment is either a filled shape written exactly as in
// a vector sprite (rectangle, roundedRectangle, ellipse, polygon: see VectorShape), in bone
// units, or a sprite: { "type": "sprite", "sprite": "Sprites/Characters/Hat", "x": 0, "y": 0.5,
// "rotation": 0, "scaleX": 1, "scaleY": 1, "color": "#ffffff" }, 100 sprite pixels to a bone unit,
// placed on the bone by the optional offset, turn and scale and tinted by the optional colour.
// The skin named "default" is the skeleton's default skin. Translate and rotate keys are offsets
// from the setup pose and scale keys factors of it (see BoneKey); key times strictly increase and
// a key's "curve" is "linear" (the default) or "stepped". Attachment keys are always stepped.
// A setup or keyed attachment must exist for its slot in some skin, and a sprite must load.
// Unknown fields are errors, so a misspelt field is never silently ignored.
class SkeletonJson {
 public:
  // Null, with `error` naming the offending bone, slot, skin, animation or mix and what is wrong
  // with it, if the document is not a valid skeleton. `name` is the skeleton's name in later
  // error lines.
  static std::shared_ptr<SkeletonData> Read(const nlohmann::json& document, const std::string& name, std::string& error);
};

}  // namespace engine
