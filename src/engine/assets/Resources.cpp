/*
 * Turns resource paths into keys, finds the files behind them and keeps what loading gave, be it
 * an asset or the reason for a failure. Lookup in the header sets the order: Normalise first,
 * since the other calls take its key, then Cached and CachedFailure, then FindFile, and at the end
 * Store or StoreFailure. All of it works on one process-wide state that has no lock, so calls must
 * not overlap between threads.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <utility>

namespace engine {

namespace {

struct Store {
  std::filesystem::path root;
  // The type is part of the key because the pointer is untyped: Lookup casts it back to T, which
  // holds only for an entry stored under T.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
  std::map<std::pair<std::type_index, std::string>, std::string> failures;
};

Store& State() {
  static Store store;
  return store;
}

bool HasExtension(const std::filesystem::path& file, const std::vector<std::string_view>& extensions) {
  const std::string extension = file.extension().string();
  return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  // Keys are relative to the root, so entries kept from the old root would answer for files of the
  // new one.
  State().root = std::move(root);
  ClearCache();
}

const std::filesystem::path& Resources::Root() { return State().root; }

void Resources::ClearCache() {
  State().cache.clear();
  State().failures.clear();
}

void Resources::Forget(const std::string& path) {
  std::string key;
  std::string error;
  if (!Normalise(path, key, error)) return;
  // The type comes first in the key's order, so one path's entries are scattered and the whole map
  // is scanned. Callers still holding the asset keep their copy alive.
  std::erase_if(State().cache, [&](const auto& entry) { return entry.first.second == key; });
  std::erase_if(State().failures, [&](const auto& entry) { return entry.first.second == key; });
}

bool Resources::Normalise(const std::string& path, std::string& key, std::string& error) {
  const std::filesystem::path given(path);
  bool escapes = given.has_root_name() || given.has_root_directory();
  // Checked before normalising, which would fold "a/../b" into "b"; even a `..` that stays inside
  // the root is refused.
  for (const auto& segment : given)
    if (segment == "..") escapes = true;
  if (escapes) {
    error = "refused asset path \"" + path + "\": assets never reach outside the asset root";
    return false;
  }
  // One spelling per asset keeps the cache free of doubles: "GameData/./Level1//" becomes
  // "GameData/Level1". The root itself becomes the empty key, which ListFolder accepts and
  // FindFile does not.
  key = given.lexically_normal().generic_string();
  while (!key.empty() && key.back() == '/') key.pop_back();
  if (key == ".") key.clear();
  return true;
}

std::shared_ptr<const void> Resources::Cached(std::type_index type, const std::string& key) {
  auto& cache = State().cache;
  const auto found = cache.find({type, key});
  return found == cache.end() ? nullptr : found->second;
}

void Resources::Store(std::type_index type, const std::string& key, std::shared_ptr<const void> asset) {
  State().cache[{type, key}] = std::move(asset);
}

bool Resources::CachedFailure(std::type_index type, const std::string& key, std::string& error) {
  auto& failures = State().failures;
  const auto found = failures.find({type, key});
  if (found == failures.end()) return false;
  error = found->second;
  return true;
}

void Resources::StoreFailure(std::type_index type, const std::string& key, const std::string& error) {
  State().failures[{type, key}] = error;
}

std::optional<std::filesystem::path> Resources::FindFile(const std::string& key,
                                                         const std::vector<std::string_view>& extensions) {
  if (key.empty()) return std::nullopt;
  for (std::string_view extension : extensions) {
    // The extension is appended, not replaced, so a key with a dot such as "v1.2" looks for
    // "v1.2.json".
    std::filesystem::path file = Root() / (key + std::string(extension));
    std::error_code failure;
    if (std::filesystem::is_regular_file(file, failure)) return file;
  }
  return std::nullopt;
}

std::vector<std::string> Resources::ListFolder(const std::string& key, const std::vector<std::string_view>& extensions) {
  const std::filesystem::path folder = Root() / key;
  std::error_code failure;
  std::vector<std::string> fileNames;
  for (const auto& entry : std::filesystem::directory_iterator(folder, failure))
    if (entry.is_regular_file() && HasExtension(entry.path(), extensions))
      fileNames.push_back(entry.path().filename().string());
  // A folder that cannot be opened gives an end iterator, so the loop is skipped and the failure
  // shows here.
  if (failure) {
    Debug::LogError("no asset folder \"" + key + "\"");
    return {};
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(fileNames.begin(), fileNames.end());
  std::vector<std::string> paths;
  const std::string prefix = key.empty() ? "" : key + "/";
  for (const std::string& fileName : fileNames) {
    std::string path = prefix + std::filesystem::path(fileName).stem().string();
    // A name with files of two extensions (a vector and a raster sprite) is one asset.
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
  }
  return paths;
}

std::string Resources::Missing(const std::string& key, const std::vector<std::string_view>& extensions) {
  std::string tried;
  for (std::string_view extension : extensions) tried += (tried.empty() ? "" : " or ") + key + std::string(extension);
  return "no asset \"" + key + "\" (no file " + tried + ")";
}

}  // namespace engine
