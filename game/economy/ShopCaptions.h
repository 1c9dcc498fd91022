#pragma once
// The fixed labels of the shop tabs, the lottery screens, the package screens and the idle reward
// (ids 20010-20064), and the two shop messages kept with them: the already-credited message and the
// note that store purchases are not available. Each label carries a WidgetID with the number of its
// text; until the numbered texts arrive with the login the label shows the caption kept here, which
// equals that numbered text.
#include <string>

#include "game/core/WindowParts.h"
#include "game/tables/TableTypes.h"

namespace engine {
class Label;
}

class ShopCaptions {
  public:
    // Jewel shop.
    static constexpr int kJewelShopTitle = 20010;
    static constexpr int kJewelShopDrawTab = 20011;
    static constexpr int kJewelShopJewelTab = 20012;
    static constexpr int kJewelRowBuy = 20013;
    static constexpr int kJewelShopPackTab = 20014;
    static constexpr int kFirstPurchaseNote = 20015;
    static constexpr int kAlreadyCredited = 20016;
    static constexpr int kBillingNotSupported = 20017;
    // Lottery shelf and draw screen.
    static constexpr int kShelfTitle = 20020;
    static constexpr int kShelfDrawTab = 20021;
    static constexpr int kShelfJewelTab = 20022;
    static constexpr int kShelfPackTab = 20023;
    static constexpr int kShelfRowButton = 20024;
    static constexpr int kDrawTitle = 20025;
    static constexpr int kDrawButton = 20026;
    static constexpr int kDrawPrice = 20027;
    static constexpr int kDrawDescription = 20028;
    // Lottery result.
    static constexpr int kResultTitle = 20030;
    static constexpr int kAutoDraw = 20031;
    static constexpr int kDrawAgain = 20032;
    static constexpr int kResultClose = 20033;
    static constexpr int kPassiveHeader = 20034;
    static constexpr int kRankCaption = 20035;
    static constexpr int kAttackCaption = 20036;
    static constexpr int kCardsCaption = 20037;
    // Package shop, confirmation and result.
    static constexpr int kPackShopTitle = 20040;
    static constexpr int kPackShopDrawTab = 20041;
    static constexpr int kPackShopJewelTab = 20042;
    static constexpr int kPackShopPackTab = 20043;
    static constexpr int kPackRowLimit = 20044;
    static constexpr int kPackContentsTitle = 20045;
    static constexpr int kPackContentsPoints = 20046;
    static constexpr int kPackContentsJewels = 20047;
    static constexpr int kPackBuy = 20048;
    static constexpr int kPackResultTitle = 20049;
    static constexpr int kPackResultDraw = 20050;
    static constexpr int kPackResultOk = 20051;
    static constexpr int kPackResultPoints = 20052;
    static constexpr int kPackResultJewels = 20053;
    static constexpr int kPackContentsCard = 20054;
    static constexpr int kPackResultCard = 20055;
    static constexpr int kPackRowPurchased = 20056;
    // Idle reward.
    static constexpr int kIdleTitle = 20060;
    static constexpr int kIdleDescription = 20061;
    static constexpr int kIdleCollect = 20062;
    static constexpr int kIdleClose = 20063;
    static constexpr int kIdlePoints = 20064;

    // How many captions the table holds (one per id above).
    static constexpr int kCount = 47;

    // The in-code caption of one of those ids, or null for any other id.
    static const Caption* Find(int id);
    // Numbered text id in the current language once loaded; before that the in-code caption.
    static std::string Text(int id);
    // Puts WidgetID(id) on the label's object and shows Text(id). Returns the label.
    static engine::Label& Attach(engine::Label& label, int id);
    // Shows Text(id) again on a label numbered by Attach (a row made after the login).
    static void Refresh(engine::Label* label);
    // A table text (a shop row's name, image or price) in the player's language.
    static const std::string& InLanguage(const LanguageSet& texts);
};
