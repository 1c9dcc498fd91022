#!/usr/bin/env python3
"""Checks of the table writer and of the generated content: python3 tools/gentables/test_gentables.py"""
import unittest

import gentables
from tablefmt import TableError, render


def loader_rows(text):
    """The game's reading of a table text: rows at "\\r\\n" or ";", cells at "|", header and the
    piece after the last row dropped."""
    pieces = text.replace("\r\n", ";").split(";")
    return [p.split("|") for p in pieces[1:-1]]


class WriterRefusesWhatTheLoaderWouldMisread(unittest.TestCase):
    HEADER = ["index", "Talk"] + ["c"] * 5

    def cases(self):
        ok_talk = "bg=1\ncharindex=0\nspeech=Hello there"
        return [
            ("semicolon ends the row", ["0", "a;b"], False),
            ("pipe splits the cell", ["0", "a|b"], False),
            ("carriage return", ["0", "a\rb"], False),
            ("line feed outside a talk list", ["0", "x", "a\nb"], False),
            ("empty cell 1 would be skipped", ["0", ""], False),
            ("short row", ["0"], False),
            ("speech hiding a command keyword", ["0", "bg=1\ncharindex=0\nspeech=un subgrupo"], False),
            ("talk list ending without a speech", ["0", ok_talk + "\ncharindex=1"], False),
            ("good talk list", ["0", ok_talk], True),
        ]

    def test_cases(self):
        for name, cells, ok in self.cases():
            row = cells + ["-"] * (7 - len(cells)) if len(cells) > 1 else cells
            with self.subTest(name):
                if ok:
                    render("CTT", self.HEADER, [row], talk_columns=(1,))
                else:
                    with self.assertRaises(TableError):
                        render("CTT", self.HEADER, [row], talk_columns=(1,))


class GeneratedTables(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.built = gentables.build()

    def test_every_table_reads_back_cell_for_cell(self):
        for code, (_, rows, text) in self.built.items():
            with self.subTest(code):
                self.assertTrue(text.endswith("\r\n"))
                self.assertEqual(loader_rows(text), rows)

    def test_stage_levels_rise_and_the_level_table_covers_them(self):
        rows = self.built["SST"][1]
        maxima = [int(r[3]) for r in rows]
        self.assertEqual(maxima, sorted(maxima))
        self.assertGreaterEqual(len(self.built["LVT"][1]), maxima[-1])

    def test_weapon_rows_cover_the_highest_upgrade_preview(self):
        from balance import WEAPON_MAX_UPGRADE
        highest = (WEAPON_MAX_UPGRADE + 5) * 10 + WEAPON_MAX_UPGRADE + 5 + 1
        self.assertGreaterEqual(len(self.built["WPL"][1]), highest)


if __name__ == "__main__":
    unittest.main()
