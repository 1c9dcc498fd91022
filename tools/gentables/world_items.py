"""Items and weapons of the Lantern Isles."""

# Items: (category, grade, icon, name, description). Rows 0-7 have fixed roles in the rules.
ITEMS = [
    (1, 3, "item_23", ("펫 교환권", "Pet Exchange Ticket", "ペット交換券", "宠物兑换券", "寵物兌換券", "Vale de Mascota"),
     ("펫 카드 교환소에서 원하는 펫 카드로 바꿀 수 있습니다.",
      "Trade it for the pet card you want at the card exchange.",
      "カード交換所で好きなペットカードと交換できます。",
      "可在卡牌兑换处换取想要的宠物卡。",
      "可在卡牌兌換處換取想要的寵物卡。",
      "Cámbialo por la carta de mascota que quieras en el intercambio.")),
    (2, 1, "item_01", ("제련석", "Forge Stone", "鍛錬石", "锻炼石", "鍛煉石", "Piedra de Forja"),
     ("모든 무기의 강화에 필요한 재료입니다. 무기를 분해하면 얻을 수 있습니다.",
      "Needed to upgrade any weapon. Dismantling weapons yields it.",
      "すべての武器の強化に必要な素材です。武器を分解すると手に入ります。",
      "强化任何武器都需要的材料，分解武器可获得。",
      "強化任何武器都需要的材料，分解武器可獲得。",
      "Necesaria para mejorar cualquier arma. Se obtiene al desmontar armas.")),
]
_SHARDS = [
    ("어둠 결정", "Dusk Crystal", "闇の結晶", "暗之结晶", "暗之結晶", "Cristal del Ocaso"),
    ("불꽃 결정", "Flame Crystal", "炎の結晶", "炎之结晶", "炎之結晶", "Cristal de Llama"),
    ("빛 결정", "Radiant Crystal", "光の結晶", "光之结晶", "光之結晶", "Cristal Radiante"),
    ("물결 결정", "Tide Crystal", "潮の結晶", "潮之结晶", "潮之結晶", "Cristal de Marea"),
    ("바람 결정", "Gale Crystal", "風の結晶", "风之结晶", "風之結晶", "Cristal de Vendaval"),
]
_ELEM = [("어둠", "dark", "闇", "暗", "暗", "oscuridad"), ("불", "fire", "火", "火", "火", "fuego"),
         ("빛", "light", "光", "光", "光", "luz"), ("물", "water", "水", "水", "水", "agua"),
         ("바람", "wind", "風", "风", "風", "viento")]
for e, name in enumerate(_SHARDS):
    ko, en, ja, hans, hant, es = _ELEM[e]
    ITEMS.append((2, 2, f"item_{2 + e:02d}", name,
                  (f"{ko} 속성 무기를 강화할 때 쓰는 결정입니다.",
                   f"A crystal used to upgrade {en} weapons.",
                   f"{ja}属性の武器を強化するときに使う結晶です。",
                   f"强化{hans}属性武器时使用的结晶。",
                   f"強化{hant}屬性武器時使用的結晶。",
                   f"Cristal para mejorar armas de {es}.")))
ITEMS.append((1, 3, "item_24", ("무기 교환권", "Weapon Exchange Ticket", "武器交換券", "武器兑换券", "武器兌換券", "Vale de Arma"),
              ("무기 교환소에서 원하는 무기로 바꿀 수 있습니다.",
               "Trade it for the weapon you want at the weapon exchange.",
               "武器交換所で好きな武器と交換できます。",
               "可在武器兑换处换取想要的武器。",
               "可在武器兌換處換取想要的武器。",
               "Cámbialo por el arma que quieras en el intercambio de armas.")))

# Keepsakes that the boss stages drop (rows 8-15): (grade, name, the boss it comes from).
_TROPHIES = [
    (4, ("태양첨탑 훈장", "Sunspire Medal", "陽塔の勲章", "日塔勋章", "日塔勳章", "Medalla de Solaguja")),
    (4, ("크라켄의 진주", "Kraken Pearl", "クラーケンの真珠", "海妖珍珠", "海妖珍珠", "Perla del Kraken")),
    (4, ("거인의 불씨", "Titan's Ember", "巨人の残り火", "泰坦余火", "泰坦餘火", "Ascua del Titán")),
    (4, ("히드라의 송곳니", "Hydra Fang", "ヒドラの牙", "九头蛇之牙", "九頭蛇之牙", "Colmillo de Hidra")),
    (5, ("여제의 눈물", "Empress's Tear", "女帝の涙", "女帝之泪", "女帝之淚", "Lágrima de la Emperatriz")),
    (5, ("화룡의 심장", "Dragon Heart", "炎竜の心臓", "炎龙之心", "炎龍之心", "Corazón de Dragón")),
    (5, ("리치의 왕관 조각", "Lich Crown Shard", "リッチの王冠の欠片", "巫妖王冠碎片", "巫妖王冠碎片", "Fragmento de Corona del Liche")),
    (5, ("세라프의 깃털", "Seraph Feather", "セラフの羽根", "炽天使之羽", "熾天使之羽", "Pluma de Serafín")),
]
for k, (grade, name) in enumerate(_TROPHIES):
    ko, en, ja, hans, hant, es = name
    ITEMS.append((3, grade, f"item_{8 + k:02d}", name,
                  (f"강적을 쓰러뜨린 증표입니다. 군도의 수집가들이 탐내는 기념품입니다.",
                   "Proof of a mighty foe defeated, a keepsake collectors across the isles covet.",
                   "強敵を倒した証。諸島の収集家たちが欲しがる記念品です。",
                   "击败强敌的证明，群岛的收藏家们梦寐以求的纪念品。",
                   "擊敗強敵的證明，群島的收藏家們夢寐以求的紀念品。",
                   "Prueba de un gran enemigo vencido, un recuerdo que codician los coleccionistas de las islas.")))
TROPHY_FIRST = 8
TROPHY_COUNT = len(_TROPHIES)

# Weapons, index = (grade - 1) * 5 + element. Names per element, grades 1-5.
WEAPON_NAMES = [
    [("황혼 단검", "Dusk Knife", "黄昏のナイフ", "黄昏短刀", "黃昏短刀", "Cuchillo del Ocaso"),
     ("그림자 세이버", "Shadow Saber", "シャドウセイバー", "暗影军刀", "暗影軍刀", "Sable de Sombra"),
     ("해질녘 낫", "Nightfall Scythe", "宵闇の大鎌", "夜幕镰刀", "夜幕鐮刀", "Guadaña del Anochecer"),
     ("공허의 약탈자", "Voidreaver", "虚無の刈り手", "虚空掠夺者", "虛空掠奪者", "Segadora del Vacío"),
     ("일식의 송곳니", "Eclipse Fang", "蝕の牙", "日蚀之牙", "日蝕之牙", "Colmillo del Eclipse")],
    [("불씨 검", "Ember Sword", "残り火の剣", "余火之剑", "餘火之劍", "Espada de Brasa"),
     ("화염 세이버", "Flame Saber", "フレイムセイバー", "火焰军刀", "火焰軍刀", "Sable de Llamas"),
     ("작열의 글레이브", "Blazing Glaive", "灼熱のグレイブ", "炽热长刃", "熾熱長刃", "Guja Ardiente"),
     ("업화의 칼날", "Inferno Edge", "業火の刃", "业火之刃", "業火之刃", "Filo Infernal"),
     ("태양로 대검", "Sunforge Greatsword", "陽炉の大剣", "日炉巨剑", "日爐巨劍", "Mandoble de la Forja Solar")],
    [("새벽 검", "Dawn Sword", "夜明けの剣", "黎明之剑", "黎明之劍", "Espada del Alba"),
     ("후광 레이피어", "Halo Rapier", "光輪のレイピア", "光环细剑", "光環細劍", "Estoque del Halo"),
     ("광휘의 창", "Radiant Spear", "光輝の槍", "辉耀长枪", "輝耀長槍", "Lanza Radiante"),
     ("햇살 칼날", "Sunray Blade", "陽光の刃", "阳光之刃", "陽光之刃", "Hoja de Sol"),
     ("별빛 맹세검", "Starlight Oathblade", "星光の誓剣", "星光誓约剑", "星光誓約劍", "Espada Juramento Estelar")],
    [("시냇물 검", "Brook Sword", "せせらぎの剣", "溪流之剑", "溪流之劍", "Espada del Arroyo"),
     ("물결 커틀러스", "Tide Cutlass", "潮のカトラス", "潮汐弯刀", "潮汐彎刀", "Alfanje de Marea"),
     ("산호 삼지창", "Coral Trident", "珊瑚の三叉槍", "珊瑚三叉戟", "珊瑚三叉戟", "Tridente de Coral"),
     ("빙하의 검", "Glacier Brand", "氷河の剣", "冰川之剑", "冰川之劍", "Espada del Glaciar"),
     ("심연의 파도가르개", "Abyssal Tidebreaker", "深淵の波断ち", "深渊破浪刃", "深淵破浪刃", "Rompeolas Abisal")],
    [("산들바람 검", "Breeze Sword", "そよ風の剣", "微风之剑", "微風之劍", "Espada de Brisa"),
     ("질풍 카타나", "Gale Katana", "疾風の刀", "疾风太刀", "疾風太刀", "Katana Vendaval"),
     ("폭풍 할버드", "Storm Halberd", "嵐のハルバード", "风暴戟", "風暴戟", "Alabarda de Tormenta"),
     ("폭풍우 칼날", "Tempest Edge", "テンペストエッジ", "暴风之刃", "暴風之刃", "Filo Tempestad"),
     ("하늘가르개", "Skyrender", "天裂き", "裂空刃", "裂空刃", "Desgarracielos")],
]
