"""A level: its rig and animations, its items and its record, and writing them as assets."""

import json
import os
import shutil

from .clip import Clip, clip_json
from .draw import Drawing
from .icons import icon_json
from .rig import Rig

CAMERA_FIELDS = [
    "offSetX", "offSetY", "sizeCamera",
    "movePos1", "timeDelayCameraMove1", "speedSituation1", "followCameraIntro1", "followCameraSituation1",
    "movePos2", "timeDelayCameraMove2", "speedSituation2", "followCameraIntro2", "followCameraSituation2",
    "movePos3", "timeDelayCameraMove3", "speedSituation3", "followCameraIntro3", "followCameraSituation3",
    "movePosFinish", "timeDelayCameraMoveFinish", "speedOutroFinish", "followCameraOutro",
]

# Situations that begin straight in their idle, without an intro animation.
NO_INTRO = {(2, 2), (7, 2), (7, 3)}


def needed_animations(number, situations):
    names = ["intro", "idle", "outro"]
    for n in range(1, situations + 1):
        if (number, n) not in NO_INTRO:
            names.append("intro%d" % n)
        names += ["idle%d" % n, "win%d" % n, "lose%d" % n, "lose%d_loop" % n]
    return names


class Item:
    def __init__(self, name, situation, right, shapes):
        self.name, self.situation, self.right, self.shapes = name, situation, right, shapes


class Level:
    def __init__(self, number, sex, situations, title):
        self.number, self.sex, self.situations, self.title = number, sex, situations, title
        self.rig = Rig()
        self.clips = {}
        self.items = []
        self.mix_default = 0.2
        self.mix_pairs = []
        self.camera = {field: 0.0 for field in CAMERA_FIELDS}
        for field in CAMERA_FIELDS:
            if field.startswith("follow"):
                self.camera[field] = False
        for field in ("speedSituation1", "speedSituation2", "speedSituation3", "speedOutroFinish"):
            self.camera[field] = 1.0
        self.camera["sizeCamera"] = 8.5
        self.characters = []
        # Moments the camera checks let a character leave the view: (clip, from, to).
        self.offscreen_ok = []

    # Building ------------------------------------------------------------------------------------
    def clip(self, name, duration, start=None, loop=False):
        if name in self.clips:
            raise ValueError("level %d: clip %s made twice" % (self.number, name))
        clip = Clip(name, duration, start, loop)
        self.clips[name] = clip
        return clip

    def item(self, name, situation, right, shapes):
        self.items.append(Item(name, situation, right, shapes))

    def set_camera(self, **values):
        for key, value in values.items():
            if key not in self.camera:
                raise KeyError("no camera field %s" % key)
            self.camera[key] = value

    def focus(self, situation, *slots):
        """What situation `situation` is about, by the slots that draw it: the game keeps their
        drawn box in view and clear of its controls while the player chooses."""
        self.rig.group("focus%d" % situation, *slots)

    def mix(self, a, b, duration):
        self.mix_pairs.append((a, b, duration))

    def piece(self, name, art, x=0.0, y=0.0, parent="root", shown=True, rotation=0.0, bone=True):
        """Scenery or a prop: its own bone (unless `bone` is false: then it sits on `parent`)
        and a slot drawn above everything made before it. `art` is a Drawing, a shape, or a
        dict of attachment name -> Drawing or shape (the first is the setup one)."""
        if bone:
            self.rig.bone(name, parent, x, y, rotation)
        single = isinstance(art, Drawing) or "type" in art
        attachments = {name: art} if single else art
        first = next(iter(attachments))
        self.rig.slot(name, name if bone else parent, attachments, setup=first if shown else None)
        return name

    # Checking --------------------------------------------------------------------------------------
    def problems(self):
        out = []
        for name in needed_animations(self.number, self.situations):
            if name not in self.clips:
                out.append("level %d: no animation %s" % (self.number, name))
        for bone in ("camera", "ket"):
            if not self.rig.has_bone(bone):
                out.append("level %d: no bone %s" % (self.number, bone))
        for n in range(1, self.situations + 1):
            offered = [i for i in self.items if i.situation == n]
            if len(offered) != 2 or sum(i.right for i in offered) != 1:
                out.append("level %d: situation %d needs two items, one right" % (self.number, n))
        for n in range(1, self.situations + 1):
            if "focus%d" % n not in self.rig.groups:
                out.append("level %d: situation %d has no focus" % (self.number, n))
        for clip in self.clips.values():
            for slot, keys in clip.attachments.items():
                names = self.rig.attachment_names(slot)
                for t, name in keys:
                    if name is not None and name not in names:
                        out.append("level %d: %s keys unknown attachment %s/%s" % (self.number, clip.name, slot, name))
        return out

    # Writing ------------------------------------------------------------------------------------
    def record(self):
        right = sorted(i.name for i in self.items if i.right)
        out = {
            "sex": self.sex,
            "numberItem": len(self.items),
            "numberOfSituation": self.situations,
            "listAnswerCorrect": ["Sprites/Items/Level%d/%s" % (self.number, name) for name in right],
            "situationPrefab": "Situation",
            "situationDataAsset": "Skeletons/Level%d" % self.number,
        }
        for field in CAMERA_FIELDS:
            value = self.camera[field]
            out[field] = value if isinstance(value, bool) else round(float(value), 4)
        return out

    def skeleton(self):
        animated = set()
        slots = set()
        coloured = set()
        for clip in self.clips.values():
            animated.update(clip.channels.keys())
            slots.update(clip.attachments.keys())
            coloured.update(clip.colours.keys())
            slots.update(k[1] for k in clip.start if k[0] == "slot")
            coloured.update(k[1] for k in clip.start if k[0] == "colour")
        animated = sorted(animated)
        # The setup pose is the first frame of the pre-play animation, so whatever shows the
        # skeleton before an animation starts (or after slots are reset) shows that scene.
        first = self.clips["intro"].start if "intro" in self.clips else {}
        base = {}
        for key, value in first.items():
            if key[0] not in ("slot", "colour"):
                base.setdefault(key[0], {})[key[1]] = value
        setup_attachments = {key[1]: value for key, value in first.items() if key[0] == "slot"}
        animations = {name: clip_json(clip, self.rig, animated, sorted(slots), sorted(coloured), base)
                      for name, clip in self.clips.items()}
        return self.rig.json(self.mix_default, self.mix_pairs, animations, base, setup_attachments)

    def write(self, assets):
        written = []
        for folder in ("GameData/ItemData/Level%d" % self.number, "Sprites/Items/Level%d" % self.number):
            shutil.rmtree(os.path.join(assets, folder), ignore_errors=True)

        def put(path, document, compact=False):
            full = os.path.join(assets, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as out:
                if compact:
                    json.dump(document, out, separators=(",", ":"))
                else:
                    json.dump(document, out, indent=1)
                out.write("\n")
            written.append(path)

        for path, drawing in sorted(self.rig.drawings.items()):
            put(path + ".json", drawing.sprite_json(), compact=True)
        put("Skeletons/Level%d.json" % self.number, self.skeleton(), compact=True)
        for item in self.items:
            icon = "Sprites/Items/Level%d/%s" % (self.number, item.name)
            put(icon + ".json", icon_json(item.shapes), compact=True)
            put("GameData/ItemData/Level%d/%s.json" % (self.number, item.name),
                {"situationNumber": item.situation, "icon": icon})
        put("GameData/LevelData/Level%d.json" % self.number, self.record())
        return written
