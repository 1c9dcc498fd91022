"""Numeric curves of the game: levels, weapon levels, stage ranges, boss stages.

All tuning lives here; docs/balance.md explains the reasoning. Every value is checked to fit the
column's type (32-bit where the table says so).
"""
import math

INT32_MAX = 2**31 - 1

# Character levels in the level table. Monsters use the same rows, and ranking boss 2 climbs
# 10 levels per kill, so the table runs far beyond any level a player can buy.
MAX_LEVEL = 1000
# Weapon level rows: enough for a grade-5 weapon upgraded 40 times at its cap, plus the preview
# row of the next level (see WEAPON_MAX_UPGRADE).
MAX_WEAPON_ROW = 500
WEAPON_MAX_UPGRADE = 40


def growth(level):
    """Difficulty factor of a level: 1 at level 1, polynomial (not exponential) beyond."""
    return (1.0 + (level - 1) / 40.0) ** 4


def normal_enemy_hp(level):
    return round(30 * growth(level))


def boss_hp(level):
    return 40 * normal_enemy_hp(level)


def my_atk(level):
    # Slightly slower than monster HP: the gap is closed by weapons, pets and skills.
    return round(10 * growth(level) ** 0.93)


def my_hp(level):
    return round(100 * growth(level) ** 0.9)


def boss_atk(level):
    # A boss of the player's own level needs five strikes (17.5 s) to bring the player down.
    return max(1, round(my_hp(level) / 5))


def normal_reward(level):
    return round(10 * growth(level) ** 0.8)


def boss_reward(level):
    return 20 * normal_reward(level)


def kills_per_level(level):
    return KILLS_AT_LEVEL_1 + KILLS_PER_LEVEL_STEP * (level - 1)


KILLS_AT_LEVEL_1 = 10
KILLS_PER_LEVEL_STEP = 6.0


def next_level_need_exp(level):
    # At least 100: buying experience moves a hundredth of the need per frame.
    return max(100, round(normal_reward(level) * kills_per_level(level)))


def level_rows():
    rows, min_exp = [], 0
    for lv in range(1, MAX_LEVEL + 1):
        need = next_level_need_exp(lv)
        row = [lv, need, min_exp, my_atk(lv), my_hp(lv), boss_atk(lv), normal_enemy_hp(lv),
               boss_hp(lv), normal_reward(lv), boss_reward(lv)]
        for v in row[3:] + [need]:
            assert 0 < v <= INT32_MAX, (lv, row)
        # The away-time ceiling R * 200 + 100000 is a 32-bit number too.
        assert normal_reward(lv) * 200 + 100000 <= INT32_MAX
        rows.append(row)
        min_exp += need
    return rows


def weapon_atk(row_level):
    # Five deck weapons at the player's level together add about 1.5 x the character's attack.
    return max(1, round(0.3 * my_atk(row_level)))


def weapon_need_exp(level):
    # At least 20: enchanting moves a twentieth of the need per frame.
    return max(20, round(0.25 * next_level_need_exp(level)))


def weapon_level_rows():
    rows, min_exp = [], 0
    for lv in range(1, MAX_WEAPON_ROW + 1):
        need = weapon_need_exp(lv)
        atk = weapon_atk(lv)
        assert need <= INT32_MAX and atk <= INT32_MAX
        rows.append([lv, need, min_exp, atk])
        min_exp += need
    # The highest row the screens can ask for: level cap + upgrades + grade + 1 (upgrade preview).
    u = WEAPON_MAX_UPGRADE
    assert (u + 5) * 10 + u + 5 + 1 <= MAX_WEAPON_ROW
    return rows


# Normal stages: 15 areas, played as normal (0-14), hard (15-29) and hell (30-44).
AREA_COUNT = 15


def stage_levels(stage):
    """(min, max) monster level of a stage: 5 levels per stage, hard and hell continue the climb."""
    lo = 1 + 5 * stage
    return lo, lo + 4


def stage_sub_stage_count(stage):
    return min(10, 4 + stage // 5)


def stage_monsters_per_sub_stage(stage):
    return 10 if stage < 15 else 12


def stage_drop_tries(stage):
    return 1 + stage // 15


def first_monster_of_area(area):
    """First of the five normal monsters of an area; monsters are pets 0-30."""
    return round(area * 26 / 14)


def boss_of_area(area):
    return 31 + area
