#pragma once

#include <string>
#include <vector>

namespace game {

// Every log line written since the start of the run, kept so that a script can ask whether a
// line was written at any time before.
class LogHistory {
 public:
  LogHistory();
  ~LogHistory();
  LogHistory(const LogHistory&) = delete;
  LogHistory& operator=(const LogHistory&) = delete;

  // Whether some line's text contains `text`.
  bool Contains(const std::string& text) const;
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  int sink_;
};

}  // namespace game
