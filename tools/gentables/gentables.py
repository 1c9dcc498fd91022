#!/usr/bin/env python3
"""Generates the game tables in data/GameTable from the world data and the balance curves.

Usage: python3 tools/gentables/gentables.py [output folder]   (default: data/GameTable)
Every table is checked against its schema before anything is written; a failure writes nothing.
ErrorList is written by tools/gentexts, not here.
"""
import os
import sys

import balance as bal
from tablefmt import LANGS, TableError, check_index_equals_slot, lang_cells, render
from world_economy import (EVENT_PACKS, JEWEL_PACKS, JEWEL_PRICE_TEXT, LOTTERY, PRICE_TEXTS, QUESTS,
                           SOUNDS, jewel_pack_name)
from world_growth import ELEMENT_SLUG, PASSIVES, RUNES, SKILLS
from world_items import ITEMS, TROPHY_FIRST, WEAPON_NAMES
from world_pets import PETS
from world_places import AREAS, CAST, DIFFICULTY_FORMATS, EXTRA_BACKGROUNDS, MIRA
from world_story import CHATTER, EPISODES, STAGE_STORIES, TUTORIALS

DARK, FIRE, LIGHT, WATER, WIND = range(5)
# The element each element's hunters and second weapon bonus are aimed at.
STRONG_AGAINST = {DARK: LIGHT, FIRE: WIND, LIGHT: DARK, WATER: FIRE, WIND: WATER}
GRADE_ATK = {1: 100, 2: 200, 3: 400, 4: 800, 5: 1600}


def fmt_float(v):
    return repr(float(v)) if float(v) != int(v) else f"{int(v)}.0"


def talk_cells(speeches, bg=1):
    """Six talk-list cells (one per language) from (speaker, six texts) pairs."""
    cells = []
    for lang in range(6):
        lines = [f"bg={bg}"]
        for speaker, texts in speeches:
            lines.append(f"charindex={speaker}")
            lines.append(f"speech={texts[lang]}")
        cells.append("\n".join(lines))
    return cells


def empty_talk_cells():
    # An empty cell gives an empty list: the stage opens no dialogue.
    return [""] * 6


# --- tables ---------------------------------------------------------------------------------------

def table_itm():
    header = ["index", "Category", "Grade"] + [f"Name_{l}" for l in LANGS] + ["Icon"] + \
             [f"Desc_{l}" for l in LANGS]
    rows = []
    for i, (cat, grade, icon, name, desc) in enumerate(ITEMS):
        rows.append([i, cat, grade] + lang_cells(name) + [icon] + lang_cells(desc))
    return header, rows


def table_sht():
    header = ["index", "Category"] + [f"Name_{l}" for l in LANGS] + \
             ["NeedPriceType", "NeedPrice", "GetType", "GetValue", "GoogleCode"] + \
             [f"Image_{l}" for l in LANGS] + ["UnlockStage"] + [f"PriceText_{l}" for l in LANGS]
    rows = []

    def row(cat, name, price_type, price, get_type, get_value, code, image, price_text):
        rows.append([len(rows), cat] + lang_cells(name) + [price_type, price, get_type, get_value, code] +
                    [image] * 6 + [0] + lang_cells(price_text))

    row(0, LOTTERY, 0, 200, -1, 0, "", "shop_gotcha", JEWEL_PRICE_TEXT)
    for k, (code, jewels, bonus, tier) in enumerate(JEWEL_PACKS):
        row(2, jewel_pack_name(jewels), 1, tier, -1, bonus, code, f"shop_jewel_{k + 1}", PRICE_TEXTS[tier])
    for code, pet, points, jewels, tier, name in EVENT_PACKS:
        row(1, name, 1, points, pet, jewels, code, f"shop_{code}", PRICE_TEXTS[tier])
    return header, rows


def table_sdt():
    header = ["index", "SoundFileName", "isBGM", "DefaultVolume"]
    return header, [[i, n, bgm, fmt_float(v)] for i, (n, bgm, v) in enumerate(SOUNDS)]


def pet_passives(index, element, grade):
    choices = [
        13 + STRONG_AGAINST[element],
        [6, 7, 0][index % 3],
        [18 + element, 2, 4][index % 3],
        [9, 3, 11, 5, 12][index % 5],
        [1, 8, 10][index % 3],
    ]
    return [p if k < grade else -1 for k, p in enumerate(choices)]


def pet_interval(grade, index):
    return [5.0, 4.8, 4.5, 4.2, 4.0][grade - 1] + (0.2 if index % 2 else 0.0)


def pet_hits(grade):
    return [1, 2, 2, 3, 3][grade - 1]


def table_pet():
    header = ["index", "Element", "Grade", "ATK", "ATKInterval", "ATKCnt"] + \
             [f"Passive{k}" for k in range(5)] + [f"Name_{l}" for l in LANGS] + \
             ["FaceSprite", "AtkEffect", "Modeling"]
    rows = []
    for i, (element, grade, model, name) in enumerate(PETS):
        rows.append([i, element, grade, GRADE_ATK[grade], fmt_float(pet_interval(grade, i)), pet_hits(grade)] +
                    pet_passives(i, element, grade) + lang_cells(name) +
                    [f"face_pet_{i:02d}", f"petatk_{ELEMENT_SLUG[element]}", model])
    return header, rows


def stage_name(stage):
    area, difficulty = stage % bal.AREA_COUNT, stage // bal.AREA_COUNT
    return [DIFFICULTY_FORMATS[difficulty][k].format(AREAS[area][k]) for k in range(6)]


def table_sst():
    header = ["index", "DropTryCnt", "MinLevel", "MaxLevel", "SubStageCnt", "MaxMonsterSpawnCnt",
              "FirstMonster", "Boss", "FirstCard", "bg"] + [f"Name_{l}" for l in LANGS] + \
             [f"Talk_{l}" for l in LANGS]
    rows = []
    for s in range(3 * bal.AREA_COUNT):
        area = s % bal.AREA_COUNT
        lo, hi = bal.stage_levels(s)
        first = bal.first_monster_of_area(area)
        story = STAGE_STORIES.get(s)
        talk = talk_cells(story, bg=area + 1) if story else empty_talk_cells()
        rows.append([s, bal.stage_drop_tries(s), lo, hi, bal.stage_sub_stage_count(s),
                     bal.stage_monsters_per_sub_stage(s), first, bal.boss_of_area(area), first, area + 1] +
                    stage_name(s) + talk)
    return header, rows


# Boss stages: area bosses (type 0) with a boss king (type 1) after every third area boss.
BOSS_KINGS = [46, 47, 43, 44, 48]
TROPHY_OF_BOSS = {35: 0, 37: 1, 38: 2, 39: 3, 42: 4, 43: 5, 44: 6, 45: 7}
AWAKENED = ("각성한 {}", "Awakened {}", "覚醒した{}", "觉醒的{}", "覺醒的{}", "{}: Despertar")


def boss_stage_plan():
    plan, king = [], 0
    for area in range(bal.AREA_COUNT):
        plan.append((0, 31 + area, area))
        if area % 3 == 2:
            pet = BOSS_KINGS[king]
            plan.append((1, pet, (pet - 31) % bal.AREA_COUNT))
            king += 1
    return plan


def table_bst():
    header = ["index", "BossType", "SpawnBoss", "BossLevel", "DropWeapon", "DropItems", "StageGrade",
              "DropPoint", "NeedBP", "bg"] + [f"Name_{l}" for l in LANGS]
    rows = []
    plan = boss_stage_plan()
    for k, (kind, pet, area) in enumerate(plan):
        element, _, _, name = PETS[pet]
        level = 8 + round(k * (225 - 8) / (len(plan) - 1))
        grade = min(5, 1 + k * 5 // len(plan) + kind)
        weapon = (grade - 1) * 5 + element
        items = [2 + element, 1]
        if pet in TROPHY_OF_BOSS:
            items.append(TROPHY_FIRST + TROPHY_OF_BOSS[pet])
        need_bp = min(5, [1, 1, 2, 2, 3][grade - 1] + kind)
        names = lang_cells(name) if kind == 0 else [AWAKENED[i].format(name[i]) for i in range(6)]
        rows.append([k, kind, pet, level, weapon, ",".join(map(str, items)), grade,
                     3 * bal.boss_reward(level), need_bp, area + 1] + names)
    return header, rows


def table_lvt():
    header = ["Level", "NextLevelNeedExp", "MinExp", "MyATK", "MyHP", "BossATK", "NormalEnemyHP", "BossHP",
              "NormalMobRewardPoint", "BossMobRewardPoint"]
    return header, bal.level_rows()


def table_skt():
    header = ["index", "OpenLevel", "NeedMP", "CoolTime", "RuneIndex", "ATKMultiple"] + \
             [f"Name_{l}" for l in LANGS] + [f"Desc_{l}" for l in LANGS] + ["Icon", "HitEffect"]
    rows = []
    for k, (open_level, mp, cool, mult, name, desc) in enumerate(SKILLS):
        runes = ",".join(str(4 * k + r) for r in range(4))
        rows.append([k, open_level, fmt_float(mp), fmt_float(cool), runes, fmt_float(mult)] +
                    lang_cells(name) + lang_cells(desc) + [f"skill_{k}", f"skillhit_{k}"])
    return header, rows


def table_rnt():
    header = ["index", "UnLockLevel"] + [f"Name_{l}" for l in LANGS] + [f"Desc_{l}" for l in LANGS] + ["Icon"]
    rows = []
    for i, (offset, name, desc) in enumerate(RUNES):
        skill = i // 4
        rows.append([i, SKILLS[skill][0] + offset] + lang_cells(name) + lang_cells(desc) +
                    [f"rune_skill{skill}_{i % 4}"])
    return header, rows


def table_psv():
    header = ["index"] + [f"Name_{l}" for l in LANGS] + [f"Desc_{l}" for l in LANGS] + ["Icon"]
    return header, [[i] + lang_cells(n) + lang_cells(d) + [f"passive_{i:02d}"] for i, (n, d) in enumerate(PASSIVES)]


def table_wpt():
    header = ["index", "Grade", "vsElement0", "ATKPercent0", "UnLockLevel0", "vsElement1", "ATKPercent1",
              "UnLockLevel1"] + [f"Name_{l}" for l in LANGS] + ["Icon"]
    rows = []
    for grade in range(1, 6):
        for element in range(5):
            i = (grade - 1) * 5 + element
            rows.append([i, grade, element, fmt_float(10 + 5 * (grade - 1)), 5 * grade - 2,
                         STRONG_AGAINST[element], fmt_float(20 + 10 * (grade - 1)), 10 * grade] +
                        lang_cells(WEAPON_NAMES[element][grade - 1]) + [f"weapon_{i:02d}"])
    return header, rows


def table_wpl():
    return ["Level", "NextLevelNeedExp", "MinExp", "ATK"], bal.weapon_level_rows()


def table_tkt():
    header = ["index", "ShowList", "isBG", "UnLockLevel", "ImageFileName"] + \
             [f"CharName_{l}" for l in LANGS] + ["Icon"]
    rows = []
    for show, unlock, path, icon, name in CAST:
        rows.append([len(rows), show, 0, unlock, path] + lang_cells(name) + [icon])
    for i, (element, grade, model, name) in enumerate(PETS):
        unlock = {1: 5, 2: 20, 3: 40, 4: 70, 5: 100}[grade]
        rows.append([len(rows), 1, 0, unlock, model] + lang_cells(name) + [f"face_pet_{i:02d}"])
    for area, name in enumerate(AREAS):
        rows.append([len(rows), 1, 1, 1 + 5 * area, f"lobbybg/area_{area + 1:02d}"] + lang_cells(name) +
                    [f"bgicon_area_{area + 1:02d}"])
    for unlock, path, name in EXTRA_BACKGROUNDS:
        rows.append([len(rows), 1, 1, unlock, path] + lang_cells(name) + [f"bgicon_{path.split('/')[1]}"])
    return header, rows


def table_stt():
    header = ["index", "Help1", "Help2"] + [f"Talk_{l}" for l in LANGS]
    rows = []
    for window, texts in TUTORIALS:
        rows.append([len(rows), window, "tutorial"] + talk_cells([(MIRA, texts)]))
    for title, speeches in EPISODES:
        rows.append([len(rows), title, "story"] + talk_cells(speeches))
    return header, rows


def table_qst():
    header = ["index", "Value", "Reward"] + [f"Desc_{l}" for l in LANGS] + ["Icon"]
    return header, [[i, step, reward] + lang_cells(desc) + [icon]
                    for i, (step, reward, icon, desc) in enumerate(QUESTS)]


def table_ctt():
    header = ["index"] + [f"Talk_{l}" for l in LANGS]
    return header, [[i] + lang_cells(t) for i, t in enumerate(CHATTER)]


TABLES = {
    "ITM": (table_itm, ()), "SHT": (table_sht, ()), "SDT": (table_sdt, ()), "PET": (table_pet, ()),
    "SST": (table_sst, tuple(range(16, 22))), "BST": (table_bst, ()), "LVT": (table_lvt, ()),
    "SKT": (table_skt, ()), "RNT": (table_rnt, ()), "PSV": (table_psv, ()), "WPT": (table_wpt, ()),
    "WPL": (table_wpl, ()), "TKT": (table_tkt, ()), "STT": (table_stt, tuple(range(3, 9))),
    "QST": (table_qst, ()), "CTT": (table_ctt, ()),
}

# Tables looked up by slot: the index column must equal the slot.
SLOT_TABLES = ("ITM", "RNT", "WPT", "PET", "QST", "PSV", "SST", "BST", "SHT", "SKT")


# --- cross-references -----------------------------------------------------------------------------

def check_references(t):
    """Every reference between tables points to an existing row; the game's fixed slots exist."""
    def need(cond, msg):
        if not cond:
            raise TableError(msg)

    pets, items, weapons, runes, passives = (len(t[c][1]) for c in ("PET", "ITM", "WPT", "RNT", "PSV"))
    need(pets >= 49, "PET: ranking bosses need rows 31-48")
    need(items >= 8, "ITM: rows 0-7 have fixed roles")
    need(passives == 23, "PSV: passives 0-22")
    grades = {int(r[2]) for r in t["PET"][1]}
    need(grades >= {1, 2, 3, 4, 5}, f"PET: every grade needs pets, have {sorted(grades)}")
    for r in t["PET"][1]:
        ps = [int(v) for v in r[6:11]]
        need(all(-1 <= p < passives for p in ps), f"PET {r[0]}: passive out of range {ps}")
        real = [p for p in ps if p != -1]
        need(len(real) == len(set(real)), f"PET {r[0]}: repeated passive {ps}")
        need(len(real) == int(r[2]), f"PET {r[0]}: grade {r[2]} but {len(real)} passives")
    for r in t["SST"][1]:
        first, boss, card = int(r[6]), int(r[7]), int(r[8])
        need(0 <= first and first + 4 <= 30, f"SST {r[0]}: monsters {first}-{first + 4} outside 0-30")
        need(0 <= card and card + 3 < pets and 0 <= boss < pets, f"SST {r[0]}: cards or boss outside PET")
        need(int(r[4]) > 0 and int(r[2]) <= int(r[3]), f"SST {r[0]}: bad sub-stages or level range")
    for r in t["BST"][1]:
        need(0 <= int(r[2]) < pets, f"BST {r[0]}: boss outside PET")
        need(0 <= int(r[4]) < weapons, f"BST {r[0]}: weapon outside WPT")
        need(all(0 <= int(v) < items for v in r[5].split(",")), f"BST {r[0]}: item outside ITM")
        need(1 <= int(r[8]) <= 5, f"BST {r[0]}: battle points must be 1-5")
        need(int(r[1]) in (0, 1), f"BST {r[0]}: boss type 0 or 1")
    for r in t["SKT"][1]:
        need(all(0 <= int(v) < runes for v in r[4].split(",")) and len(r[4].split(",")) == 4,
             f"SKT {r[0]}: runes")
    need(len(t["SKT"][1]) == 4 and runes == 16, "SKT/RNT: four skills with four runes each")
    need(len(t["QST"][1]) == 17, "QST: quests 0-16")
    need(all(int(r[1]) > 0 for r in t["QST"][1]), "QST: step sizes must be positive")
    need(len(t["STT"][1]) >= 26, "STT: tutorial rows 0-25")
    tkt = {int(r[0]): r for r in t["TKT"][1]}
    need(5 in tkt and tkt[5][2] == "0", "TKT: default lobby character 5 must be a character")
    need(82 in tkt and tkt[82][2] != "0", "TKT: default background 82 must be a background")
    need(int(tkt[5][3]) <= 1 and int(tkt[82][3]) <= 1, "TKT: the defaults must be open at level 1")
    for grade in range(1, 6):
        need(any(int(r[1]) == grade for r in t["WPT"][1]), f"WPT: no weapon of grade {grade}")
    sht = t["SHT"][1]
    codes = [r[12] for r in sht]
    for code in [p[0] for p in JEWEL_PACKS] + [p[0] for p in EVENT_PACKS]:
        need(codes.count(code) == 1, f"SHT: product {code} must appear once")
    need(any(r[1] == "0" for r in sht), "SHT: a lottery offer")
    for r in sht:
        if r[1] == "1":
            need(0 <= int(r[10]) < pets, f"SHT {r[0]}: event pet outside PET")
    speakers = set(tkt)
    for code in ("SST", "STT"):
        cols = range(16, 22) if code == "SST" else range(3, 9)
        for r in t[code][1]:
            for c in cols:
                for ln in r[c].split("\n"):
                    if ln.startswith("charindex="):
                        need(int(ln.split("=")[1]) in speakers, f"{code} {r[0]}: unknown speaker {ln}")
    lvt = t["LVT"][1]
    need(int(lvt[-1][0]) >= max(int(r[3]) for r in t["SST"][1]), "LVT: rows for every stage level")
    need(all(int(r[1]) >= 100 for r in lvt), "LVT: a level needing under 100 experience cannot be bought")
    need(all(int(r[1]) >= 20 for r in t["WPL"][1]), "WPL: a level needing under 20 cannot be enchanted")


def build():
    built = {}
    for code, (make, talk_cols) in TABLES.items():
        header, rows = make()
        rows = [[str(c) for c in row] for row in rows]
        if code in SLOT_TABLES:
            check_index_equals_slot(code, rows)
        built[code] = (header, rows, render(code, header, rows, talk_cols))
    check_references(built)
    return built


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "GameTable")
    try:
        built = build()
    except TableError as e:
        print(f"gentables: {e}", file=sys.stderr)
        return 1
    os.makedirs(out, exist_ok=True)
    for code, (_, rows, text) in built.items():
        with open(os.path.join(out, code), "w", encoding="utf-8", newline="") as f:
            f.write(text)
        print(f"{code}: {len(rows)} rows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
