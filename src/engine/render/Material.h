#pragma once

#include <map>
#include <string>

namespace engine {

// How a graphic compares against the mask stencil, by the usual numbering of GPU compare
// functions: the game stores these numbers in "_StencilComp".
enum class CompareFunction : int {
  Disabled = 0, Never = 1, Less = 2, Equal = 3, LessEqual = 4, Greater = 5, NotEqual = 6, GreaterEqual = 7, Always = 8
};

// Named integer properties a graphic is drawn with (e.g. "_StencilComp" = 6 draws an image only
// outside its mask). A value type: a copy is a new material, and changing it never changes the
// original, which is how a graphic gets its own material to change.
class Material {
 public:
  Material() = default;
  explicit Material(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetInt(const std::string& property, int value) { ints_[property] = value; }
  // 0 for a property never set.
  int GetInt(const std::string& property) const;
  bool HasProperty(const std::string& property) const { return ints_.contains(property); }
  bool operator==(const Material&) const = default;

 private:
  std::string name_;
  std::map<std::string, int> ints_;
};

}  // namespace engine
