#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldCodec.h"

namespace engine {

// Base of every record read from a JSON asset. `name` is the file name without extension.
struct Record {
  std::string name;
};

// One field of a record: the JSON key and the member it fills.
template <class R, class T>
struct Field {
  std::string_view key;
  T R::*member;
  constexpr Field(std::string_view key, T R::*member) : key(key), member(member) {}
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
// Every listed field is required; keys that are not listed are ignored.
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
  if (FieldCodec<T>::Read(*found, record.*(field.member), error)) return true;
  error = "field '" + key + "': " + error;
  return false;
}

// Fills the record's fields from a JSON object. On failure `error` names the first bad field.
template <RecordType R>
bool ReadFields(const nlohmann::json& object, R& record, std::string& error) {
  if (!object.is_object()) {
    error = "expected an object of fields, found " + DescribeJson(object);
    return false;
  }
  return std::apply([&](const auto&... field) { return (ReadField(object, record, field, error) && ...); }, R::fields);
}

}  // namespace engine
