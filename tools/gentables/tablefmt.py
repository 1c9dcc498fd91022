"""Writes game tables in the shipped text format and checks them against their schemas.

Format: rows end with "\r\n" (also the last one), cells are separated by "|", row 0 is a header.
A ";" anywhere ends a row when the game reads the file, so no cell may hold one; a bare "\n" is
allowed only inside talk-list cells.
"""

LANGS = ("ko", "en", "ja", "zh_hans", "zh_hant", "es")

# Column count of every table, by code.
SCHEMA_COLUMNS = {
    "ITM": 16, "SHT": 26, "SDT": 4, "PET": 20, "SST": 22, "BST": 16, "LVT": 10, "SKT": 20,
    "RNT": 15, "PSV": 14, "WPT": 15, "WPL": 4, "TKT": 12, "STT": 9, "QST": 10, "CTT": 7,
}

# Keywords the dialogue player looks for by substring; a speech must contain none of them.
TALK_KEYWORDS = ("bg", "charindex", "charstate", "charside", "loadanifile", "setaniname",
                 "mustNeedAction", "SetMask", "SetPieceType", "speech")


class TableError(Exception):
    pass


def lang_cells(texts):
    """Six cells of a language set, in language-index order; every language must be filled."""
    if isinstance(texts, dict):
        texts = [texts[k] for k in LANGS]
    texts = list(texts)
    if len(texts) != 6 or any(not t for t in texts):
        raise TableError(f"language set needs six non-empty texts: {texts!r}")
    return texts


def check_cell(code, row, col, cell, allow_newline):
    where = f"{code} row {row} column {col}"
    if not isinstance(cell, str):
        raise TableError(f"{where}: cell is not text: {cell!r}")
    for bad in (";", "|", "\r"):
        if bad in cell:
            raise TableError(f"{where}: forbidden character {bad!r} in {cell!r}")
    if "\n" in cell and not allow_newline:
        raise TableError(f"{where}: line feed outside a talk list: {cell!r}")


def check_talk_list(code, row, col, cell):
    """A talk list must end with a speech, and no speech may trigger another command."""
    lines = [ln.replace('"', "") for ln in cell.split("\n")]
    lines = [ln for ln in lines if len(ln) > 1]
    if not lines:
        return
    if "speech" not in lines[-1]:
        raise TableError(f"{code} row {row} column {col}: talk list does not end with a speech")
    for ln in lines:
        if ln.startswith("speech="):
            text = ln[len("speech="):]
            for kw in TALK_KEYWORDS:
                if kw in text:
                    raise TableError(f"{code} row {row} column {col}: speech contains {kw!r}: {text!r}")


def render(code, header, rows, talk_columns=()):
    """Returns the table text; raises TableError when a row breaks the schema."""
    ncols = SCHEMA_COLUMNS[code]
    if len(header) != ncols:
        raise TableError(f"{code}: header has {len(header)} cells, schema {ncols}")
    out = ["|".join(header) + "\r\n"]
    for r, row in enumerate(rows, start=1):
        cells = [str(c) if not isinstance(c, str) else c for c in row]
        if len(cells) != ncols:
            raise TableError(f"{code} row {r}: {len(cells)} cells, schema {ncols}")
        if cells[0] == "" or cells[1] == "":
            raise TableError(f"{code} row {r}: cell 0 or 1 empty (the loader would skip the row)")
        for c, cell in enumerate(cells):
            check_cell(code, r, c, cell, c in talk_columns)
            if c in talk_columns:
                check_talk_list(code, r, c, cell)
        out.append("|".join(cells) + "\r\n")
    return "".join(out)


def check_index_equals_slot(code, rows):
    for slot, row in enumerate(rows):
        if int(row[0]) != slot:
            raise TableError(f"{code}: row {slot + 1} has index {row[0]}, slot {slot}")
