#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

// What a script's `log TEXT` conditions ask of the run's log: whether a line containing TEXT has
// been written since the start. The texts are known once the script is parsed, and the runner
// tracks just those, so a long run does not hold its every line in memory. Until tracking starts
// (start-up, before the script runs) the lines are kept, to be looked through then.
class LogHistory {
 public:
  LogHistory();
  ~LogHistory();
  LogHistory(const LogHistory&) = delete;
  LogHistory& operator=(const LogHistory&) = delete;

  // From now on only these texts are looked for, in the lines kept so far and every line after;
  // a text tracked later is looked for from then on.
  void Track(const std::vector<std::string>& texts);
  // Whether some line's text contains `text`; once tracking has started, only a tracked text can.
  bool Contains(const std::string& text) const;
  // Lines held until tracking starts; none after.
  size_t keptLines() const { return lines_.size(); }

 private:
  void Hear(const std::string& line);
  bool AnyKeptLineHas(const std::string& text) const;

  std::vector<std::string> lines_;
  bool tracking_ = false;
  std::map<std::string, bool> seen_;  // tracked text: whether a line has contained it
  int sink_;
};

}  // namespace game
