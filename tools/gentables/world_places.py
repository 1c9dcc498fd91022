"""Areas of the Lantern Isles, the story cast and the lobby backgrounds."""

# The 15 areas; normal stage i, hard stage 15 + i and hell stage 30 + i all take place in area i.
AREAS = [
    ("초록이끼 들판", "Mossgrove Meadow", "苔むす草原", "青苔草原", "青苔草原", "Prado Musgoso"),
    ("버들호수 기슭", "Willowmere Shore", "柳の湖畔", "柳湖之滨", "柳湖之濱", "Orilla del Sauzal"),
    ("호박빛 사구", "Amber Dunes", "琥珀の砂丘", "琥珀沙丘", "琥珀沙丘", "Dunas de Ámbar"),
    ("텅빈솔 숲", "Hollowpine Woods", "うろ松の森", "空松林", "空松林", "Bosque de Pinohueco"),
    ("태양첨탑 유적", "Sunspire Ruins", "陽塔の遺跡", "日塔遗迹", "日塔遺跡", "Ruinas de Solaguja"),
    ("삭풍 절벽", "Mistral Cliffs", "疾風の断崖", "疾风断崖", "疾風斷崖", "Acantilados del Mistral"),
    ("산호 심연", "Coral Depths", "珊瑚の深淵", "珊瑚深渊", "珊瑚深淵", "Abismo de Coral"),
    ("잿불 대장간", "Cinder Forge", "燃え殻の鍛冶場", "余烬熔炉", "餘燼熔爐", "Forja de Ceniza"),
    ("황혼 늪", "Duskmire Bog", "黄昏の沼", "暮色沼泽", "暮色沼澤", "Ciénaga del Ocaso"),
    ("빛나는 초원", "Gleaming Steppe", "輝きの平原", "辉光草原", "輝光草原", "Estepa Radiante"),
    ("하늘닿는 봉우리", "Skyreach Peaks", "天つ峰", "擎天峰", "擎天峰", "Picos Alcanzacielos"),
    ("서리장막 빙하", "Frostveil Glacier", "霜帳の氷河", "霜幕冰川", "霜幕冰川", "Glaciar Velo de Escarcha"),
    ("용암 칼데라", "Magma Caldera", "溶岩カルデラ", "熔岩火山口", "熔岩火山口", "Caldera de Magma"),
    ("그림자 성채", "Umbral Citadel", "影の城塞", "幽影城塞", "幽影城塞", "Ciudadela Umbría"),
    ("새벽별 성소", "Dawnstar Sanctum", "暁星の聖域", "晓星圣所", "曉星聖所", "Santuario del Lucero"),
]

DIFFICULTY_FORMATS = [
    ("{}", "{}", "{}", "{}", "{}", "{}"),
    ("{} (어려움)", "{} (Hard)", "{}（ハード）", "{}（困难）", "{}（困難）", "{} (Difícil)"),
    ("{} (지옥)", "{} (Hell)", "{}（ヘル）", "{}（地狱）", "{}（地獄）", "{} (Infierno)"),
]

# Story cast, talk table rows 0-9: (lobby-listed, unlock level, object path, icon, names).
CAST = [
    (1, 1, "char/mira", "face_mira", ("미라", "Mira", "ミラ", "米拉", "米拉", "Mira")),
    (1, 15, "char/garrick", "face_garrick", ("개릭 영감", "Old Garrick", "ガリック爺さん", "加里克老爷子", "加里克老爺子", "El viejo Garrick")),
    (1, 30, "char/selene", "face_selene", ("셀린 대장", "Captain Selene", "セリーン隊長", "瑟琳队长", "瑟琳隊長", "Capitana Selene")),
    (1, 45, "char/pip", "face_pip", ("상인 핍", "Pip the Trader", "商人ピップ", "商人皮普", "商人皮普", "Pip el Mercader")),
    (1, 90, "char/nyx", "face_nyx", ("닉스", "Nyx", "ニクス", "倪克丝", "倪克絲", "Nyx")),
    (1, 1, "char/hero", "face_rowan", ("로완", "Rowan", "ローワン", "罗文", "羅文", "Rowan")),
    (1, 60, "char/orin", "face_orin", ("오린 장로", "Elder Orin", "オリン長老", "奥林长老", "奧林長老", "El anciano Orin")),
    (1, 25, "char/tessa", "face_tessa", ("조련사 테사", "Tessa the Tamer", "調教師テッサ", "驯兽师泰莎", "馴獸師泰莎", "Tessa la Domadora")),
    (0, 150, "char/herald", "face_herald", ("일식의 전령", "Eclipse Herald", "蝕の使者", "日蚀使者", "日蝕使者", "Heraldo del Eclipse")),
    (1, 120, "char/lanternspirit", "face_lanternspirit", ("등불 정령", "Lantern Spirit", "灯火の精霊", "灯火精灵", "燈火精靈", "Espíritu del Farol")),
]
MIRA, GARRICK, SELENE, PIP, NYX, ROWAN, ORIN, TESSA, HERALD, SPIRIT = range(10)

# Lobby backgrounds after the 15 area backgrounds; the last one (talk row 82) is the default.
EXTRA_BACKGROUNDS = [
    (30, "lobbybg/starlit_pier", ("별빛 부두", "Starlit Pier", "星明かりの桟橋", "星光码头", "星光碼頭", "Muelle Estrellado")),
    (45, "lobbybg/lantern_festival", ("등불 축제", "Lantern Festival", "灯籠祭り", "灯笼节", "燈籠節", "Festival de Faroles")),
    (60, "lobbybg/sky_garden", ("하늘 정원", "Sky Garden", "空中庭園", "空中花园", "空中花園", "Jardín Celeste")),
    (75, "lobbybg/moonlit_lake", ("달빛 호수", "Moonlit Lake", "月影の湖", "月光湖", "月光湖", "Lago de Luna")),
    (90, "lobbybg/crystal_cave", ("수정 동굴", "Crystal Cave", "水晶の洞窟", "水晶洞窟", "水晶洞窟", "Cueva de Cristal")),
    (110, "lobbybg/aurora_field", ("오로라 평원", "Aurora Field", "オーロラの原", "极光原野", "極光原野", "Campo de Auroras")),
    (130, "lobbybg/eclipse_throne", ("일식의 옥좌", "Eclipse Throne", "蝕の玉座", "日蚀王座", "日蝕王座", "Trono del Eclipse")),
    (160, "lobbybg/dawn_summit", ("새벽 정상", "Dawn Summit", "夜明けの頂", "黎明之巅", "黎明之巔", "Cumbre del Alba")),
    (1, "lobbybg/lantern_harbor", ("등불 항구", "Lantern Harbor", "灯火の港", "灯火港", "燈火港", "Puerto del Farol")),
]
