#!/usr/bin/env python3
"""Writes the numbered texts (data/GameTable/ErrorList) and their id plan (docs/texts.md).

Usage: python3 tools/gentexts/gentexts.py [--check]
  --check  only checks the sources and compares them with the files on disk; exit code 1 when the
           files are out of date or a check fails.

The sources are numbered.py (texts 100-185) and labels.py (fixed interface labels 20000-20700).
File format: rows end with "\r\n" (also the last), cells are separated by "|", row 0 is a header.
The game turns every "\r\n" into ";" and splits rows at ";", so no text may hold ";", "|" or "\r";
a bare "\n" stays inside the cell and breaks the line in a label.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from labels import SCREENS  # noqa: E402
from numbered import ARGUMENTS, NUMBERED  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ERRORLIST = os.path.join(ROOT, "data", "GameTable", "ErrorList")
DOC = os.path.join(ROOT, "docs", "texts.md")
HEADER = ("Index", "Korean", "English", "Japanese", "ChineseSimplified", "ChineseTraditional", "Spanish")
LANG_NAMES = HEADER[1:]
FIRST_LABEL, LAST_LABEL = 20000, 20700
PLACEHOLDER = re.compile(r"\{\d+(?::[^{}]*)?\}")


class TextError(Exception):
    pass


def label_rows():
    for base, _window, _what, entries in SCREENS:
        for number, _role, texts in entries:
            yield base, number, texts


def all_rows():
    rows = [(n, NUMBERED[n]) for n in sorted(NUMBERED)]
    rows += [(n, texts) for _base, n, texts in label_rows()]
    return rows


def check_texts(number, texts):
    where = f"text {number}"
    if not isinstance(texts, tuple) or len(texts) != 6:
        raise TextError(f"{where}: needs six texts, one per language")
    for lang, text in zip(LANG_NAMES, texts):
        if not isinstance(text, str) or not text.strip():
            raise TextError(f"{where} ({lang}): empty")
        for bad in ("|", ";", "\r"):
            if bad in text:
                raise TextError(f"{where} ({lang}): forbidden character {bad!r} in {text!r}")
        if text != text.strip(" "):
            # Leading or trailing blanks would be invisible in the source; 142 needs one on purpose.
            if number != 142:
                raise TextError(f"{where} ({lang}): leading or trailing blank in {text!r}")
    korean = sorted(PLACEHOLDER.findall(texts[0]))
    for lang, text in zip(LANG_NAMES[1:], texts[1:]):
        if sorted(PLACEHOLDER.findall(text)) != korean:
            raise TextError(f"{where} ({lang}): placeholders {PLACEHOLDER.findall(text)} differ from the "
                            f"Korean {korean}")
    if "{" in PLACEHOLDER.sub("", "".join(texts)) or "}" in PLACEHOLDER.sub("", "".join(texts)):
        raise TextError(f"{where}: a brace that is not part of a placeholder")


def check_sources():
    seen = set()
    for number, texts in all_rows():
        if number in seen:
            raise TextError(f"text {number} is defined twice")
        seen.add(number)
        check_texts(number, texts)
    for number in NUMBERED:
        if not 100 <= number <= 185:
            raise TextError(f"numbered text {number} is outside 100-185")
    bases = set()
    for base, number, _texts in label_rows():
        bases.add(base)
        if not FIRST_LABEL <= number <= LAST_LABEL:
            raise TextError(f"label {number} is outside {FIRST_LABEL}-{LAST_LABEL}")
        if base % 10 or not base <= number < base + 10:
            raise TextError(f"label {number} is outside its block {base}-{base + 9}")
    if len(bases) != len(SCREENS):
        raise TextError("two screens share a block")
    for number in ARGUMENTS:
        if number not in NUMBERED:
            raise TextError(f"argument note for unknown text {number}")


def render():
    out = ["|".join(HEADER) + "\r\n"]
    for number, texts in all_rows():
        out.append("|".join((str(number),) + texts) + "\r\n")
    return "".join(out)


def read_back(text):
    """Reads the file the way the game does and returns {number: texts} (first row of a number wins)."""
    pieces = text.replace("\r\n", ";").split(";")
    rows = {}
    for piece in pieces[1:-1]:
        cells = piece.split("|")
        if len(cells) != 7:
            raise TextError(f"row {cells[0]!r} has {len(cells)} cells, not 7")
        if not cells[0] or not cells[1]:
            raise TextError(f"row {cells[0]!r}: the loader would skip it")
        rows.setdefault(int(cells[0]), tuple(cells[1:]))
    if pieces[-1] != "":
        raise TextError("the file does not end with a row break")
    return rows


def doc_cell(text):
    return text.replace("\n", "<br>").replace("|", "\\|")


def unused_numbers_sentence():
    """'Numbers 108-111, 118 and 157 are not used.': the free numbers of 100-185 as ranges."""
    free = [n for n in range(100, 186) if n not in NUMBERED]
    if not free:
        return "Every number is used."
    ranges = []
    for n in free:
        if ranges and ranges[-1][1] == n - 1:
            ranges[-1][1] = n
        else:
            ranges.append([n, n])
    names = [f"{a}" if a == b else f"{a}-{b}" for a, b in ranges]
    listed = names[0] if len(names) == 1 else ", ".join(names[:-1]) + " and " + names[-1]
    verb = "is" if len(free) == 1 else "are"
    return f"Number{'s' if len(free) > 1 else ''} {listed} {verb} not used."


def render_doc():
    lines = [
        "# Numbered texts",
        "",
        "Generated by `tools/gentexts/gentexts.py` from `tools/gentexts/numbered.py` and",
        "`tools/gentexts/labels.py`; edit those and run the script, which also rewrites",
        "`data/GameTable/ErrorList` (`--check` compares without writing).",
        "",
        "The resource \"GameTable/ErrorList\" holds one row per text: the number, then the text in",
        "Korean, English, Japanese, Chinese simplified, Chinese traditional and Spanish. The game loads",
        "it with the login reply; `ErrorList.GetErrorText(n)` returns text n in the chosen language and",
        "the empty text before login or for a number the file lacks.",
        "",
        "## Rules for the texts",
        "",
        "- A line break inside a text is a bare line feed; labels that can show several lines must be",
        "  multi-line. No text holds \"|\", \";\" or a carriage return (a \";\" would end the row).",
        "- Placeholders `{0}`, `{1}`, `{2}` are filled by the caller; every language has the same",
        "  placeholders as the Korean text (the script checks it). `CommonFuctions::FormatText` fills",
        "  `{0}`; texts with more placeholders need every one replaced.",
        "- Terms: points 포인트, jewels 보석, BP, pets 펫, cards 카드, weapons 무기, runes 룬,",
        "  stages 스테이지, bosses 보스, Pet / Weapon Exchange Tickets 펫 / 무기 교환권 (item rows 0 and 7),",
        "  friend code 추천 코드; the hero is Rowan (text 112). The other languages follow the game tables.",
        "",
        "## Fixed interface labels (20000-20700)",
        "",
        "Every fixed label of a screen carries a `WidgetID` whose id is the number of its text. After login",
        "`ErrorList.InitVoidDefaultText()` writes the texts into the labels registered under 20000-20700,",
        "and choosing a language re-texts every label under the UI root with an id above 19999.",
        "",
        "For screen builders:",
        "",
        "- Put `WidgetID(id)` on the label's object (the object that carries the `Label`), not on its",
        "  button, and use each id for one label only (list rows excepted, see below): the registry keeps the",
        "  first widget of an id.",
        "- Give the label an initial text: `ErrorList.GetErrorText(id)`, or an in-code caption (the same",
        "  text in the six languages) while that is empty. Windows are built before the login reply loads the",
        "  texts, and tests run without the resource; `InitVoidDefaultText` replaces the text after login.",
        "  `CaptionSet` (game/core) does all three steps over a screen's table of captions (`Attach` numbers",
        "  the label and shows its text, `Refresh` shows it again); tests compare the core screens' and the",
        "  lobby's tables with the numbered texts.",
        "- List rows made at run time (\"row template\" below) give the same id to the label of every",
        "  row and set its text the same way when the row is made: `InitVoidDefaultText` has run before",
        "  the row exists and reaches only the first widget of an id, while a language change re-texts",
        "  every row.",
        "- Ids are grouped in blocks of ten per screen, a second block for bigger screens. 20013 (jewel",
        "  shop buy button) and 20090 (mail claim button) are named by the game code, and the blocks are",
        "  laid out around them. New labels take the next free id of their screen's block, or a new",
        "  block after the last one; add them to `labels.py` and run the script.",
        "- Texts that the window fills at run time (names from the tables, counts, formatted numbered",
        "  texts 100-185) carry no id, or an id of -1.",
        "",
    ]
    for base, window, what, entries in SCREENS:
        lines.append(f"### {base}-{base + 9}: {what} (`{window}`)" if ", " not in window else
                     f"### {base}-{base + 9}: {what} ({', '.join(f'`{w}`' for w in window.split(', '))})")
        lines.append("")
        lines.append("| Id | Label | Korean | English |")
        lines.append("|---|---|---|---|")
        for number, role, texts in entries:
            lines.append(f"| {number} | {role} | {doc_cell(texts[0])} | {doc_cell(texts[1])} |")
        lines.append("")
    lines += [
        "## Numbered texts 100-185",
        "",
        "Messages are queued as `NorMessage` unless the caller says otherwise; 160-181 are the hero's",
        "speech bubbles (`CharTalkWindow.ShowSpecialTalk`). " + unused_numbers_sentence(),
        "",
        "| No. | Korean | English | Arguments |",
        "|---|---|---|---|",
    ]
    for number in sorted(NUMBERED):
        ko, en = NUMBERED[number][0], NUMBERED[number][1]
        lines.append(f"| {number} | {doc_cell(ko)} | {doc_cell(en)} | {ARGUMENTS.get(number, '')} |")
    lines.append("")
    return "\n".join(lines)


def write_if_changed(path, content, binary):
    old = None
    if os.path.exists(path):
        with open(path, "rb") as f:
            old = f.read()
    data = content.encode("utf-8")
    if old == data:
        return False
    with open(path, "wb") as f:
        f.write(data)
    return True


def main(argv):
    check_only = "--check" in argv
    try:
        check_sources()
        table = render()
        if read_back(table) != {n: t for n, t in all_rows()}:
            raise TextError("the written table does not read back as its sources")
    except TextError as e:
        print(f"gentexts: {e}", file=sys.stderr)
        return 1
    doc = render_doc()
    if check_only:
        stale = []
        for path, content in ((ERRORLIST, table), (DOC, doc)):
            if not os.path.exists(path) or open(path, "rb").read() != content.encode("utf-8"):
                stale.append(os.path.relpath(path, ROOT))
        if stale:
            print("gentexts: out of date: " + ", ".join(stale), file=sys.stderr)
            return 1
        print(f"gentexts: {len(NUMBERED)} numbered texts and {sum(1 for _ in label_rows())} labels are fine")
        return 0
    for path, content in ((ERRORLIST, table), (DOC, doc)):
        if write_if_changed(path, content, True):
            print(f"wrote {os.path.relpath(path, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
