/*
 * Merges findings in two steps. Add collects the shapes on which one path met a finding; Flush
 * then joins the paths whose text and shapes are equal, writes a line for each group and empties
 * the list for the next level.
 */
#include "game/check/FramingReport.h"

namespace game {

namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  for (const std::string& known : names)
    if (known == name) return;
  names.push_back(name);
}

}  // namespace

FramingReport::Finding& FramingReport::SameOnShapes(std::vector<Finding>& findings, const Finding& like) {
  // Shape lists are compared in order, which works because each path is played on the shapes in
  // the same order.
  for (Finding& finding : findings)
    if (finding.head == like.head && finding.tail == like.tail && finding.shapes == like.shapes) return finding;
  findings.push_back({like.head, like.tail, {}, like.shapes});
  // The reference holds only until the vector grows again, so the caller must use it at once.
  return findings.back();
}

void FramingReport::Add(const std::string& head, const std::string& path, const std::string& shape,
                        const std::string& tail) {
  for (Finding& finding : byPath_)
    if (finding.head == head && finding.tail == tail && finding.paths.front() == path) {
      AddOnce(finding.shapes, shape);
      return;
    }
  byPath_.push_back({head, tail, {path}, {shape}});
}

int FramingReport::Flush(int level, const Report& report) {
  std::vector<Finding> merged;
  // If forward and replay both met a finding on 9:16 and 9:20, they share a line; if replay met it
  // on 9:16 alone, it gets its own.
  for (const Finding& finding : byPath_) AddOnce(SameOnShapes(merged, finding).paths, finding.paths.front());
  byPath_.clear();
  for (const Finding& finding : merged)
    report("level " + std::to_string(level) + (finding.head.empty() ? "" : " " + finding.head) + " path " +
           Joined(finding.paths) + " shape " + Joined(finding.shapes) + finding.tail);
  return static_cast<int>(merged.size());
}

}  // namespace game
