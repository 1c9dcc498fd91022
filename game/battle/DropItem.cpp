/*
 * Carries one drop from its pop out of the enemy to its payment and its return to the pool. Enable
 * and then SetDropItem prepare the object; Update runs DropMotion until the life time falls below
 * zero, StartFlight picks the flight of the kind, and FlyTo's tween finishes in one of the End
 * steps. Those all close with Arrive, which disables the object. m_Enable marks the object as
 * taken, and m_CoinMove hands the movement over from DropMotion to the tween.
 */
#include "game/battle/DropItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/DropItemManager.h"
#include "game/core/Main.h"
#include "game/core/SFXManager.h"
#include "game/core/WindowParts.h"
#include "game/profile/UserData.h"
#include "game/tables/GameTableManager.h"

namespace {

using engine::Vec3;

constexpr float kCoinSize = 110;
constexpr float kIconSize = 84;
constexpr int kLookDepth = 5;

// Looks start switched off; ShowLook turns on the one that fits the drop.
engine::GameObject& AddLook(engine::GameObject& root, const char* name) {
    engine::GameObject& look = root.createChild(name);
    look.setActive(false);
    return look;
}

// The icon sprite of a table row; an empty name hides the icon.
void ShowIcon(engine::Sprite* icon, const std::string& sprite) {
    if (!icon) return;
    icon->setSpriteName(sprite);
    icon->gameObject().setActive(!sprite.empty());
}

// The clamp matters on long frames: at 0.1 s the factor 0.1 * 15 is 1.5, which would carry a push
// of 6 past zero to -3. Clamped to 1, it ends at 0.
float LerpClamped(float from, float to, float t) {
    return engine::lerp(from, to, std::clamp(t, 0.f, 1.f));
}

}  // namespace

void DropItem::Enable() {
    m_Enable = true;
    m_CoinMove = false;
    gameObject().setActive(true);
}

void DropItem::Disable() {
    m_Enable = false;
    m_CoinMove = false;
    // The flight tween runs on MoveRootObj, so it is cancelled through that object. If it kept
    // running after PayAtOnce, its arrival step would credit the same drop a second time.
    if (engine::Engine::hasCurrent() && MoveRootObj)
        engine::Engine::current().tweens().cancelAll(*MoveRootObj);
    gameObject().setActive(false);
}

void DropItem::SetDropItem(DropItemType type, int value, Vec3 worldPosition) {
    gameObject().setWorldPosition(worldPosition);
    m_DropItemType = type;
    // Reset has to come before ShowLook: it sets a life time of 5, which ShowLook then replaces
    // with the one of the kind.
    Reset(type);
    ShowLook(type, value);
}

void DropItem::Reset(DropItemType type) {
    if (MoveRootObj) {
        // The last flight left the visual at its target, so it goes back to the object's origin
        // and stays hidden until DropMotion shows it.
        MoveRootObj->setLocalPosition({0, 0, 0});
        MoveRootObj->setActive(false);
    }
    // Coins are thrown up hard and to either side. The other kinds get an upward push of 1, which
    // at first nearly cancels the default gravity of -1, so they start by sinking slowly.
    if (type == DropItemType::Point)
        m_vUpForce = {BattleRandom::Range(-7.f, 7.f), BattleRandom::Range(10.f, 10.5f), 0};
    else
        m_vUpForce = {BattleRandom::Range(-1.f, 0.f), 1, 0};
    m_DelayTime = 0;
    m_LifeTime = 5;
    m_SetActiveOnce = true;
    m_GroundHit = false;
    m_vTotalForce = {0, 0, 0};
}

void DropItem::ShowLook(DropItemType type, int value) {
    // A pooled object may have carried another kind before, so every look is switched off first.
    for (engine::GameObject* look : {m_PointObj, m_BPObj, m_ItemSlot, m_PetCardSlot, m_WeaponSlot})
        if (look) look->setActive(false);
    GameTableManager* tables = Main::m_GameTableManager;
    switch (type) {
        case DropItemType::Point: {
            // Full coins from SplitPoint map to the three sizes: 400 gives 0.4, 4000 gives 0.6 and
            // 40000 gives 0.8. A remainder is scaled by its own value: 25000 splits into six coins
            // of 4000 and one of 1000, and that last one gets 0.4.
            float scale = value > 10000 ? 0.8f : (value > 1000 ? 0.6f : 0.4f);
            if (m_PointObj) {
                m_PointObj->setLocalScale({scale, scale, 1});
                m_PointObj->setActive(true);
            }
            // The random life time makes the coins of one reward take off at different moments.
            m_LifeTime = BattleRandom::Range(2.f, 3.f);
            m_iPoint = value;
            break;
        }
        case DropItemType::Item: {
            m_iItemIndex = value;
            const ItemTable* row = tables ? tables->Find_ITM_Table(value) : nullptr;
            // Without a row the name is empty, so the icon is hidden but the slot's frame still
            // shows.
            ShowIcon(m_ItemIcon, row ? row->IconFileName : std::string{});
            if (m_ItemCountLabel) m_ItemCountLabel->setText("");
            if (m_ItemSlot) m_ItemSlot->setActive(true);
            m_LifeTime = 3;
            break;
        }
        case DropItemType::Card: {
            m_iCardIndex = value;
            const PetTable* row = tables ? tables->Find_PET_Table(value) : nullptr;
            ShowIcon(m_PetCardIcon, row ? row->m_FaceSpriteFileName : std::string{});
            if (m_PetCardSlot) m_PetCardSlot->setActive(true);
            m_LifeTime = 3;
            break;
        }
        case DropItemType::Weapon: {
            m_iWeaponIndex = value;
            const WeaponTable* row = tables ? tables->Find_WPT_Table(value) : nullptr;
            ShowIcon(m_WeaponIcon, row ? row->IconFileName : std::string{});
            if (m_WeaponSlot) m_WeaponSlot->setActive(true);
            m_LifeTime = 3;
            break;
        }
        case DropItemType::BP:
            if (m_BPObj) m_BPObj->setActive(true);
            m_LifeTime = 2;
            m_iPoint = value;
            break;
    }
}

void DropItem::Update() {
    // Skips free objects and those in flight, whose position the tween sets.
    if (!m_Enable || m_CoinMove) return;
    DropMotion(engine::Engine::current().time().deltaTime);
}

void DropItem::DropMotion(float deltaTime) {
    // Reset leaves the delay at 0, so the first frame with a positive delta already gets past this
    // check.
    m_DelayTime -= deltaTime;
    if (m_DelayTime > 0) return;
    m_LifeTime -= deltaTime;
    if (m_LifeTime < 0) {
        StartFlight();
        return;
    }
    // Tested only after the life time, so an object without a visual still counts down and pays
    // through FlyTo.
    if (!MoveRootObj) return;
    if (m_SetActiveOnce) {
        m_SetActiveOnce = false;
        MoveRootObj->setActive(true);
    }
    // Speeds are in units per step of 1/30 s: s is 1 at 30 frames per second and 0.5 at 60.
    const float s = deltaTime * kFramesPerSecond;
    if (m_DropItemType == DropItemType::Point) {
        // The upward push fades while gravity stays constant, which turns the rise into a fall. At
        // 1/30 s a coin's push of 10 drops to about 5.7 in one frame.
        m_vUpForce.y = LerpClamped(m_vUpForce.y, 0, deltaTime * 13);
        m_vUpForce.x = LerpClamped(m_vUpForce.x, 0, deltaTime * 15);
    } else {
        m_vUpForce.y = LerpClamped(m_vUpForce.y, 0, deltaTime * 2);
        m_vUpForce.x = LerpClamped(m_vUpForce.x, 0, deltaTime * 2);
    }
    m_vUpForce.y = std::max(m_vUpForce.y, 0.f);
    m_vTotalForce = m_vTotalForce + (m_vUpForce + m_vGavity) * s;
    const Vec3 position = MoveRootObj->localPosition();
    const float nextY = (position + m_vTotalForce * s).y;
    // A step that would end below the ground is replaced by a bounce at half speed without
    // sideways motion. From y -100 with speed -20 and s = 1, nextY is -120, below -110; the speed
    // becomes 10 and the object moves to -90.
    if (nextY < m_GroundPos) {
        m_GroundHit = true;
        m_vTotalForce = {0, m_vTotalForce.y * -0.5f, 0};
    } else if (m_GroundHit) {
        // The sideways push may not have faded yet, so x is cleared on every frame after the first
        // hit.
        m_vTotalForce = {0, m_vTotalForce.y, 0};
    }
    // nextY is still the value from before the bounce. Holding the object when it is slow or
    // within 1 unit of the ground lets it come to rest instead of trembling.
    if (std::fabs(m_vTotalForce.y) > 0.1f && std::fabs(nextY - m_GroundPos) > 1)
        MoveRootObj->setLocalPosition(position + m_vTotalForce * s);
}

void DropItem::StartFlight() {
    switch (m_DropItemType) {
        case DropItemType::Point:
            MovePoint();
            break;
        case DropItemType::Item:
            MoveItem();
            break;
        case DropItemType::Card:
            MoveCard();
            break;
        case DropItemType::Weapon:
            MoveWeapon();
            break;
        case DropItemType::BP:
            MoveBP();
            break;
    }
}

// Looked up at take-off; null without a manager, which FlyTo handles by paying on the spot.
static engine::GameObject* TargetFor(DropItemType type) {
    return Main::m_DropItemManager ? Main::m_DropItemManager->TargetOf(type) : nullptr;
}

void DropItem::MovePoint() {
    FlyTo(TargetFor(DropItemType::Point), &DropItem::MovePointEnd);
}
void DropItem::MoveItem() {
    FlyTo(TargetFor(DropItemType::Item), &DropItem::MoveItemEnd);
}
void DropItem::MoveCard() {
    FlyTo(TargetFor(DropItemType::Card), &DropItem::MoveCardEnd);
}
void DropItem::MoveWeapon() {
    FlyTo(TargetFor(DropItemType::Weapon), &DropItem::MoveWeaponEnd);
}
void DropItem::MoveBP() {
    FlyTo(TargetFor(DropItemType::BP), &DropItem::MoveBPEnd);
}

// Without a target or a visual the object arrives where it is, so what it carries is still paid.
void DropItem::FlyTo(engine::GameObject* target, void (DropItem::*arrival)()) {
    // Stops DropMotion from the next frame on, so the expired life time cannot start a second
    // flight.
    m_CoinMove = true;
    if (!target || !MoveRootObj) {
        engine::Log::warnOnce("DropItem.target", "drop object has no flight target: it pays where it is");
        (this->*arrival)();
        return;
    }
    MoveRootObj->setActive(true);
    const Vec3 from = MoveRootObj->worldPosition();
    engine::GameObject* visual = MoveRootObj;
    // InQuart starts slowly: halfway through the 0.5 s the eased value is 0.5^4 = 0.0625, so most
    // of the distance is covered near the end.
    engine::Engine::current()
        .tweens()
        .value(visual, 0, 1, kFlightSeconds)
        .ease(engine::Ease::InQuart)
        .onUpdate([visual, target, from](float t) {
            // The start was copied at take-off but the target is read on each update, so a target
            // that moves is still met at t = 1. It must outlive the flight.
            visual->setWorldPosition(engine::lerp(from, target->worldPosition(), t));
        })
        .onComplete([this, arrival] { (this->*arrival)(); });
}

void DropItem::MovePointEnd() {
    // Paid before Arrive, because Disable makes the object free for the next drop.
    Credit();
    Arrive();
}

void DropItem::MoveBPEnd() {
    Credit();
    Arrive();
}

void DropItem::Credit() {
    UserData* user = Main::m_UserData;
    if (!user) return;
    // SplitPoint can end on an empty coin: 800 gives 400, 400 and 0. That last coin flies like the
    // others but adds nothing.
    if (m_DropItemType == DropItemType::Point && m_iPoint != 0) user->AddPoint(m_iPoint);
    if (m_DropItemType == DropItemType::BP) user->AddBattlePoint(1);
}

void DropItem::PayAtOnce() {
    // Free objects keep their last m_iPoint, so without this check each call would pay old coins
    // again.
    if (!m_Enable) return;
    Credit();
    Disable();
}

void DropItem::MoveItemEnd() {
    Arrive();
}
void DropItem::MoveCardEnd() {
    Arrive();
}
void DropItem::MoveWeaponEnd() {
    Arrive();
}

void DropItem::Arrive() {
    if (Main::m_SFXManager) Main::m_SFXManager->PlaySound("Collect star 3");
    Disable();
}

DropItem& DropItem::MakeDefault(engine::GameObject& parent) {
    engine::GameObject& object = parent.createChild("DropItem");
    auto& item = object.addComponent<DropItem>();
    engine::GameObject& root = object.createChild("MoveRoot");
    item.MoveRootObj = &root;
    item.m_PointObj = &AddLook(root, "Point");
    WindowParts::AddSprite(
        *item.m_PointObj,
        {.name = "Coin", .sprite = "drop_coin", .size = {kCoinSize, kCoinSize}, .depth = kLookDepth});
    item.m_BPObj = &AddLook(root, "BP");
    WindowParts::AddSprite(
        *item.m_BPObj,
        {.name = "Mark", .sprite = "drop_bp", .size = {kIconSize, kIconSize}, .depth = kLookDepth});
    // Builds a framed slot look and hands its icon back through the reference. The icon lies one
    // depth above the frame, and the item count one above the icon.
    auto slot = [&root](const char* name, engine::Sprite*& icon) -> engine::GameObject& {
        engine::GameObject& look = AddLook(root, name);
        WindowParts::AddSprite(look, {.name = "Frame",
                                      .sprite = "drop_slot_frame",
                                      .size = {kIconSize + 12, kIconSize + 12},
                                      .depth = kLookDepth});
        icon = &WindowParts::AddSprite(
            look,
            {.name = "Icon", .sprite = "", .size = {kIconSize - 8, kIconSize - 8}, .depth = kLookDepth + 1});
        icon->gameObject().setActive(false);
        return look;
    };
    item.m_ItemSlot = &slot("ItemSlot", item.m_ItemIcon);
    item.m_ItemCountLabel = &WindowParts::AddLabel(*item.m_ItemSlot, {.name = "Count",
                                                                      .fontSize = 22,
                                                                      .position = {28, -30, 0},
                                                                      .depth = kLookDepth + 2,
                                                                      .size = {60, 0}});
    item.m_PetCardSlot = &slot("PetCardSlot", item.m_PetCardIcon);
    item.m_WeaponSlot = &slot("WeaponSlot", item.m_WeaponIcon);
    root.setActive(false);
    // Enable switches the object on later; the visual waits for DropMotion.
    object.setActive(false);
    return item;
}

void DropItem::OnDestroy() {
    // The tween's callbacks hold this object and its visual, so they must not outlive either.
    if (engine::Engine::hasCurrent() && MoveRootObj)
        engine::Engine::current().tweens().cancelAll(*MoveRootObj);
}
