#!/usr/bin/env python3
"""Rough pacing model of the balance curves: how long a player takes to clear each normal stage.

Model: 5 taps per second, the 7 % critical hit, no skills and no pet (both only speed things up),
points shared evenly between character experience and five deck weapons kept at equal levels
(as if upgrades keep pace with the level cap). A stage boss is fought once the player survives
its eight strikes (28 s) long enough to kill it; otherwise the player farms the last sub-stage.
Prints one line per stage: the player's level and the play time when the stage boss falls.
"""
import balance as bal

TAPS_PER_SECOND = 5.0
CRIT_FACTOR = 1.07


class Player:
    def __init__(self, lvt, wpl):
        self.lvt, self.wpl = lvt, wpl
        self.exp = 0
        self.weapon_exp = 0  # experience of each of the five weapons
        self.level = 1
        self.weapon_level = 1

    @staticmethod
    def level_of(rows, exp):
        level = 1
        for row in rows:
            if row[2] > exp:
                break
            level = row[0]
        return level

    def spend(self, points):
        self.exp += points // 2
        self.weapon_exp += (points - points // 2) // 5
        self.level = self.level_of(self.lvt, self.exp)
        self.weapon_level = self.level_of(self.wpl, self.weapon_exp)

    def damage_per_second(self):
        weapon_row = min(len(self.wpl), self.weapon_level + 1)  # grade 1, no upgrade
        per_tap = self.lvt[self.level - 1][3] + 5 * self.wpl[weapon_row - 1][3]
        return per_tap * TAPS_PER_SECOND * CRIT_FACTOR

    def beats_boss(self, level):
        row = self.lvt[level - 1]
        time_to_kill = row[7] / self.damage_per_second()
        time_to_die = self.lvt[self.level - 1][4] / row[5] * 3.5
        return time_to_kill < time_to_die


def simulate(stages=45):
    lvt, wpl = bal.level_rows(), bal.weapon_level_rows()
    p, t = Player(lvt, wpl), 0.0
    out = []
    for s in range(stages):
        lo, hi = bal.stage_levels(s)
        subs, per_sub = bal.stage_sub_stage_count(s), bal.stage_monsters_per_sub_stage(s)

        def kill(level):
            nonlocal t
            row = lvt[level - 1]
            t += max(0.6, row[6] / p.damage_per_second()) + 0.1
            p.spend(row[8])

        for sub in range(subs):
            level = lo + int((hi - lo) / subs * sub)
            t += 1.0
            for _ in range(per_sub):
                kill(level)
        while not p.beats_boss(hi):
            kill(hi)
        t += lvt[hi - 1][7] / p.damage_per_second()
        p.spend(lvt[hi - 1][9])
        out.append((s, hi, p.level, p.weapon_level, t / 3600.0))
    return out




def boss_stage_windows():
    """For each special boss stage: the normal stage after which the paced player first wins it
    (kill inside the 20 s limit before its strikes kill the player)."""
    import gentables
    lvt, wpl = bal.level_rows(), bal.weapon_level_rows()
    _, rows = gentables.table_bst()
    progress = simulate()
    result = []
    for row in rows:
        level = row[3]
        boss = lvt[level - 1]
        first = None
        for s, _, lv, wl, hours in progress:
            p = Player(lvt, wpl)
            p.level, p.weapon_level = lv, wl
            kill = boss[7] / p.damage_per_second()
            die = lvt[lv - 1][4] / boss[5] * 3.5
            if kill <= 20.0 and kill < die:
                first = (s, hours)
                break
        result.append((row[0], level, first))
    return result


if __name__ == "__main__":
    print("stage | boss level | player level | weapon level | hours played")
    for s, hi, lv, wl, hours in simulate():
        print(f"{s:5d} | {hi:10d} | {lv:12d} | {wl:12d} | {hours:8.1f}")
    print()
    print("boss stage | level | first won after normal stage (hours)")
    for k, level, first in boss_stage_windows():
        where = f"{first[0]} ({first[1]:.1f} h)" if first else "not within the 45 stages"
        print(f"{k:10d} | {level:5d} | {where}")
