"""A skeleton rig: bones with parents, slots in draw order, skins of attachments.

Attachments are shapes (dicts of draw.py) or Drawings; a Drawing is written as a vector sprite
and referenced from the skeleton by its resource path.
"""

import math

from .draw import Drawing


class Bone:
    def __init__(self, name, parent, x, y, rotation, sx, sy):
        self.name, self.parent = name, parent
        self.x, self.y, self.rotation, self.sx, self.sy = x, y, rotation, sx, sy

    def json(self):
        out = {"name": self.name}
        if self.parent:
            out["parent"] = self.parent
        for key, value, neutral in (("x", self.x, 0), ("y", self.y, 0), ("rotation", self.rotation, 0),
                                    ("scaleX", self.sx, 1), ("scaleY", self.sy, 1)):
            if value != neutral:
                out[key] = value
        return out


class Rig:
    def __init__(self):
        self.bones = [Bone("root", None, 0, 0, 0, 1, 1)]
        self.slots = []
        self.skins = {"default": {}}
        self.drawings = {}
        # Named sets of slots the game finds parts of the picture by: each character's parts
        # ("girl", "boy") and what each situation is about ("focus1" to "focus3").
        self.groups = {}

    # Bones -------------------------------------------------------------------------------------
    def bone(self, name, parent="root", x=0.0, y=0.0, rotation=0.0, sx=1.0, sy=1.0):
        if self.find_bone(name):
            raise ValueError("bone %s defined twice" % name)
        if not self.find_bone(parent):
            raise ValueError("bone %s: parent %s comes later or not at all" % (name, parent))
        self.bones.append(Bone(name, parent, x, y, rotation, sx, sy))
        return name

    def find_bone(self, name):
        for bone in self.bones:
            if bone.name == name:
                return bone
        return None

    def has_bone(self, name):
        return self.find_bone(name) is not None

    # Slots and skins ---------------------------------------------------------------------------
    def slot(self, name, bone, attachments=None, setup="", colour=None, skins=None):
        """A slot drawn above every earlier one.

        `attachments` go in the default skin; `skins` maps a skin name to more attachments of
        this slot. `setup` names the attachment shown in the setup pose ("" shows nothing;
        by default the first of `attachments`).
        """
        if any(s["name"] == name for s in self.slots):
            raise ValueError("slot %s defined twice" % name)
        if not self.has_bone(bone):
            raise ValueError("slot %s: no bone %s" % (name, bone))
        attachments = attachments or {}
        if setup == "" and attachments:
            setup = next(iter(attachments))
        entry = {"name": name, "bone": bone}
        if colour:
            entry["color"] = colour
        if setup:
            entry["attachment"] = setup
        self.slots.append(entry)
        for attachment_name, value in attachments.items():
            self._add(name, "default", attachment_name, value)
        for skin, extra in (skins or {}).items():
            for attachment_name, value in extra.items():
                self._add(name, skin, attachment_name, value)
        return name

    def group(self, name, *slots):
        """Adds slots to the group `name` (made on first use)."""
        members = self.groups.setdefault(name, [])
        for slot in slots:
            self.slot_entry(slot)
            if slot in members:
                raise ValueError("group %s: slot %s added twice" % (name, slot))
            members.append(slot)

    def add_attachment(self, slot, attachment_name, value, skin="default", rotation=0.0):
        self._add(slot, skin, attachment_name, value, rotation)

    def _add(self, slot, skin, attachment_name, value, rotation=0.0):
        if isinstance(value, Drawing):
            self.drawings[value.path] = value
            value = value.attachment(rotation)
        self.skins.setdefault(skin, {}).setdefault(slot, {})[attachment_name] = value

    def attachment_names(self, slot):
        names = set()
        for skin in self.skins.values():
            names.update(skin.get(slot, {}).keys())
        return names

    def slot_entry(self, name):
        for entry in self.slots:
            if entry["name"] == name:
                return entry
        raise KeyError(name)

    def setup_attachment(self, slot):
        return self.slot_entry(slot).get("attachment")

    @staticmethod
    def _rounded(bone_json):
        return {k: (round(v, 4) if isinstance(v, float) else v) for k, v in bone_json.items()}

    # Posing, for the camera checks -------------------------------------------------------------
    def world(self, pose_of):
        """World matrices (a, b, c, d, x, y) of every bone; pose_of(bone) gives its local pose
        (x, y, rotation, sx, sy), as the engine composes them: translate, rotate, scale."""
        out = {}
        for bone in self.bones:
            x, y, rotation, sx, sy = pose_of(bone)
            cs, sn = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))
            la, lb, lc, ld = cs * sx, sn * sx, -sn * sy, cs * sy
            if bone.parent is None:
                out[bone.name] = (la, lb, lc, ld, x, y)
                continue
            pa, pb, pc, pd, px, py = out[bone.parent]
            out[bone.name] = (pa * la + pc * lb, pb * la + pd * lb, pa * lc + pc * ld, pb * lc + pd * ld,
                              pa * x + pc * y + px, pb * x + pd * y + py)
        return out

    def json(self, mix_default, mix_pairs, animations, base=None, setup_attachments=None):
        """The skeleton file. `base` moves bones' setup poses (bone -> comp -> value, offsets
        for x, y and rot, factors for sx and sy); `setup_attachments` replaces slots' setup
        attachments (None shows nothing)."""
        base = base or {}
        bones = []
        for bone in self.bones:
            moved_by = base.get(bone.name, {})
            bones.append(Bone(bone.name, bone.parent, bone.x + moved_by.get("x", 0), bone.y + moved_by.get("y", 0),
                              bone.rotation + moved_by.get("rot", 0), bone.sx * moved_by.get("sx", 1),
                              bone.sy * moved_by.get("sy", 1)).json())
        slots = []
        for entry in self.slots:
            entry = dict(entry)
            if setup_attachments and entry["name"] in setup_attachments:
                entry.pop("attachment", None)
                if setup_attachments[entry["name"]]:
                    entry["attachment"] = setup_attachments[entry["name"]]
            slots.append(entry)
        return {
            "bones": [self._rounded(b) for b in bones],
            "slots": slots,
            "groups": self.groups,
            "skins": self.skins,
            "mix": {"default": mix_default,
                    "pairs": [{"from": a, "to": b, "duration": d} for a, b, d in mix_pairs]},
            "animations": animations,
        }
