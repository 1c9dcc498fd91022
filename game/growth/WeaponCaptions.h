#pragma once
// The fixed labels of the weapon, item and exchange screens (ids 20240-20294). Each label carries a
// WidgetID with the number of its text; until the numbered texts arrive with the login the label
// shows the caption kept here, which equals that numbered text.
#include <string>

namespace engine {
class Label;
}

class WeaponCaptions {
  public:
    static constexpr int kDeckTitle = 20240;              // title
    static constexpr int kDeckTab1 = 20241;               // deck 1 tab
    static constexpr int kDeckTab2 = 20242;               // deck 2 tab
    static constexpr int kDeckTab3 = 20243;               // deck 3 tab
    static constexpr int kDeckTab4 = 20244;               // deck 4 tab
    static constexpr int kDeckTab5 = 20245;               // deck 5 tab
    static constexpr int kMainWeapon = 20246;             // main weapon caption
    static constexpr int kSubWeapon = 20247;              // sub weapon caption
    static constexpr int kDeckAttack = 20248;             // total attack caption
    static constexpr int kFillTitle = 20249;              // fill list title
    static constexpr int kWeaponBagTitle = 20250;         // weapon list title
    static constexpr int kWeaponBagMaterialsTab = 20251;  // weapon list materials tab
    static constexpr int kWeaponBagWeaponsTab = 20252;    // weapon list weapons tab
    static constexpr int kWeaponBagDismantleTab = 20253;  // weapon list dismantle tab
    static constexpr int kItemBagTitle = 20254;           // item list title
    static constexpr int kItemBagMaterialsTab = 20255;    // item list materials tab
    static constexpr int kItemBagWeaponsTab = 20256;      // item list weapons tab
    static constexpr int kItemBagDismantleTab = 20257;    // item list dismantle tab
    static constexpr int kItemInfoTitle = 20258;          // item details title
    static constexpr int kItemInfoClose = 20259;          // item details close button
    static constexpr int kDismantleTitle = 20260;         // title
    static constexpr int kDismantleMaterialsTab = 20261;  // materials tab
    static constexpr int kDismantleWeaponsTab = 20262;    // weapons tab
    static constexpr int kDismantleTab = 20263;           // dismantle tab
    static constexpr int kDismantleHint = 20264;          // hint
    static constexpr int kDismantleConfirmTitle = 20265;  // confirmation title
    static constexpr int kDismantleQuestion = 20266;      // confirmation question
    static constexpr int kDismantleYield = 20267;         // yield caption
    static constexpr int kDismantleButton = 20268;        // dismantle button
    static constexpr int kDismantleCancel = 20269;        // cancel button
    static constexpr int kEnchantTitle = 20270;           // title
    static constexpr int kEnchantLevel = 20271;           // level caption
    static constexpr int kEnchantAttack = 20272;          // attack caption
    static constexpr int kEnchantNextLevel = 20273;       // next level caption
    static constexpr int kEnchantButton = 20274;          // enchant button
    static constexpr int kEnchantUpgradeButton = 20275;   // upgrade button
    static constexpr int kEnchantChangeButton = 20276;    // change button
    static constexpr int kEnchantPassives = 20277;        // passive caption
    static constexpr int kEnchantHint = 20278;            // enchant hint
    static constexpr int kEnchantExp = 20279;             // experience caption
    static constexpr int kUpgradeTitle = 20280;           // title
    static constexpr int kUpgradeMaterials = 20281;       // materials caption
    static constexpr int kUpgradeButton = 20282;          // upgrade button
    static constexpr int kUpgradeNote = 20283;            // effect note
    static constexpr int kResultTitle = 20284;            // result title
    static constexpr int kResultLevelCap = 20285;         // result level cap caption
    static constexpr int kResultAttack = 20286;           // result attack caption
    static constexpr int kResultClose = 20287;            // result close button
    static constexpr int kUpgradeLevelCap = 20288;        // upgrade level cap caption
    static constexpr int kUpgradeAttack = 20289;          // upgrade attack caption
    static constexpr int kExchangeTitle = 20290;          // title
    static constexpr int kExchangePetTab = 20291;         // pet tab
    static constexpr int kExchangeWeaponTab = 20292;      // weapon tab
    static constexpr int kExchangeButton = 20293;         // row exchange button (row template)
    static constexpr int kExchangeHint = 20294;           // hint

    // Numbered text id in the current language once loaded; before that the in-code caption.
    static std::string Text(int id);
    // Puts WidgetID(id) on the label's object and shows Text(id). Returns the label.
    static engine::Label& Attach(engine::Label& label, int id);
};
