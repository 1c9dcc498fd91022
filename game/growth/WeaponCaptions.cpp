/*
 * Keeps the captions of the weapon, item and exchange screens in one constant table and hands them
 * out by id. kCaptions pairs an id with its texts in six languages, and kSet wraps that table.
 * Both public functions only forward to kSet, so the lookup and the switch from a caption to the
 * numbered text belong to CaptionSet, and this code supplies just the data. A new label needs a
 * constant in the class and a row in the table.
 */
#include "game/growth/WeaponCaptions.h"

#include <utility>

#include "game/core/CaptionSet.h"

namespace {

// One row for each id from 20240 to 20294, in id order. The texts stand in the order Korean,
// English, Japanese, Simplified Chinese, Traditional Chinese, Spanish, and only their position
// tells the languages apart, so two swapped strings still compile and show up in the wrong
// language. Equal words repeat under several ids because each widget has its own: "Dismantle"
// stands under kWeaponBagDismantleTab, kItemBagDismantleTab, kDismantleTab and kDismantleButton,
// and a new wording must be made in all four. kUpgradeNote spells out +10 in every language, so a
// different cap increase means editing all six texts.
const std::pair<int, Caption> kCaptions[] = {
    {WeaponCaptions::kDeckTitle,
     {"무기 덱", "Weapon Deck", "武器デッキ", "武器卡组", "武器牌組", "Mazo de armas"}},
    {WeaponCaptions::kDeckTab1, {"덱 1", "Deck 1", "デッキ1", "卡组1", "牌組1", "Mazo 1"}},
    {WeaponCaptions::kDeckTab2, {"덱 2", "Deck 2", "デッキ2", "卡组2", "牌組2", "Mazo 2"}},
    {WeaponCaptions::kDeckTab3, {"덱 3", "Deck 3", "デッキ3", "卡组3", "牌組3", "Mazo 3"}},
    {WeaponCaptions::kDeckTab4, {"덱 4", "Deck 4", "デッキ4", "卡组4", "牌組4", "Mazo 4"}},
    {WeaponCaptions::kDeckTab5, {"덱 5", "Deck 5", "デッキ5", "卡组5", "牌組5", "Mazo 5"}},
    {WeaponCaptions::kMainWeapon, {"메인 무기", "Main", "メイン", "主武器", "主武器", "Principal"}},
    {WeaponCaptions::kSubWeapon, {"보조 무기", "Sub", "サブ", "副武器", "副武器", "Secundarias"}},
    {WeaponCaptions::kDeckAttack,
     {"덱 공격력", "Deck ATK", "デッキ攻撃力", "卡组攻击力", "牌組攻擊力", "Ataque del mazo"}},
    {WeaponCaptions::kFillTitle,
     {"무기 선택", "Choose a weapon", "武器を選択", "选择武器", "選擇武器", "Elige un arma"}},
    {WeaponCaptions::kWeaponBagTitle, {"가방", "Bag", "バッグ", "背包", "背包", "Bolsa"}},
    {WeaponCaptions::kWeaponBagMaterialsTab, {"재료", "Materials", "素材", "材料", "材料", "Materiales"}},
    {WeaponCaptions::kWeaponBagWeaponsTab, {"무기", "Weapons", "武器", "武器", "武器", "Armas"}},
    {WeaponCaptions::kWeaponBagDismantleTab, {"분해", "Dismantle", "分解", "分解", "分解", "Desmontar"}},
    {WeaponCaptions::kItemBagTitle, {"가방", "Bag", "バッグ", "背包", "背包", "Bolsa"}},
    {WeaponCaptions::kItemBagMaterialsTab, {"재료", "Materials", "素材", "材料", "材料", "Materiales"}},
    {WeaponCaptions::kItemBagWeaponsTab, {"무기", "Weapons", "武器", "武器", "武器", "Armas"}},
    {WeaponCaptions::kItemBagDismantleTab, {"분해", "Dismantle", "分解", "分解", "分解", "Desmontar"}},
    {WeaponCaptions::kItemInfoTitle,
     {"아이템 정보", "Item Info", "アイテム情報", "道具信息", "道具資訊", "Info del objeto"}},
    {WeaponCaptions::kItemInfoClose, {"닫기", "Close", "閉じる", "关闭", "關閉", "Cerrar"}},
    {WeaponCaptions::kDismantleTitle,
     {"무기 분해", "Dismantle Weapons", "武器分解", "分解武器", "分解武器", "Desmontar armas"}},
    {WeaponCaptions::kDismantleMaterialsTab, {"재료", "Materials", "素材", "材料", "材料", "Materiales"}},
    {WeaponCaptions::kDismantleWeaponsTab, {"무기", "Weapons", "武器", "武器", "武器", "Armas"}},
    {WeaponCaptions::kDismantleTab, {"분해", "Dismantle", "分解", "分解", "分解", "Desmontar"}},
    {WeaponCaptions::kDismantleHint,
     {"분해할 무기를 고르세요.", "Choose a weapon to dismantle.", "分解する武器を選んでください。",
      "请选择要分解的武器。", "請選擇要分解的武器。", "Elige un arma para desmontar."}},
    {WeaponCaptions::kDismantleConfirmTitle,
     {"분해 확인", "Dismantle?", "分解の確認", "确认分解", "確認分解", "¿Desmontar?"}},
    {WeaponCaptions::kDismantleQuestion,
     {"이 무기를 분해하시겠습니까?\n분해한 무기는 되돌릴 수 없습니다.",
      "Dismantle this weapon?\nThis cannot be undone.",
      "この武器を分解しますか？\n分解した武器は元に戻せません。", "确定要分解这把武器吗？\n分解后无法恢复。",
      "確定要分解這把武器嗎？\n分解後無法恢復。", "¿Desmontar esta arma?\nNo se puede deshacer."}},
    {WeaponCaptions::kDismantleYield,
     {"획득 재료", "You get", "獲得素材", "获得材料", "獲得材料", "Obtienes"}},
    {WeaponCaptions::kDismantleButton, {"분해", "Dismantle", "分解", "分解", "分解", "Desmontar"}},
    {WeaponCaptions::kDismantleCancel, {"취소", "Cancel", "キャンセル", "取消", "取消", "Cancelar"}},
    {WeaponCaptions::kEnchantTitle,
     {"무기 강화", "Enchant Weapon", "武器強化", "武器强化", "武器強化", "Encantar arma"}},
    {WeaponCaptions::kEnchantLevel, {"레벨", "Level", "レベル", "等级", "等級", "Nivel"}},
    {WeaponCaptions::kEnchantAttack, {"공격력", "ATK", "攻撃力", "攻击力", "攻擊力", "Ataque"}},
    {WeaponCaptions::kEnchantNextLevel,
     {"다음 레벨", "Next level", "次のレベル", "下一级", "下一級", "Siguiente nivel"}},
    {WeaponCaptions::kEnchantButton, {"강화", "Enchant", "強化", "强化", "強化", "Encantar"}},
    {WeaponCaptions::kEnchantUpgradeButton, {"승급", "Upgrade", "昇級", "升阶", "升階", "Mejorar"}},
    {WeaponCaptions::kEnchantChangeButton, {"교체", "Swap", "入れ替え", "更换", "更換", "Cambiar"}},
    {WeaponCaptions::kEnchantPassives,
     {"무기 패시브", "Weapon passives", "武器パッシブ", "武器被动", "武器被動", "Pasivas del arma"}},
    {WeaponCaptions::kEnchantHint,
     {"누르고 있으면 포인트로 강화합니다.", "Hold to enchant with points.",
      "長押しでポイントを使って強化します。", "按住即可用积分强化。", "按住即可用積分強化。",
      "Mantén pulsado para encantar con puntos."}},
    {WeaponCaptions::kEnchantExp, {"경험치", "EXP", "経験値", "经验值", "經驗值", "Experiencia"}},
    {WeaponCaptions::kUpgradeTitle,
     {"무기 승급", "Upgrade Weapon", "武器昇級", "武器升阶", "武器升階", "Mejorar arma"}},
    {WeaponCaptions::kUpgradeMaterials,
     {"필요 재료", "Materials needed", "必要素材", "所需材料", "所需材料", "Materiales necesarios"}},
    {WeaponCaptions::kUpgradeButton, {"승급", "Upgrade", "昇級", "升阶", "升階", "Mejorar"}},
    {WeaponCaptions::kUpgradeNote,
     {"최대 레벨 +10", "Level cap +10", "最大レベル+10", "等级上限+10", "等級上限+10", "Nivel máximo +10"}},
    {WeaponCaptions::kResultTitle,
     {"승급 성공!", "Upgrade complete!", "昇級成功！", "升阶成功！", "升階成功！", "¡Mejora completada!"}},
    {WeaponCaptions::kResultLevelCap,
     {"최대 레벨", "Level cap", "最大レベル", "等级上限", "等級上限", "Nivel máximo"}},
    {WeaponCaptions::kResultAttack, {"공격력", "ATK", "攻撃力", "攻击力", "攻擊力", "Ataque"}},
    {WeaponCaptions::kResultClose, {"확인", "OK", "OK", "确定", "確定", "Aceptar"}},
    {WeaponCaptions::kUpgradeLevelCap,
     {"최대 레벨", "Level cap", "最大レベル", "等级上限", "等級上限", "Nivel máximo"}},
    {WeaponCaptions::kUpgradeAttack, {"공격력", "ATK", "攻撃力", "攻击力", "攻擊力", "Ataque"}},
    {WeaponCaptions::kExchangeTitle,
     {"무기 교환소", "Weapon Exchange", "武器交換所", "武器兑换所", "武器兌換所", "Canje de armas"}},
    {WeaponCaptions::kExchangePetTab, {"펫", "Pets", "ペット", "宠物", "寵物", "Mascotas"}},
    {WeaponCaptions::kExchangeWeaponTab, {"무기", "Weapons", "武器", "武器", "武器", "Armas"}},
    {WeaponCaptions::kExchangeButton, {"교환", "Exchange", "交換", "兑换", "兌換", "Canjear"}},
    {WeaponCaptions::kExchangeHint,
     {"무기 교환권으로 원하는 무기를 얻을 수 있습니다.",
      "Trade Weapon Exchange Tickets for the weapon you want.", "武器交換券で好きな武器と交換できます。",
      "可用武器兑换券换取想要的武器。", "可用武器兌換券換取想要的武器。",
      "Cambia vales de arma por el arma que quieras."}},
};

// Must stay below kCaptions: objects of one source file are initialised in the order they are
// defined, so the table is ready when the set is built from it. That order does not reach across
// source files, so Text and Attach should not be called from the initialiser of a global
// elsewhere.
const CaptionSet kSet{kCaptions};

}  // namespace

// The result is a separate string tied to no label. A caller that shows it has to ask again after
// a language change or once the numbered texts have loaded. This is the call for a widget that
// repeats a caption whose id another widget already carries.
std::string WeaponCaptions::Text(int id) {
    return kSet.Text(id);
}

// Gives the label the id itself, so use it for one label per id; further copies of the same
// caption take Text instead. The returned reference lets a caller build, attach and store a label
// in one expression.
engine::Label& WeaponCaptions::Attach(engine::Label& label, int id) {
    return kSet.Attach(label, id);
}
