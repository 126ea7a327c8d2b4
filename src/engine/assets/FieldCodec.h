#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Templates.h"

namespace engine {

// How one field type is read from a record's JSON. A module adds a field type of its own by
// specialising it:
//
//   template <> struct FieldCodec<Color> {
//     static bool Read(const nlohmann::json& value, Color& out, std::string& error);
//   };
//
// Read fills `out` and returns true, or returns false with `error` saying what is wrong
// (`expected a number, found "six"`); the loader adds the file and the field in front.
// References to loadable assets (`std::shared_ptr<const Sprite>` and the like) are supported
// by Resources.h for every asset type, so they need no codec of their own.
template <class T>
struct FieldCodec;

// An enumeration read by its names lists them once:
//
//   template <> struct EnumNames<Sex> {
//     static constexpr std::pair<Sex, std::string_view> names[] = {{Sex::Male, "Male"}, {Sex::Female, "Female"}};
//   };
template <class E>
struct EnumNames;

// A value as an error line shows it: `"six"`, `3.5`, `an object`.
std::string DescribeJson(const nlohmann::json& value);
// The same without the value of a number or a string: `a number`, `a string`, `an object`.
std::string DescribeKind(const nlohmann::json& value);

template <class T>
concept ReadableField = requires(const nlohmann::json& value, T& out, std::string& error) {
  { FieldCodec<T>::Read(value, out, error) } -> std::same_as<bool>;
};

template <>
struct FieldCodec<int> {
  static bool Read(const nlohmann::json& value, int& out, std::string& error) {
    // A number above the largest signed one is held unsigned; read as signed it would wrap.
    const bool fits = value.is_number_unsigned()
                          ? value.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max())
                          : value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
                                value.get<long long>() <= std::numeric_limits<int>::max();
    if (!fits) {
      error = "expected an integer, found " + DescribeJson(value);
      return false;
    }
    out = value.get<int>();
    return true;
  }
};

template <>
struct FieldCodec<float> {
  static bool Read(const nlohmann::json& value, float& out, std::string& error) {
    if (!value.is_number()) {
      error = "expected a number, found " + DescribeJson(value);
      return false;
    }
    // Larger would be read as infinite.
    if (std::fabs(value.get<double>()) > std::numeric_limits<float>::max()) {
      error = "expected a number a float can hold (at most about 3.4e38), found " + DescribeJson(value);
      return false;
    }
    out = value.get<float>();
    return true;
  }
};

template <>
struct FieldCodec<bool> {
  static bool Read(const nlohmann::json& value, bool& out, std::string& error) {
    if (!value.is_boolean()) {
      error = "expected true or false, found " + DescribeJson(value);
      return false;
    }
    out = value.get<bool>();
    return true;
  }
};

// A text field may hold an identifier (the advert settings are all text fields), so a value of
// the wrong type is named by its kind only: an advert unit written as a bare number stays out
// of the log.
template <>
struct FieldCodec<std::string> {
  static bool Read(const nlohmann::json& value, std::string& out, std::string& error) {
    if (!value.is_string()) {
      error = "expected a string, found " + DescribeKind(value);
      return false;
    }
    out = value.get<std::string>();
    return true;
  }
};

template <ReadableField T>
struct FieldCodec<std::vector<T>> {
  static bool Read(const nlohmann::json& value, std::vector<T>& out, std::string& error) {
    if (!value.is_array()) {
      error = "expected a list, found " + DescribeJson(value);
      return false;
    }
    out.clear();
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      T element{};
      if (!FieldCodec<T>::Read(value[i], element, error)) {
        error = "element " + std::to_string(i) + ": " + error;
        return false;
      }
      out.push_back(std::move(element));
    }
    return true;
  }
};

template <class E>
  requires std::is_enum_v<E> && requires { EnumNames<E>::names; }
struct FieldCodec<E> {
  static bool Read(const nlohmann::json& value, E& out, std::string& error) {
    if (value.is_string()) {
      const auto& text = value.get_ref<const std::string&>();
      for (const auto& [member, name] : EnumNames<E>::names)
        if (name == text) {
          out = member;
          return true;
        }
    }
    std::string names;
    for (const auto& [member, name] : EnumNames<E>::names) names += (names.empty() ? "" : ", ") + std::string(name);
    error = "expected one of " + names + ", found " + DescribeJson(value);
    return false;
  }
};

// A template reference is valid only when a builder of that name is registered, so a record
// can never name a template the game cannot build.
template <>
struct FieldCodec<ObjectTemplate> {
  static bool Read(const nlohmann::json& value, ObjectTemplate& out, std::string& error) {
    if (!value.is_string()) {
      error = "expected an object template name, found " + DescribeJson(value);
      return false;
    }
    out.name = value.get<std::string>();
    if (Templates::IsRegistered(out.name)) return true;
    error = "no object template \"" + out.name + "\"";
    return false;
  }
};

}  // namespace engine
