#!/usr/bin/env python3
"""Checks of the creature art generator: it replaces only its own files, and --check notices a stale,
edited or missing file."""
import contextlib
import io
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


if __name__ == "__main__":
    unittest.main()
