#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/Record.h"
#include "engine/core/Debug.h"

namespace engine {

// An asset type that is not a JSON record (PNG or vector sprites, fonts, sounds, skeletons with
// their own parser) tells Resources which file extensions it reads, in the order they are
// tried, and how to read one file:
//
//   struct Sprite {
//     static constexpr std::string_view extensions[] = {".json", ".png"};
//     // `file` exists and has one of the extensions; `name` is the file name without extension.
//     // Returns the asset, or null with `error` saying what is wrong (Resources adds the file).
//     static std::shared_ptr<Sprite> LoadAsset(const std::filesystem::path& file, const std::string& name,
//                                              std::string& error);
//   };
//
// A loader may load other assets it refers to with Resources::TryLoad, and read JSON with
// JsonFile::Read so that its parse errors carry the position.
template <class T>
concept FileAssetType = requires(const std::filesystem::path& file, const std::string& name, std::string& error) {
  { T::LoadAsset(file, name, error) } -> std::convertible_to<std::shared_ptr<T>>;
  { std::begin(T::extensions) };
};

template <class T>
concept AssetType = RecordType<T> || FileAssetType<T>;

// Loads assets by resource path: a path below the asset root without extension
// ("GameData/LevelData/Level1"). Loaded assets are cached by type and path and shared
// read-only: every caller gets the same object. Paths never reach outside the asset root.
class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();

  // The asset, or null with one error line naming the path (missing) or the file and what is
  // wrong with it (malformed). A bad asset is reported once: asking for it again (each advert
  // driver reads the one settings file) gives null without another line until the cache is
  // cleared.
  template <AssetType T>
  static std::shared_ptr<const T> Load(const std::string& path) {
    std::string error;
    bool failedBefore = false;
    auto asset = Lookup<T>(path, error, failedBefore);
    if (!asset && !failedBefore) Debug::LogError(error);
    return asset;
  }

  // The same without the error line: null with `error` set. Used where a failed load is part
  // of a larger failure that reports it, such as a record field naming an asset.
  template <AssetType T>
  static std::shared_ptr<const T> TryLoad(const std::string& path, std::string& error) {
    bool failedBefore = false;
    return Lookup<T>(path, error, failedBefore);
  }

  // Every asset of the type in that folder (not its subfolders), in byte order of their file
  // names. Files that fail to load are left out, each with its error line.
  template <AssetType T>
  static std::vector<std::shared_ptr<const T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<const T>> assets;
    std::string key;
    std::string error;
    if (!Normalise(folder, key, error)) {
      Debug::LogError(error);
      return assets;
    }
    for (const std::string& path : ListFolder(key, Extensions<T>()))
      if (auto asset = Load<T>(path)) assets.push_back(std::move(asset));
    return assets;
  }

  // Forgets every loaded asset and every failure (tests, and asset tools that rewrite files).
  static void ClearCache();
  // Forgets the assets and failures of every type loaded from one resource path, keeping the
  // rest: the next load reads that file again (a fuzz target rewrites one record while the
  // assets it names stay loaded).
  static void Forget(const std::string& path);

 private:
  // Loads and caches the asset, or gives the reason it does not load; a failure is kept too,
  // so that a bad file is read and reported once. `failedBefore` tells a kept failure.
  template <AssetType T>
  static std::shared_ptr<const T> Lookup(const std::string& path, std::string& error, bool& failedBefore) {
    std::string key;
    if (!Normalise(path, key, error)) return nullptr;
    if (auto cached = Cached(typeid(T), key)) return std::static_pointer_cast<const T>(cached);
    failedBefore = CachedFailure(typeid(T), key, error);
    if (failedBefore) return nullptr;
    const std::vector<std::string_view> extensions = Extensions<T>();
    const auto file = FindFile(key, extensions);
    std::shared_ptr<T> asset = file ? Read<T>(*file, key.substr(key.rfind('/') + 1), error) : nullptr;
    if (!asset) {
      error = file ? key + file->extension().string() + ": " + error : Missing(key, extensions);
      StoreFailure(typeid(T), key, error);
      return nullptr;
    }
    Store(typeid(T), key, asset);
    return asset;
  }

  template <AssetType T>
  static std::vector<std::string_view> Extensions() {
    if constexpr (FileAssetType<T>)
      return {std::begin(T::extensions), std::end(T::extensions)};
    else
      return {".json"};
  }

  template <AssetType T>
  static std::shared_ptr<T> Read(const std::filesystem::path& file, const std::string& name, std::string& error) {
    if constexpr (FileAssetType<T>) {
      return T::LoadAsset(file, name, error);
    } else {
      nlohmann::json json;
      if (!JsonFile::Read(file, json, error)) return nullptr;
      auto record = std::make_shared<T>();
      record->name = name;
      if (!ReadFields(json, *record, error)) return nullptr;
      return record;
    }
  }

  // Checks a resource path and gives its normal form; refuses absolute paths and `..`.
  static bool Normalise(const std::string& path, std::string& key, std::string& error);
  static std::shared_ptr<const void> Cached(std::type_index type, const std::string& key);
  static void Store(std::type_index type, const std::string& key, std::shared_ptr<const void> asset);
  // True, with `error` set to its reason, when the asset failed to load before.
  static bool CachedFailure(std::type_index type, const std::string& key, std::string& error);
  static void StoreFailure(std::type_index type, const std::string& key, const std::string& error);
  static std::optional<std::filesystem::path> FindFile(const std::string& key, const std::vector<std::string_view>& extensions);
  // Resource paths of the folder's files with one of the extensions, in byte order of file name.
  static std::vector<std::string> ListFolder(const std::string& key, const std::vector<std::string_view>& extensions);
  static std::string Missing(const std::string& key, const std::vector<std::string_view>& extensions);
};

// A record field that names another asset holds the loaded asset; a name that does not load
// rejects the record.
template <AssetType T>
struct FieldCodec<std::shared_ptr<const T>> {
  static bool Read(const nlohmann::json& value, std::shared_ptr<const T>& out, std::string& error) {
    if (!value.is_string()) {
      error = "expected an asset path, found " + DescribeJson(value);
      return false;
    }
    out = Resources::TryLoad<T>(value.get<std::string>(), error);
    return out != nullptr;
  }
};

}  // namespace engine
