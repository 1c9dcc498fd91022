#!/usr/bin/env python3
"""Checks of the creature art generator: it replaces only its own files, --check notices a stale, edited
or missing file, and the motions it writes do not jump."""
import contextlib
import io
import json
import os
import tempfile
import unittest

import genart


def write(path, text="<svg/>"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def run(*args):
    with contextlib.redirect_stdout(io.StringIO()) as out:
        status = genart.main(list(args))
    return status, out.getvalue()


class GeneratedFiles(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.out = self.tmp.name
        self.sprites = os.path.join(self.out, "sprites")

    def tearDown(self):
        self.tmp.cleanup()

    def test_writing_removes_its_own_stale_parts_and_keeps_everyone_elses(self):
        others = ["model_hero_body.svg", "model_mira_head.svg", "ui_card.svg", "model_slimeking_body.svg"]
        stale = ["model_lion_mane.svg", "face_pet_99.svg"]
        for name in others + stale:
            write(os.path.join(self.sprites, name))
        write(os.path.join(self.out, "models", "char", "mira.json"), "{}")
        self.assertEqual(run("--out", self.out)[0], 0)
        for name in others:
            self.assertTrue(os.path.exists(os.path.join(self.sprites, name)), name)
        for name in stale:
            self.assertFalse(os.path.exists(os.path.join(self.sprites, name)), name)
        self.assertTrue(os.path.exists(os.path.join(self.out, "models", "char", "mira.json")))
        self.assertTrue(os.path.exists(os.path.join(self.sprites, "model_lion_body.svg")))
        self.assertTrue(os.path.exists(os.path.join(self.out, "models", "boss", "eclipse.json")))

    def test_check_passes_on_fresh_output_and_names_every_difference(self):
        run("--out", self.out)
        self.assertEqual(run("--check", "--out", self.out), (0, ""))
        cases = [
            ("edited", lambda: write(os.path.join(self.sprites, "face_pet_07.svg"), "<svg>changed</svg>"),
             "face_pet_07.svg"),
            ("missing", lambda: os.remove(os.path.join(self.out, "models", "monster", "owl.json")), "owl.json"),
            ("stale", lambda: write(os.path.join(self.sprites, "model_owl_old.svg")), "model_owl_old.svg"),
        ]
        for what, damage, named in cases:
            with self.subTest(what):
                run("--out", self.out)
                damage()
                status, report = run("--check", "--out", self.out)
                self.assertEqual(status, 1)
                self.assertIn(named, report)



def channel_curves(track):
    """channel -> [(t, value)] of one part's keyframes."""
    curves = {}
    for key in track:
        for ch, v in key.items():
            if ch not in ("t", "ease"):
                curves.setdefault(ch, []).append((key["t"], v))
    return curves


def same_pose(ch, a, b):
    if ch == "rot":
        return abs((a - b + 180) % 360 - 180) < 0.05
    return abs(a - b) < 0.005


class Motions(unittest.TestCase):
    """Loops must not jump when they wrap, and swings must start and end at rest so switching between
    them and "idle" does not jump either."""

    def test_loops_wrap_and_swings_start_and_end_at_rest(self):
        for rel, text in genart.outputs().items():
            if not rel.endswith(".json"):
                continue
            model = json.loads(text)
            rest = {p["name"]: dict(x=p["x"], y=p["y"], rot=p.get("rot", 0), sx=1, sy=1, alpha=1)
                    for p in model["parts"]}
            for name, state in model["states"].items():
                for part, track in state["tracks"].items():
                    for ch, keys in channel_curves(track).items():
                        first, last = keys[0][1], keys[-1][1]
                        where = f"{rel} {name} {part}.{ch}"
                        if name in ("idle", "run"):
                            self.assertTrue(same_pose(ch, first, last), where)
                        if name in ("attack", "attacked"):
                            self.assertTrue(same_pose(ch, first, rest[part][ch]), where + " starts off rest")
                            self.assertTrue(same_pose(ch, last, rest[part][ch]), where + " ends off rest")


if __name__ == "__main__":
    unittest.main()
