/*
 * Turns command-line words into an Options value. Parse walks the words once, looking each up
 * first among the flags, which stand alone, and then among the options that consume the following
 * word. Both tables map a name to a small function that changes the Options being built, so a new
 * option needs a table entry, a field and a line in Usage. The first bad word ends the parse, and
 * a partly filled Options is never returned.
 */
#include "main/Options.h"

#include <functional>
#include <map>

#include "engine/core/DecimalText.h"

namespace game {

namespace {

std::optional<double> ReadNumber(const std::string& text) { return engine::DecimalText::ReadDouble(text); }

// An option that takes a value: reads it into `options`, or says why it cannot.
using ValueReader = std::function<bool(Options& options, const std::string& value, std::string& why)>;

// Reads a number of seconds and leaves the field untouched on failure. Zero depends on the option:
// "--seconds 0" is accepted, but "--fixed-dt 0" is refused, since a step of zero would never
// advance time.
bool ReadPositive(double& field, const std::string& value, std::string& why, bool allowZero) {
  const auto number = ReadNumber(value);
  if (!number || *number < 0 || (*number == 0 && !allowZero)) {
    why = allowZero ? "needs a number of seconds, 0 or more" : "needs a number of seconds above 0";
    return false;
  }
  field = *number;
  return true;
}

// The field is overwritten even when the text is bad, becoming empty. That does no harm because
// Parse then returns no Options at all.
bool ReadSize(std::optional<FrameSize>& field, const std::string& value, std::string& why) {
  field = FrameSize::Read(value);
  if (!field) why = "needs " + FrameSize::Form();
  return field.has_value();
}

// The readers are keyed by option name and return false with a reason in `why`, to which Parse
// adds the name and the value. The map is built once and returned by reference. Parse compares an
// iterator from one call with end() from another, which is valid only because both calls give the
// same map.
const std::map<std::string, ValueReader>& ValueOptions() {
  static const std::map<std::string, ValueReader> readers = {
      {"--fixed-dt", [](Options& o, const std::string& v, std::string& why) { return ReadPositive(o.fixedDt, v, why, false); }},
      {"--seconds", [](Options& o, const std::string& v, std::string& why) { return ReadPositive(o.seconds, v, why, true); }},
      {"--data-dir", [](Options& o, const std::string& v, std::string&) { o.dataDir = v; return true; }},
      {"--assets", [](Options& o, const std::string& v, std::string&) { o.assets = v; return true; }},
      {"--script", [](Options& o, const std::string& v, std::string&) { o.script = v; return true; }},
      {"--state", [](Options& o, const std::string& v, std::string&) { o.state = v; return true; }},
      {"--screenshot", [](Options& o, const std::string& v, std::string&) { o.screenshot = v; return true; }},
      {"--net",
       [](Options& o, const std::string& v, std::string& why) {
         if (v != "on" && v != "off") {
           why = "takes on or off";
           return false;
         }
         // Set only when the option is given, so an empty `net` still means that the machine's own
         // reachability applies.
         o.net = v == "on";
         return true;
       }},
      {"--ads", [](Options& o, const std::string& v, std::string& why) { return o.ads.Apply(v, why); }},
      {"--size", [](Options& o, const std::string& v, std::string& why) { return ReadSize(o.size, v, why); }},
      {"--renderer",
       [](Options& o, const std::string& v, std::string& why) {
         const auto preference = engine::RendererChoice::Parse(v);
         if (!preference) {
           why = "takes auto, gl or software";
           return false;
         }
         o.renderer = *preference;
         return true;
       }},
      {"--frame-stats", [](Options& o, const std::string& v, std::string&) { o.frameStats = v; return true; }},
  };
  return readers;
}

// These take no value, so the word after one is read as the next option. Like ValueOptions, this
// must return the same map on each call.
const std::map<std::string, std::function<void(Options&)>>& FlagOptions() {
  static const std::map<std::string, std::function<void(Options&)>> flags = {
      {"--headless", [](Options& o) { o.headless = true; }},
      {"--help", [](Options& o) { o.help = true; }},
      {"-h", [](Options& o) { o.help = true; }},
      {"--version", [](Options& o) { o.version = true; }},
      {"--check-content", [](Options& o) { o.checkContent = true; }},
      {"--check-release", [](Options& o) { o.checkRelease = true; }},
  };
  return flags;
}

}  // namespace

// Splits at the first 'x' and reads both sides by the same rule. "1080x1920" gives 1080 and 1920.
// "1080x1920x2" fails because its second side, "1920x2", holds a character that is not a digit.
std::optional<FrameSize> FrameSize::Read(const std::string& text) {
  const auto cross = text.find('x');
  if (cross == std::string::npos) return std::nullopt;
  auto side = [](const std::string& digits) -> std::optional<int> {
    // Signs, spaces and decimal points are refused here. The limit of five digits keeps the number
    // at 99999 or less, so std::stoi cannot overflow and throw before the range test below.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    const int number = std::stoi(digits);
    if (number < 1 || number > kLargestSide) return std::nullopt;
    return number;
  };
  const auto width = side(text.substr(0, cross)), height = side(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return FrameSize{*width, *height};
}

std::string FrameSize::Form() {
  return "WIDTHxHEIGHT in pixels, each 1 to " + std::to_string(kLargestSide) + ", e.g. 1080x1920";
}

// For "--headless --seconds 5" the first word sets a flag, the second finds a reader and the third
// is consumed as its value, leaving `seconds` at 5. Options not named keep the defaults from the
// struct.
std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (const auto flag = FlagOptions().find(name); flag != FlagOptions().end()) {
      flag->second(options);
      continue;
    }
    const auto reader = ValueOptions().find(name);
    if (reader == ValueOptions().end()) {
      error = "unknown option '" + name + "' (see --help)";
      return std::nullopt;
    }
    // Checked before the value is read, since args[++i] would otherwise run past the end. An empty
    // word still counts as a value here, and it is up to the reader to refuse it.
    if (i + 1 == args.size()) {
      error = name + " needs a value (see --help)";
      return std::nullopt;
    }
    std::string why;
    // The increment moves past the value, so the loop does not take it for an option. It also
    // means that args[i] in the message below is the value, while `name` still refers to the
    // option.
    if (!reader->second(options, args[++i], why)) {
      error = name + " " + args[i] + ": " + why;
      return std::nullopt;
    }
  }
  return options;
}

// Printed by --help. The defaults and ranges are written out by hand, so they must be changed
// together with the Options fields and the readers above.
std::string Options::Usage() {
  return R"(usage: storypick [options]
  --headless          no window and no audio; frames advance by the fixed step
  --fixed-dt S        headless frame step in seconds (default 1/60)
  --data-dir DIR      saved preferences, log.txt, analytics.jsonl (default: the per-user data folder)
  --assets DIR        asset root (default: the assets beside the program)
  --script FILE       run the script (- for standard input); the run ends when it ends
  --seconds N         headless without a script: play N seconds, then quit (default 10)
  --state FILE        write a state snapshot (JSON) when the run ends
  --screenshot FILE   write a PNG of the last frame when the run ends
  --net on|off        network reachability (default: the machine's)
  --size WxH          the window's size, or the headless frame's (default 1080x1920 headless)
  --renderer R        the window's renderer: auto, gl or software (default auto: gl unless it
                      runs on a CPU rasteriser, where software draws faster)
  --frame-stats FILE  at the end of the run write frame timings, memory and textures as JSON
  --ads SPEC          SDK stand-in settings, key=value pairs separated by commas
  --check-content     check the levels' records, items and skeletons, and play every path of
                      each at 9:16, 9:20 and 3:4 checking the framing; one line per problem,
                      then stop (exit 1 if there are problems)
  --check-release     the content check, then the advert settings (no placeholder left, the
                      pacing) and the analytics settings; one line per problem, then stop
                      (exit 1 if there are problems)
  --help, --version
exit status: 0 the run ended normally, 1 a script expectation or command failed (or a check
             found problems), 2 bad options, an unreadable script or a missing asset root
)";
}

}  // namespace game
