#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/NumberRange.h"

namespace engine {

// Base of every record read from a JSON asset. `name` is the file name without extension.
struct Record {
  std::string name;
};

// One field of a record: the JSON key, the member it fills and, for a number, the values that
// make sense for it.
template <class R, class T>
struct Field {
  std::string_view key;
  T R::*member;
  NumberRange range;
  constexpr Field(std::string_view key, T R::*member) : key(key), member(member) {}
  constexpr Field(std::string_view key, T R::*member, NumberRange range)
    requires std::is_arithmetic_v<T>
      : key(key), member(member), range(range) {}
};

// A record type lists its fields once, and loading and validation follow from the list:
//
//   struct ItemData : engine::Record {
//     int situationNumber = 0;
//     std::shared_ptr<const engine::Sprite> icon;
//     static constexpr auto fields = std::tuple{
//         engine::Field("situationNumber", &ItemData::situationNumber),
//         engine::Field("icon", &ItemData::icon)};
//   };
//
// Every listed field is required; keys that are not listed are ignored. A number outside its
// field's range rejects the record like a value of the wrong type.
template <class T>
concept RecordType = std::is_base_of_v<Record, T> && std::is_default_constructible_v<T> && requires { T::fields; };

template <class R, class Base, class T>
bool ReadField(const nlohmann::json& object, R& record, const Field<Base, T>& field, std::string& error) {
  const std::string key(field.key);
  const auto found = object.find(key);
  if (found == object.end()) {
    error = "field '" + key + "' is missing";
    return false;
  }
  if (!FieldCodec<T>::Read(*found, record.*(field.member), error)) {
    error = "field '" + key + "': " + error;
    return false;
  }
  if constexpr (std::is_arithmetic_v<T>) {
    if (!field.range.Holds(static_cast<double>(record.*(field.member)))) {
      error = "field '" + key + "': expected " + field.range.Describe() + ", found " + DescribeJson(*found);
      return false;
    }
  }
  return true;
}

// Fills the record's fields from a JSON object. On failure `error` names the first bad field.
template <RecordType R>
bool ReadFields(const nlohmann::json& object, R& record, std::string& error) {
  if (!object.is_object()) {
    error = "expected an object of fields, found " + DescribeKind(object);
    return false;
  }
  return std::apply([&](const auto&... field) { return (ReadField(object, record, field, error) && ...); }, R::fields);
}

}  // namespace engine
