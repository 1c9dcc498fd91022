#!/usr/bin/env python3
"""Checks of the shared write-or-check step: --check names each differing, missing and stale file and
changes nothing; writing makes the folder match, creating sub-folders and removing stale files."""
import contextlib
import io
import os
import tempfile
import unittest

import shipped

WRITTEN = {"a.svg": "<svg>a</svg>\n", "sub/b.svg": "<svg>b</svg>\n"}


def put(folder, rel, text):
    path = os.path.join(folder, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text)


def snapshot(folder):
    found = {}
    for base, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(base, name)
            with open(path, "rb") as fh:
                found[os.path.relpath(path, folder).replace(os.sep, "/")] = fh.read()
    return found


class Sync(unittest.TestCase):
    # (case, shipped files before the run, stale set, messages expected under --check)
    CASES = [
        ("identical", dict(WRITTEN), set(), []),
        ("differing", {**WRITTEN, "a.svg": "<svg>old</svg>\n"}, set(),
         ["out/a.svg differs from what tools/demo writes: run python3 demo.py"]),
        ("missing", {"a.svg": WRITTEN["a.svg"]}, set(),
         ["out/sub/b.svg differs from what tools/demo writes: run python3 demo.py"]),
        ("stale", {**WRITTEN, "sub/old.svg": "<svg/>"}, {"sub/old.svg"},
         ["out/sub/old.svg is not written by tools/demo any more: run python3 demo.py"]),
        ("sub-folder absent", {}, set(),
         ["out/a.svg differs from what tools/demo writes: run python3 demo.py",
          "out/sub/b.svg differs from what tools/demo writes: run python3 demo.py"]),
    ]

    def run_sync(self, root, check, stale):
        with contextlib.redirect_stdout(io.StringIO()) as out:
            status = shipped.sync(WRITTEN, os.path.join(root, "out"), "tools/demo", "python3 demo.py", check,
                                  stale=stale, root=root)
        return status, out.getvalue().splitlines()

    def test_check_names_each_difference_and_writing_repairs_it(self):
        for case, before, stale, expected in self.CASES:
            with self.subTest(case), tempfile.TemporaryDirectory() as root:
                folder = os.path.join(root, "out")
                os.makedirs(folder)
                for rel, text in before.items():
                    put(folder, rel, text)
                # A file the tool does not own stays whatever happens.
                put(folder, "other.svg", "<svg>someone else's</svg>")
                shipped_before = snapshot(folder)

                self.assertEqual(self.run_sync(root, True, stale), (1 if expected else 0, expected))
                self.assertEqual(snapshot(folder), shipped_before, "--check changed the folder")

                self.assertEqual(self.run_sync(root, False, stale), (0, []))
                want = {rel: text.encode() for rel, text in WRITTEN.items()}
                want["other.svg"] = b"<svg>someone else's</svg>"
                self.assertEqual(snapshot(folder), want)
                self.assertEqual(self.run_sync(root, True, set()), (0, []))


if __name__ == "__main__":
    unittest.main()
