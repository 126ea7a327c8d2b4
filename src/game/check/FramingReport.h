#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// Gathers the check's findings on one level and writes them as few lines as they allow: the
// paths are played exactly alike up to where they part, and most screen shapes frame a
// moment alike, so a finding met on several paths or shapes at the same frames is one line
// naming them all:
//   level 2 situation 1 path forward, replay shape 9:16, 9:20 rule 4 frames 433-553 (...)
class FramingReport {
 public:
  using Report = std::function<void(const std::string& line)>;

  // `head` goes before the path ("situation 2", or empty); `tail` after the shape (" rule 1
  // frames 12-40 (...)", ": the path could not be taken: ...").
  void Add(const std::string& head, const std::string& path, const std::string& shape, const std::string& tail);
  // Writes the lines of `level` in the order they were first found and forgets them; returns
  // how many.
  int Flush(int level, const Report& report);

 private:
  struct Finding {
    std::string head;
    std::string tail;
    std::vector<std::string> paths;
    std::vector<std::string> shapes;
  };
  // The finding with the same text on the same shapes as `like`, made (without paths) when new.
  static Finding& SameOnShapes(std::vector<Finding>& findings, const Finding& like);

  std::vector<Finding> byPath_;  // each with one path and the shapes it was found on
};

}  // namespace game
