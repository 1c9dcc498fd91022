#pragma once
// The autoplay's weapon growth in the lobby, done as a player would with the screens' buttons: it
// exchanges cards (the level rewards the character steps take) for a weapon when it can afford one
// that beats the weakest of its deck, keeps its five strongest weapons in the selected deck (the
// strongest in the main slot), upgrades a deck weapon at its cap when the materials allow, enchants
// deck weapons with its spare points (those above half of what the character's next level costs),
// and dismantles its weakest weapons outside every deck beyond a few kept in reserve.
//
// One action per call: a screen opened by one action is up before the next. Hint dialogues are
// tapped away like any other dialogue. While a pet screen is up it waits for the pets' steps.
#include <cstdint>
#include <memory>
#include <vector>

class WeaponData;

class AutoWeapons {
  public:
    static constexpr int kReserveWeapons = 3;     // kept outside the decks before any is dismantled
    static constexpr double kEnchantEvery = 600;  // game seconds between trips made only to enchant

    // One step of weapon growth; false when there is nothing (more) to do and every weapon screen is
    // closed. `now` is the game time in seconds.
    bool Act(double now);
    // Whether the growth is worth a trip to the lobby now.
    bool WantsLobby(double now) const;

    int64_t Upgrades() const { return upgrades_; }

    // The five strongest weapons owned (attack, then level, then the older first), strongest first.
    static std::vector<std::shared_ptr<WeaponData>> BestFive();

  private:
    enum class Purpose { None, Enchant, Upgrade, TakeOut };

    bool ContinueOpenScreen();
    bool StartWork(double now);
    bool OnEnchantWindow();
    bool OnFillList();
    bool OnExchange();
    bool OnDestroyList();
    bool FixDeck();
    bool OpenDeckSlot(int slot, Purpose purpose);
    bool CloseEverything();

    static bool PetScreenUp();
    static int WantedExchangeKind();
    static bool DeckIsBest();
    static std::shared_ptr<WeaponData> UpgradeReady();
    static std::shared_ptr<WeaponData> Enchantable();
    static std::shared_ptr<WeaponData> Surplus();
    static int64_t SparePoints();

    static constexpr int kMaxActionsPerVisit = 300;

    Purpose purpose_ = Purpose::None;
    bool pressed_ = false;             // the enchant button was pressed in the open enchant window
    bool enchantedThisVisit_ = false;  // one enchant session per lobby visit
    int64_t upgrades_ = 0;
    double lastEnchantTrip_ = -kEnchantEvery;
    // A visit that keeps acting without getting done (a step the game refuses) stops, and the
    // growth waits this long before it asks for the lobby again.
    int actionsThisVisit_ = 0;
    double blockedUntil_ = 0;
};
