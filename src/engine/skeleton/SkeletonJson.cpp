/*
 * Turns a parsed JSON document into a SkeletonData, replacing names by indexes and checking values
 * on the way. Read creates the data and gives it to a Reader, which goes through the sections in
 * dependency order and looks names up in what it has already stored. The small helpers above the
 * Reader fetch one field each and report a bad one through Fail, whose FormatError unwinds to Read
 * and becomes the error text. A document is therefore accepted whole or not at all.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/VectorShape.h"

namespace engine {

namespace {

using nlohmann::json;

// Thrown inside the reader only; Read turns it into the error text.
struct FormatError {
  std::string message;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Gives messages such as: bone "arm": missing "parent". An empty place, used for the document
// itself, leaves the problem alone. Being noreturn, it lets a function such as Stepped end on it
// without a return value.
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
  throw FormatError{where.empty() ? problem : where + ": " + problem};
}

const char* TypeName(const json& value) { return value.type_name(); }

void ExpectObject(const json& value, const std::string& where) {
  if (!value.is_object()) Fail(where, std::string("expected an object, found ") + TypeName(value));
}

// Checks for an object first, so callers can go straight on to read fields. The check matters
// because items() also walks arrays, with the indexes as keys.
void OnlyFields(const json& object, std::initializer_list<const char*> allowed, const std::string& where) {
  ExpectObject(object, where);
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (const char* name : allowed) known = known || key == name;
    if (!known) Fail(where, "unknown field " + Quoted(key));
  }
}

// No authored number comes near a million: the widest scenery is under 9000 pixels, the longest
// animation lasts 16 s and a key turns at most 8 times. Past it a number is a slip of the
// keyboard, and below it what posing makes of a few such numbers stays a finite float.
constexpr double kLargest = 1e6;

// The fallback is for an absent field only; a null or a string under the key is an error.
float Number(const json& object, const char* key, float fallback, const std::string& where) {
  auto found = object.find(key);
  if (found == object.end()) return fallback;
  // Written as a negated "within the limit" so that a NaN, for which each comparison is false, is
  // refused too.
  if (!found->is_number() || !(std::fabs(found->get<double>()) <= kLargest))
    Fail(where, Quoted(key) + " must be a number from -1e6 to 1e6");
  return found->get<float>();
}

// The 0 passed on is never returned as a fallback, since the field is known to be there.
float RequiredNumber(const json& object, const char* key, const std::string& where) {
  if (!object.contains(key)) Fail(where, "missing " + Quoted(key));
  return Number(object, key, 0, where);
}


std::string String(const json& object, const char* key, const std::string& where) {
  auto found = object.find(key);
  if (found == object.end()) Fail(where, "missing " + Quoted(key));
  if (!found->is_string()) Fail(where, Quoted(key) + " must be a string");
  return found->get<std::string>();
}

// An absent or null field reads as empty.
std::string OptionalString(const json& object, const char* key, const std::string& where) {
  auto found = object.find(key);
  if (found == object.end() || found->is_null()) return "";
  return String(object, key, where);
}

// A value that is not a string takes the same path as a badly written colour and gets the same
// message.
Color ParseColor(const json& value, const std::string& where) {
  std::optional<Color> color = value.is_string() ? ParseHexColor(value.get<std::string>()) : std::nullopt;
  if (!color) Fail(where, "a colour must be \"#rrggbb\" or \"#rrggbbaa\"");
  return *color;
}

// Only an absent field means white; an explicit null goes to ParseColor and fails.
Color ColorField(const json& object, const char* key, const std::string& where) {
  auto found = object.find(key);
  return found == object.end() ? Color::White() : ParseColor(*found, where);
}

// An absent section reads as an empty one, so callers can loop without testing for it. The empty
// values are static because a reference to them is returned and must outlive the call.
const json& Member(const json& object, const char* key, bool wantArray, const std::string& where) {
  static const json emptyArray = json::array(), emptyObject = json::object();
  auto found = object.find(key);
  if (found == object.end()) return wantArray ? emptyArray : emptyObject;
  if (wantArray && !found->is_array()) Fail(where, Quoted(key) + " must be an array");
  if (!wantArray && !found->is_object()) Fail(where, Quoted(key) + " must be an object");
  return *found;
}

// Takes one timeline key. An absent, null or empty curve means linear, and any other unknown word
// is an error.
bool Stepped(const json& key, const std::string& where) {
  const std::string curve = OptionalString(key, "curve", where);
  if (curve.empty() || curve == "linear") return false;
  if (curve == "stepped") return true;
  Fail(where, "\"curve\" must be \"linear\" or \"stepped\"");
}

// Fills one SkeletonData, section by section; each section names the item it is reading.
class Reader {
 public:
  // Keeps a reference, so the data must outlive the reader. Use one reader per document:
  // setupAttachments_ is only ever appended to.
  explicit Reader(SkeletonData& data) : data_(data) {}

  // The order of the calls follows the references, not the order of fields in the file. Slots look
  // up bones; groups and skins look up slots; setup attachments and animations need the skins'
  // attachment names; mix pairs need the animations' indexes. Moving a section before one it
  // refers to would make valid names fail.
  void ReadDocument(const json& document) {
    OnlyFields(document, {"bones", "slots", "groups", "skins", "mix", "animations"}, "");
    if (!document.contains("bones")) Fail("", "missing \"bones\"");
    ReadBones(Member(document, "bones", true, ""));
    ReadSlots(Member(document, "slots", true, ""));
    ReadGroups(Member(document, "groups", false, ""));
    ReadSkins(Member(document, "skins", false, ""));
    CheckSetupAttachments();
    ReadAnimations(Member(document, "animations", false, ""));
    ReadMix(Member(document, "mix", false, ""));
  }

 private:
  // Labels an entry before it has been checked: bone "arm" if it has a usable name, otherwise bone
  // 3 by its position counted from 0.
  static std::string Item(const char* kind, const json& entry, size_t index) {
    if (entry.is_object() && entry.contains("name") && entry["name"].is_string())
      return std::string(kind) + " " + Quoted(entry["name"].get<std::string>());
    return std::string(kind) + " " + std::to_string(index);
  }

  void ReadBones(const json& bones) {
    if (bones.empty()) Fail("", "a skeleton needs at least one bone");
    for (size_t i = 0; i < bones.size(); ++i) {
      const json& entry = bones[i];
      const std::string where = Item("bone", entry, i);
      OnlyFields(entry, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}, where);
      BoneData bone;
      bone.name = String(entry, "name", where);
      bone.index = static_cast<int>(i);
      // Names must be unique because parents, slots and timelines refer to bones by name, and
      // FindBone would only ever return the first.
      if (data_.FindBone(bone.name)) Fail(where, "a bone of that name comes earlier");
      const std::string parent = OptionalString(entry, "parent", where);
      if (i == 0 && !parent.empty()) Fail(where, "the first bone is the root and has no parent");
      if (i > 0 && parent.empty()) Fail(where, "missing \"parent\"");
      if (i > 0) {
        // Only bones already stored can be found, so a bone naming itself or a later one as parent
        // fails here. This is what guarantees that a parent's index is below its child's: in root,
        // body, arm, an arm on body gets index 2 and parent 1.
        const BoneData* parentBone = data_.FindBone(parent);
        if (!parentBone) Fail(where, "parent " + Quoted(parent) + " is not an earlier bone");
        bone.parent = parentBone->index;
      }
      // The values go in by position, so their order must match the fields of BonePose. Scales
      // default to 1, the rest to 0.
      bone.setup = {Number(entry, "x", 0, where), Number(entry, "y", 0, where), Number(entry, "rotation", 0, where),
                    Number(entry, "scaleX", 1, where), Number(entry, "scaleY", 1, where)};
      data_.bones.push_back(std::move(bone));
    }
  }

  void ReadSlots(const json& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
      const json& entry = slots[i];
      const std::string where = Item("slot", entry, i);
      OnlyFields(entry, {"name", "bone", "color", "attachment"}, where);
      SlotData slot;
      slot.name = String(entry, "name", where);
      slot.index = static_cast<int>(i);
      if (data_.FindSlot(slot.name)) Fail(where, "a slot of that name comes earlier");
      const std::string bone = String(entry, "bone", where);
      const BoneData* boneData = data_.FindBone(bone);
      if (!boneData) Fail(where, "bone " + Quoted(bone) + " does not exist");
      slot.bone = boneData->index;
      slot.color = ColorField(entry, "color", where);
      // The skins are not read yet, so the name is set aside for CheckSetupAttachments. One entry
      // is pushed for each slot, even an empty one, to keep this list in step with slot indexes.
      setupAttachments_.push_back(OptionalString(entry, "attachment", where));
      data_.slots.push_back(std::move(slot));
    }
  }

  // Each group names slots, each at most once.
  void ReadGroups(const json& groups) {
    for (const auto& [groupName, slots] : groups.items()) {
      const std::string where = "group " + Quoted(groupName);
      if (!slots.is_array()) Fail(where, "must be an array of slot names");
      // Creates the entry even if the array is empty, so FindSlotGroup returns an empty list for
      // such a group rather than null.
      std::vector<int>& members = data_.slotGroups[groupName];
      for (const json& slotName : slots) {
        if (!slotName.is_string()) Fail(where, "must be an array of slot names");
        const SlotData* slot = data_.FindSlot(slotName.get<std::string>());
        if (!slot) Fail(where, "no slot " + Quoted(slotName.get<std::string>()));
        if (std::find(members.begin(), members.end(), slot->index) != members.end())
          Fail(where, "names slot " + Quoted(slot->name) + " twice");
        members.push_back(slot->index);
      }
    }
  }

  // Goes down from skin to slot to attachment, lengthening the place text at each level so that an
  // error names all three.
  void ReadSkins(const json& skins) {
    for (const auto& [skinName, slots] : skins.items()) {
      const std::string where = "skin " + Quoted(skinName);
      ExpectObject(slots, where);
      auto skin = std::make_unique<Skin>(skinName);
      for (const auto& [slotName, attachments] : slots.items()) {
        const std::string slotWhere = where + ", slot " + Quoted(slotName);
        const SlotData* slot = data_.FindSlot(slotName);
        if (!slot) Fail(slotWhere, "no such slot");
        ExpectObject(attachments, slotWhere);
        for (const auto& [attachmentName, entry] : attachments.items()) {
          const std::string attachmentWhere = slotWhere + ", attachment " + Quoted(attachmentName);
          Attachment attachment = ReadAttachment(entry, attachmentWhere, attachmentName);
          // The number belongs to the name alone, so the same name in two slots or two skins
          // shares it. That lets one slot or key number find its attachment in whichever skin is
          // asked.
          skin->Add(slot->index, data_.InternAttachmentName(attachmentName), std::move(attachment));
        }
      }
      data_.skins.push_back(std::move(skin));
    }
  }

  // A shape is written as in a vector sprite (see VectorShape), in bone units; a sprite names its
  // resource and sits on the bone by an offset, a turn and a scale.
  static Attachment ReadAttachment(const json& entry, const std::string& where, const std::string& name) {
    ExpectObject(entry, where);
    Attachment attachment;
    attachment.name = name;
    // Any type other than "sprite" is handed to VectorShape as a shape. The field list here is the
    // union for all shapes, so it does not check that a field suits the given type.
    if (String(entry, "type", where) != "sprite") {
      OnlyFields(entry, {"type", "x", "y", "width", "height", "radius", "points", "color"}, where);
      std::string error;
      std::optional<VectorShape> shape = VectorShape::FromJson(entry, "", error);
      if (!shape) Fail(where, error.substr(error.find_first_not_of('.')));
      attachment.shape = std::move(*shape);
      return attachment;
    }
    OnlyFields(entry, {"type", "sprite", "x", "y", "rotation", "scaleX", "scaleY", "color"}, where);
    attachment.type = AttachmentType::Sprite;
    std::string error;
    // The sprite is loaded while the skeleton is read, so one that cannot be loaded fails the
    // whole skeleton now and not when it is first shown.
    attachment.sprite = Resources::TryLoad<Sprite>(String(entry, "sprite", where), error);
    if (!attachment.sprite) Fail(where, "sprite: " + error);
    // Offset, turn and scale are combined into one transform here; the separate values are not
    // kept.
    attachment.spriteToBone = Affine2D::Compose(
        {Number(entry, "x", 0, where), Number(entry, "y", 0, where)}, Number(entry, "rotation", 0, where),
        {Number(entry, "scaleX", 1, where), Number(entry, "scaleY", 1, where)});
    attachment.tint = ColorField(entry, "color", where);
    return attachment;
  }

  // True if some skin holds an attachment of that name for the slot.
  bool AnySkinHas(int slot, int attachmentName) const {
    for (const auto& skin : data_.skins)
      if (skin->Has(slot, attachmentName)) return true;
    return false;
  }

  // Having a number is not enough, since the name may be used for another slot only: if "open"
  // exists just for the eyes, asking for it on the mouth still fails. One skin that has it is
  // sufficient, so other skins may lack it.
  int AttachmentFor(const SlotData& slot, const std::string& attachmentName, const std::string& where) const {
    const int id = data_.AttachmentNameId(attachmentName);
    if (id < 0 || !AnySkinHas(slot.index, id))
      Fail(where, "no skin has attachment " + Quoted(attachmentName) + " for slot " + Quoted(slot.name));
    return id;
  }

  // Runs after ReadSkins, when names have numbers. A slot without a setup attachment keeps -1.
  void CheckSetupAttachments() {
    for (SlotData& slot : data_.slots) {
      const std::string& setup = setupAttachments_[slot.index];
      if (!setup.empty()) slot.attachmentName = AttachmentFor(slot, setup, "slot " + Quoted(slot.name));
    }
  }

  void ReadAnimations(const json& animations) {
    // nlohmann::json walks an object sorted by key, so animation indexes follow the names and not
    // the file: "idle" gets 0 and "intro" 1, whichever is written first.
    for (const auto& [animationName, entry] : animations.items()) {
      const std::string where = "animation " + Quoted(animationName);
      OnlyFields(entry, {"duration", "bones", "slots"}, where);
      auto animation = std::make_unique<Animation>();
      animation->name = animationName;
      // ForEachKey raises this across all timelines of one animation, so it must start again from
      // 0 or a longer animation read earlier would stretch this one.
      lastKeyTime_ = 0;
      ReadBoneTimelines(*animation, Member(entry, "bones", false, where), where);
      ReadSlotTimelines(*animation, Member(entry, "slots", false, where), where);
      // Read after the timelines because the last key's time is the default. With last keys at 0.5
      // and 0.9, no duration gives 0.9 and a duration of 0.7 is refused. An animation without keys
      // or duration lasts 0 seconds.
      animation->duration = Number(entry, "duration", lastKeyTime_, where);
      if (animation->duration < 0) Fail(where, "\"duration\" must not be below 0");
      if (animation->duration < lastKeyTime_) Fail(where, "\"duration\" ends before the last key");
      data_.animations.push_back(std::move(animation));
    }
  }

  void ReadBoneTimelines(Animation& animation, const json& bones, const std::string& where) {
    for (const auto& [boneName, timelines] : bones.items()) {
      const std::string boneWhere = where + ", bone " + Quoted(boneName);
      const BoneData* bone = data_.FindBone(boneName);
      if (!bone) Fail(boneWhere, "no such bone");
      OnlyFields(timelines, {"translate", "rotate", "scale"}, boneWhere);
      const std::pair<const char*, BoneProperty> properties[] = {
          {"translate", BoneProperty::Translate}, {"rotate", BoneProperty::Rotate}, {"scale", BoneProperty::Scale}};
      // Named variables, not a structured binding: the key reader below captures them.
      for (const auto& named : properties) {
        const char* key = named.first;
        const BoneProperty property = named.second;
        // An absent property gets no timeline. Without this test Member would return an empty
        // array, which ForEachKey rejects; a property written as an empty array does fail that
        // way.
        if (!timelines.contains(key)) continue;
        BoneTimeline timeline{bone->index, property, {}};
        const json& keys = Member(timelines, key, true, boneWhere);
        ForEachKey(keys, boneWhere + ", " + key, [&](const json& entry, float time, const std::string& at) {
          timeline.keys.push_back(ReadBoneKey(entry, time, timeline.property, at));
        });
        animation.boneTimelines.push_back(std::move(timeline));
      }
    }
  }

  // An omitted value becomes the one that leaves the setup pose unchanged, 0 for an offset or
  // angle and 1 for a scale factor. A key with only "y": 0.1 gives x 0 when translating and x 1
  // when scaling. A rotation puts its angle in the first value and leaves the second at 0.
  static BoneKey ReadBoneKey(const json& entry, float time, BoneProperty property, const std::string& where) {
    const float neutral = property == BoneProperty::Scale ? 1.0f : 0.0f;
    if (property == BoneProperty::Rotate) {
      OnlyFields(entry, {"time", "angle", "curve"}, where);
      return {time, Number(entry, "angle", 0, where), 0, Stepped(entry, where)};
    }
    OnlyFields(entry, {"time", "x", "y", "curve"}, where);
    return {time, Number(entry, "x", neutral, where), Number(entry, "y", neutral, where), Stepped(entry, where)};
  }

  void ReadSlotTimelines(Animation& animation, const json& slots, const std::string& where) {
    for (const auto& [slotName, timelines] : slots.items()) {
      const std::string slotWhere = where + ", slot " + Quoted(slotName);
      const SlotData* slot = data_.FindSlot(slotName);
      if (!slot) Fail(slotWhere, "no such slot");
      OnlyFields(timelines, {"attachment", "color"}, slotWhere);
      // As with bones, a timeline is made only for a property that is present.
      if (timelines.contains("attachment")) {
        AttachmentTimeline timeline{slot->index, {}};
        ForEachKey(Member(timelines, "attachment", true, slotWhere), slotWhere + ", attachment",
                   [&](const json& entry, float time, const std::string& at) {
                     // No "curve" is accepted here, since an attachment switches at its key and
                     // has nothing to blend.
                     OnlyFields(entry, {"time", "name"}, at);
                     // OptionalString cannot tell an absent name from null, and null is meaningful
                     // here, so absence has to be caught first.
                     if (!entry.contains("name")) Fail(at, "missing \"name\" (null shows nothing)");
                     const std::string name = OptionalString(entry, "name", at);
                     // The -1 stands for showing nothing, as it does in SlotData. Any other name
                     // must exist for this slot in some skin.
                     timeline.keys.push_back({time, name.empty() ? -1 : AttachmentFor(*slot, name, at)});
                   });
        animation.attachmentTimelines.push_back(std::move(timeline));
      }
      if (timelines.contains("color")) {
        ColorTimeline timeline{slot->index, {}};
        ForEachKey(Member(timelines, "color", true, slotWhere), slotWhere + ", color",
                   [&](const json& entry, float time, const std::string& at) {
                     OnlyFields(entry, {"time", "color", "curve"}, at);
                     // Must come before entry["color"], because indexing a const json object with
                     // a missing key is undefined behaviour.
                     if (!entry.contains("color")) Fail(at, "missing \"color\"");
                     timeline.keys.push_back({time, ParseColor(entry["color"], at), Stepped(entry, at)});
                   });
        animation.colorTimelines.push_back(std::move(timeline));
      }
    }
  }

  // Runs `read` on each key with its checked time: keys exist, times start at 0 or later and
  // strictly increase.
  template <class ReadKey>
  void ForEachKey(const json& keys, const std::string& where, ReadKey read) {
    if (keys.empty()) Fail(where, "a timeline needs at least one key");
    // Lies below any accepted time, so a first key at 0 passes the increase test. Times 0, 0.5,
    // 0.5 fail at key 2.
    float previous = -1;
    for (size_t i = 0; i < keys.size(); ++i) {
      const std::string at = where + " key " + std::to_string(i);
      ExpectObject(keys[i], at);
      const float time = RequiredNumber(keys[i], "time", at);
      if (time < 0) Fail(at, "\"time\" must not be below 0");
      if (time <= previous) Fail(at, "key times must increase");
      previous = time;
      // The maximum over all timelines read so far for this animation, which ReadAnimations uses
      // for the duration.
      lastKeyTime_ = std::max(lastKeyTime_, time);
      read(keys[i], time, at);
    }
  }

  // Pairs are stored by animation index and in one direction. If the same pair is listed twice,
  // the later duration replaces the earlier.
  void ReadMix(const json& mix) {
    OnlyFields(mix, {"default", "pairs"}, "mix");
    data_.defaultMix = Number(mix, "default", 0, "mix");
    if (data_.defaultMix < 0) Fail("mix", "\"default\" must not be below 0");
    const json& pairs = Member(mix, "pairs", true, "mix");
    for (size_t i = 0; i < pairs.size(); ++i) {
      const std::string where = "mix pair " + std::to_string(i);
      OnlyFields(pairs[i], {"from", "to", "duration"}, where);
      const int from = AnimationNamed(String(pairs[i], "from", where), where);
      const int to = AnimationNamed(String(pairs[i], "to", where), where);
      const float duration = RequiredNumber(pairs[i], "duration", where);
      if (duration < 0) Fail(where, "\"duration\" must not be below 0");
      data_.mixes[{from, to}] = duration;
    }
  }

  // The animation comes from the same data, so the index is a real one and never -1.
  int AnimationNamed(const std::string& name, const std::string& where) const {
    const Animation* animation = data_.FindAnimation(name);
    if (!animation) Fail(where, "animation " + Quoted(name) + " does not exist");
    return data_.AnimationIndex(*animation);
  }

  // Owned by Read, and usable for lookups while it is still being filled.
  SkeletonData& data_;
  std::vector<std::string> setupAttachments_;  // by slot, resolved once the skins are read
  float lastKeyTime_ = 0;
};

}  // namespace

// On failure the half-filled data is dropped and only the message gets out; on success the error
// text is left untouched.
std::shared_ptr<SkeletonData> SkeletonJson::Read(const json& document, const std::string& name, std::string& error) {
  auto data = std::make_shared<SkeletonData>();
  data->name = name;
  try {
    Reader(*data).ReadDocument(document);
  } catch (const FormatError& failure) {
    error = failure.message;
    return nullptr;
  }
  // Copies setup poses and colours, so it has to follow the complete read.
  data->FinishLoading();
  return data;
}

}  // namespace engine
