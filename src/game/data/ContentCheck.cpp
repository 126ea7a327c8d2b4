#include "game/data/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/data/ItemData.h"
#include "game/data/LevelData.h"
#include "game/scenes/StageView.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// The item status (tick or cross for 1 s, then the items shrink for 0.2 s) must be over before
// the next situation offers its items, or the offer finds the old items still listed and shows
// nothing. One frame more keeps the two from landing on the same frame.
constexpr float kItemStatusSeconds = 1.2f + 1.0f / 60.0f;
// Level 2 shows the item status of its first right answer from its own routine, this long into
// win1, and goes on to situation 2 without an intro.
constexpr float kLevel2StatusSeconds = 5.0f;

// Situations that start straight in their idle: the game plays no intro for them.
bool SkipsIntro(int level, int situation) {
  return (level == 7 && situation >= 2) || (level == 2 && situation == 2);
}

// Animations the game times steps against, and what happens how far into them. (Level 2's
// situation fade and level 8's looping rain come later than the next offer may: they fall in
// the next situation, and the framing check sees what the camera does there.)
struct Timing {
  int level;
  const char* animation;
  float seconds;
  const char* why;
};

constexpr Timing kTimings[] = {
    {2, "lose2", 5.2f, "the camera starts following it up 5.2 s in"},
    {2, "lose3", 2.6f, "the camera follows it sideways for its first 2.6 s"},
    {3, "lose1", 3.0f, "the camera slides to x 16.5 from 2.5 s to 3 s"},
    {6, "lose1", 7.0f, "the camera follows it from 5 s and glides 4 units left for 2 s"},
    {6, "lose2", 5.0f, "the camera starts following it 5 s in"},
    {6, "win3", 4.0f, "the camera slides to x 53 from 2 s to 4 s"},
    {7, "lose1", 4.0f, "the camera slides to x 33.9 from 2 s to 4 s"},
    {7, "lose2", 1.0f, "the camera slides to x 32 over its first second"},
    {8, "win3", 6.0f, "the rain plays out from 4.5 s in and should be seen"},
    {10, "win1", 6.5f, "the camera slides to x 35 from 3 s to 6.5 s"},
    {10, "win3", 11.5f, "the camera slides to x 70 from 8 s to 11.5 s"},
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Checks one level, counting the lines it reports.
class LevelCheck {
 public:
  LevelCheck(int level, const ContentCheck::Report& report) : level_(level), report_(report) {}

  int Run() {
    const std::string path = "GameData/LevelData/Level" + std::to_string(level_);
    std::string error;
    record_ = engine::Resources::TryLoad<LevelData>(path, error);
    if (!record_) {
      Problem(error);
      return problems_;
    }
    CheckSkeleton();
    CheckItems();
    return problems_;
  }

 private:
  void Problem(const std::string& text) {
    report_("level " + std::to_string(level_) + ": " + text);
    ++problems_;
  }

  void CheckSkeleton() {
    const engine::SkeletonData& skeleton = *record_->situationDataAsset;
    const std::string where = "Skeletons/" + skeleton.name;
    for (const char* bone : {"camera", "ket"})
      if (!skeleton.FindBone(bone)) Problem(where + " has no bone " + Quoted(bone));
    for (const std::string& group : ContentCheck::NeededGroups(record_->sex, record_->numberOfSituation))
      if (!skeleton.FindSlotGroup(group)) Problem(where + " has no slot group " + Quoted(group));
    CheckCastPictured(skeleton, where);
    for (const std::string& skin : ContentCheck::NeededSkins(level_, record_->sex))
      if (!skeleton.FindSkin(skin)) Problem(where + " has no skin " + Quoted(skin) + " for its cast");
    for (const std::string& name : ContentCheck::NeededAnimations(level_, record_->numberOfSituation))
      if (!skeleton.FindAnimation(name)) Problem(where + " has no animation " + Quoted(name));
    CheckOfferTimes(skeleton, where);
    for (const Timing& timing : kTimings)
      if (timing.level == level_) CheckLongEnough(skeleton, where, timing.animation, timing.seconds, timing.why);
  }

  // The level-complete panel pictures the characters of the record's sex: a character the
  // story has beside them would be missing from the picture it ends on.
  void CheckCastPictured(const engine::SkeletonData& skeleton, const std::string& where) {
    const std::vector<std::string> pictured = ContentCheck::NeededGroups(record_->sex, 0);
    for (const char* character : StageView::kCast)
      if (skeleton.FindSlotGroup(character) && std::find(pictured.begin(), pictured.end(), character) == pictured.end())
        Problem(where + " has the " + character + " in its story, but the win picture of its sex leaves them out");
  }

  // Each later situation offers its items when its intro ends (or, without an intro, when its
  // idle ends a cycle); the previous situation's item status starts as that animation does.
  void CheckOfferTimes(const engine::SkeletonData& skeleton, const std::string& where) {
    for (int n = 2; n <= record_->numberOfSituation; ++n) {
      if (level_ == 2 && n == 2) {
        CheckLevel2FirstOffer(skeleton, where);
        continue;
      }
      const std::string name = (SkipsIntro(level_, n) ? "idle" : "intro") + std::to_string(n);
      CheckLongEnough(skeleton, where, name, kItemStatusSeconds,
                      "the items are offered at its end, after the previous item status");
    }
  }

  // Level 2 offers situation 2 when the first idle2 after win1 ends: after the item status
  // win1's routine shows.
  void CheckLevel2FirstOffer(const engine::SkeletonData& skeleton, const std::string& where) {
    const engine::Animation* win = skeleton.FindAnimation("win1");
    const engine::Animation* idle = skeleton.FindAnimation("idle2");
    if (!win || !idle || win->duration + idle->duration >= kLevel2StatusSeconds + kItemStatusSeconds) return;
    Problem(where + ": " + Quoted("win1") + " and a cycle of " + Quoted("idle2") + " last " +
            std::to_string(win->duration + idle->duration) + " s, less than " +
            std::to_string(kLevel2StatusSeconds + kItemStatusSeconds) +
            " s: the items are offered at their end, after the item status shown 5 s into win1");
  }

  void CheckLongEnough(const engine::SkeletonData& skeleton, const std::string& where, const std::string& name,
                       float seconds, const std::string& why) {
    const engine::Animation* animation = skeleton.FindAnimation(name);
    if (!animation || animation->duration >= seconds) return;
    Problem(where + ": " + Quoted(name) + " lasts " + std::to_string(animation->duration) + " s, less than " +
            std::to_string(seconds) + " s: " + why);
  }

  void CheckItems() {
    const std::string folder = "GameData/ItemData/Level" + std::to_string(level_);
    std::vector<std::shared_ptr<const ItemData>> items = LoadItems(folder);
    if (static_cast<int>(items.size()) < record_->numberItem)
      Problem(folder + " holds " + std::to_string(items.size()) + " item records, fewer than numberItem " +
              std::to_string(record_->numberItem));
    if (static_cast<int>(items.size()) > record_->numberItem)
      Problem(folder + " holds " + std::to_string(items.size()) + " item records; those past numberItem " +
              std::to_string(record_->numberItem) + " are never shown");
    if (static_cast<int>(items.size()) > record_->numberItem) items.resize(record_->numberItem);
    CheckSituationsOffered(items, folder);
    if (level_ == 1) CheckDressChoice(items);
  }

  // Every record of the folder, in the order the game's loader lists them.
  std::vector<std::shared_ptr<const ItemData>> LoadItems(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(engine::Resources::Root() / folder, ignored))
      if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    std::vector<std::shared_ptr<const ItemData>> items;
    for (const std::string& name : names) {
      std::string error;
      if (auto item = engine::Resources::TryLoad<ItemData>(folder + "/" + name, error))
        items.push_back(std::move(item));
      else
        Problem(error);
    }
    return items;
  }

  bool IsRight(const std::string& name) const {
    return std::any_of(record_->listAnswerCorrect.begin(), record_->listAnswerCorrect.end(),
                       [&](const auto& sprite) { return sprite->name() == name; });
  }

  // The bar offers the first two items of each situation; exactly one of them must be right.
  void CheckSituationsOffered(const std::vector<std::shared_ptr<const ItemData>>& items, const std::string& folder) {
    std::map<int, std::vector<std::string>> bySituation;
    for (const auto& item : items) bySituation[static_cast<int>(item->situationNumber)].push_back(item->name);
    for (const auto& [situation, names] : bySituation)
      if (situation > record_->numberOfSituation)
        Problem(folder + ": " + Quoted(names.front()) + " belongs to situation " + std::to_string(situation) +
                ", which the level never reaches");
    for (int n = 1; n <= record_->numberOfSituation; ++n) {
      const std::vector<std::string>& names = bySituation[n];
      const long right = std::count_if(names.begin(), names.end(), [&](const std::string& name) { return IsRight(name); });
      if (names.size() != 2 || right != 1)
        Problem(folder + ": situation " + std::to_string(n) + " offers " + std::to_string(names.size()) +
                " items with " + std::to_string(right) + " right; it needs two items, one right");
    }
  }

  // Level 1 dresses the girl through the right items "Dress1" and "Dress2".
  void CheckDressChoice(const std::vector<std::shared_ptr<const ItemData>>& items) {
    for (const char* dress : {"Dress1", "Dress2"}) {
      const bool present = std::any_of(items.begin(), items.end(), [&](const auto& item) { return item->name == dress; });
      if (!present || !IsRight(dress)) Problem(std::string("the dress choice needs a right item ") + Quoted(dress));
    }
  }

  int level_;
  const ContentCheck::Report& report_;
  std::shared_ptr<const LevelData> record_;
  int problems_ = 0;
};

}  // namespace

int ContentCheck::Run(int lastLevel, const Report& report) {
  int problems = CheckWinPictures(report);
  for (int level = 1; level <= lastLevel; ++level) problems += CheckLevel(level, report);
  return problems;
}

int ContentCheck::CheckLevel(int level, const Report& report) { return LevelCheck(level, report).Run(); }

int ContentCheck::CheckWinPictures(const Report& report) {
  int problems = 0;
  for (const char* picture : {"Sprites/UI/BoyWin", "Sprites/UI/GirlWin", "Sprites/UI/BothWin", "Sprites/UI/GirlWinYellow",
                              "Sprites/UI/BothWinYellow"}) {
    std::string error;
    if (engine::Resources::TryLoad<engine::Sprite>(picture, error)) continue;
    report("win pictures: " + error);
    ++problems;
  }
  return problems;
}

std::vector<std::string> ContentCheck::NeededAnimations(int level, int situations) {
  std::vector<std::string> names = {"intro", "idle"};
  for (int n = 1; n <= situations; ++n) {
    const std::string number = std::to_string(n);
    if (!SkipsIntro(level, n)) names.push_back("intro" + number);
    for (const char* prefix : {"idle", "win", "lose"}) names.push_back(prefix + number);
    names.push_back("lose" + number + "_loop");
  }
  names.push_back("outro");
  return names;
}

std::vector<std::string> ContentCheck::NeededGroups(Sex sex, int situations) {
  std::vector<std::string> groups;
  if (sex == Sex::Female || sex == Sex::Both) groups.push_back("girl");
  if (sex == Sex::Male || sex == Sex::Both) groups.push_back("boy");
  for (int n = 1; n <= situations; ++n) groups.push_back(StageView::FocusGroup(n));
  return groups;
}

std::vector<std::string> ContentCheck::NeededSkins(int level, Sex sex) {
  // A girl starts in her nightdress on level 1 (and wherever no dress is saved yet) and wears
  // the saved dress elsewhere; with both characters she wears the first dress until one is saved.
  // Level 1's dress choice saves one of the two dresses.
  if (sex == Sex::Female) return {"vay_ngu", "vay1", "vay2"};
  if (sex == Sex::Both) return {"vay1", "vay2"};
  if (level == 1) return {"vay1", "vay2"};
  return {};
}

}  // namespace game
