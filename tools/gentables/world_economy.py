"""Quests, shop offers and sounds."""

# Quests 0-16: (step, jewel reward, icon, description with {0} for the progress text).
QUESTS = [
    (500, 10, "quest_monster", ("일반 스테이지의 몬스터 처치 {0}", "Defeat monsters in normal stages {0}",
                                "通常ステージのモンスターを倒す {0}", "击败普通关卡的怪物 {0}",
                                "擊敗普通關卡的怪物 {0}", "Derrota monstruos en fases normales {0}")),
    (10, 20, "quest_boss", ("스테이지 보스 처치 {0}", "Defeat stage bosses {0}", "ステージボスを倒す {0}",
                            "击败关卡首领 {0}", "擊敗關卡首領 {0}", "Derrota jefes de fase {0}")),
    (100, 10, "quest_skill", ("스킬 사용 {0}", "Use skills {0}", "スキルを使う {0}", "使用技能 {0}",
                              "使用技能 {0}", "Usa habilidades {0}")),
    (10, 30, "quest_level", ("캐릭터 레벨 달성 {0}", "Reach character level {0}", "キャラクターレベルを上げる {0}",
                             "提升角色等级 {0}", "提升角色等級 {0}", "Sube de nivel a tu personaje {0}")),
    (5, 30, "quest_petcount", ("펫 보유 수 {0}", "Own more pets {0}", "ペットの所持数を増やす {0}",
                               "增加拥有的宠物数量 {0}", "增加擁有的寵物數量 {0}", "Consigue más mascotas {0}")),
    (2000, 20, "quest_petatk", ("펫 총 공격력 {0}", "Raise total pet attack {0}", "ペットの総攻撃力を上げる {0}",
                                "提升宠物总攻击力 {0}", "提升寵物總攻擊力 {0}", "Aumenta el ataque total de mascotas {0}")),
    (1000, 20, "quest_deckatk", ("덱 무기 총 공격력 {0}", "Raise your deck's weapon attack {0}",
                                 "デッキの武器総攻撃力を上げる {0}", "提升卡组武器总攻击力 {0}",
                                 "提升牌組武器總攻擊力 {0}", "Aumenta el ataque de las armas del mazo {0}")),
    (5, 30, "quest_petrank", ("펫 등급 올리기 {0}", "Raise a pet's rank {0}", "ペットのランクを上げる {0}",
                              "提升宠物等级 {0}", "提升寵物等級 {0}", "Sube el rango de una mascota {0}")),
    (10, 20, "quest_weaponlevel", ("무기 레벨 올리기 {0}", "Raise a weapon's level {0}", "武器のレベルを上げる {0}",
                                   "提升武器等级 {0}", "提升武器等級 {0}", "Sube el nivel de un arma {0}")),
    (5, 50, "quest_stage", ("스테이지 진행 {0}", "Advance through the stages {0}", "ステージを進める {0}",
                            "推进关卡 {0}", "推進關卡 {0}", "Avanza por las fases {0}")),
    (3, 50, "quest_bossstage", ("보스 스테이지 클리어 {0}", "Clear boss stages {0}", "ボスステージをクリアする {0}",
                                "通关首领关卡 {0}", "通關首領關卡 {0}", "Supera fases de jefe {0}")),
    (20, 20, "quest_destroy", ("무기 분해 {0}", "Dismantle weapons {0}", "武器を分解する {0}", "分解武器 {0}",
                               "分解武器 {0}", "Desmonta armas {0}")),
    (1000, 100, "quest_jewel", ("보석 구매 {0}", "Buy jewels {0}", "ジュエルを購入する {0}", "购买宝石 {0}",
                                "購買寶石 {0}", "Compra joyas {0}")),
    (10, 30, "quest_gotcha", ("카드 뽑기 {0}", "Draw cards {0}", "カードを引く {0}", "抽取卡牌 {0}",
                              "抽取卡牌 {0}", "Saca cartas {0}")),
    (10, 20, "quest_changecard", ("펫 카드 교환 {0}", "Exchange pet cards {0}", "ペットカードを交換する {0}",
                                  "兑换宠物卡 {0}", "兌換寵物卡 {0}", "Canjea cartas de mascota {0}")),
    (10, 20, "quest_changeweapon", ("무기 교환 {0}", "Exchange weapons {0}", "武器を交換する {0}",
                                    "兑换武器 {0}", "兌換武器 {0}", "Canjea armas {0}")),
    (5, 20, "quest_ads", ("광고 보기 {0}", "Watch rewarded videos {0}", "広告動画を見る {0}", "观看奖励视频 {0}",
                          "觀看獎勵影片 {0}", "Mira vídeos con recompensa {0}")),
]
assert len(QUESTS) == 17

# Price labels per language for the real-money offers, by price tier in US cents.
PRICE_TEXTS = {
    99: ("₩1,200", "$0.99", "¥160", "¥6", "NT$30", "0,99 €"),
    299: ("₩3,900", "$2.99", "¥480", "¥18", "NT$90", "2,99 €"),
    499: ("₩6,500", "$4.99", "¥800", "¥30", "NT$150", "4,99 €"),
    999: ("₩12,000", "$9.99", "¥1,600", "¥68", "NT$300", "9,99 €"),
    1999: ("₩25,000", "$19.99", "¥3,000", "¥128", "NT$590", "19,99 €"),
    2999: ("₩39,000", "$29.99", "¥4,800", "¥198", "NT$890", "29,99 €"),
    4999: ("₩65,000", "$49.99", "¥8,000", "¥328", "NT$1,490", "49,99 €"),
}
JEWEL_PRICE_TEXT = ("보석 200개", "200 Jewels", "ジュエル200個", "200宝石", "200寶石", "200 joyas")

LOTTERY = ("펫 카드 뽑기", "Pet Card Draw", "ペットカードガチャ", "宠物卡抽取", "寵物卡抽取", "Sorteo de Cartas de Mascota")

# Jewel packs: (product id, jewels, first-purchase bonus, price tier).
JEWEL_PACKS = [
    ("jpcd_1000", 1000, 100, 99),
    ("jpcd_5000", 5000, 750, 499),
    ("jpcd_10000", 10000, 2000, 999),
    ("jpcd_30000", 30000, 7500, 2999),
    ("jpcd_50000", 50000, 15000, 4999),
]


def jewel_pack_name(amount):
    n = f"{amount:,}"
    return (f"보석 {n}개", f"{n} Jewels", f"ジュエル{n}個", f"{n}宝石", f"{n}寶石",
            f"{n} joyas".replace(",", "."))


# Event packages: (product id, pet whose card is given, points, jewels, price tier, names).
EVENT_PACKS = [
    ("pack_01", 31, 5000, 300, 99, ("새싹 모험가 패키지", "Sprout Adventurer Pack", "新芽冒険者パック", "新芽冒险者礼包", "新芽冒險者禮包", "Pack del Aventurero Novato")),
    ("pack_02", 32, 20000, 600, 299, ("호숫가 수호 패키지", "Lakeshore Guard Pack", "湖畔の守りパック", "湖畔守护礼包", "湖畔守護禮包", "Pack Guardián del Lago")),
    ("pack_03", 33, 40000, 1000, 499, ("사구 상인 패키지", "Dune Trader Pack", "砂丘の商人パック", "沙丘商人礼包", "沙丘商人禮包", "Pack del Mercader de las Dunas")),
    ("pack_04", 34, 60000, 1200, 499, ("그림자 숲 패키지", "Shadow Woods Pack", "影の森パック", "暗影森林礼包", "暗影森林禮包", "Pack del Bosque Sombrío")),
    ("pack_05", 35, 150000, 2500, 999, ("태양첨탑 패키지", "Sunspire Pack", "陽塔パック", "日塔礼包", "日塔禮包", "Pack de Solaguja")),
    ("pack_06", 37, 200000, 2500, 999, ("심연 탐험 패키지", "Abyss Explorer Pack", "深淵探検パック", "深渊探险礼包", "深淵探險禮包", "Pack Explorador del Abismo")),
    ("pack_07", 38, 400000, 5000, 1999, ("대장장이 패키지", "Blacksmith Pack", "鍛冶師パック", "铁匠礼包", "鐵匠禮包", "Pack del Herrero")),
    ("pack_08", 40, 500000, 5000, 1999, ("광휘의 패키지", "Radiant Pack", "光輝パック", "辉耀礼包", "輝耀禮包", "Pack Radiante")),
    ("pack_09", 42, 1000000, 8000, 2999, ("서리 여제 패키지", "Frost Empress Pack", "霜の女帝パック", "霜之女帝礼包", "霜之女帝禮包", "Pack de la Emperatriz Helada")),
    ("pack_10", 43, 1500000, 12000, 4999, ("화룡 패키지", "Fire Dragon Pack", "炎竜パック", "炎龙礼包", "炎龍禮包", "Pack del Dragón de Fuego")),
    ("pack_11", 45, 2000000, 15000, 4999, ("새벽별 패키지", "Dawnstar Pack", "暁星パック", "晓星礼包", "曉星禮包", "Pack del Lucero")),
]

# Sounds: (name, is music, default music volume).
SOUNDS = [
    ("Casual Theme #3", 1, 0.7),
    ("Battle01", 1, 0.6), ("Battle02", 1, 0.6), ("Battle03", 1, 0.6), ("Battle04", 1, 0.6), ("Battle05", 1, 0.6),
    ("DM-CGS-01", 0, 1.0),
    ("ui_click", 0, 1.0),
    ("talknext_touch", 0, 1.0),
    ("SwordSlashLight_2", 0, 1.0),
    ("SwordSlashHeavy_1", 0, 1.0),
    ("SwordHit_1", 0, 1.0),
    ("SwordHit_8", 0, 1.0),
    ("SwordHitCritical_4", 0, 1.0),
    ("Poisonball_MissleExplosion", 0, 1.0),
    ("SFX_Aura_01", 0, 1.0),
    ("SFX_Charge_01", 0, 1.0),
    ("SFX_FireMagic_02", 0, 1.0),
    ("NukeMissle_AcidExplosion", 0, 1.0),
    ("SFX_Explode_06", 0, 1.0),
    ("SFX_PickItem_02", 0, 1.0),
    ("Collect star 3", 0, 1.0),
    ("SFX_Enchant_Tick", 0, 1.0),
    ("SFX_Weapon_LevelUp", 0, 1.0),
    ("SFX_Weapon_Upgrade", 0, 1.0),
    ("SFX_Weapon_Destroy", 0, 1.0),
]
