/*
 * Shows one deck position and sends a tap to the window that fits its state. SetData switches
 * between the content and the empty mark, and the weapon pointer it keeps is what ClickBtn later
 * tests. The slot never reads the deck itself: the deck screen hands it a weapon and a number, and
 * must call SetData again whenever the deck changes.
 */
#include "game/growth/WeaponSettingSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/WeaponStat.h"
#include "game/core/Main.h"
#include "game/core/WindowParts.h"
#include "game/growth/GrowthStyle.h"
#include "game/growth/WeaponCaptions.h"
#include "game/growth/WeaponEnchantWindow.h"
#include "game/growth/WeaponSettingInvenWindow.h"
#include "game/growth/WeaponSlot.h"
#include "game/profile/WeaponData.h"
#include "game/ui/ButtonScale.h"

// The slot number is stored even for a null weapon, because the fill list needs it as its target.
// An empty slot returns early and keeps its old icon and attack text, which stay hidden with the
// content.
void WeaponSettingSlot::SetData(std::shared_ptr<WeaponData> _pWeaponData, int _SettingSlotIndex) {
    m_SettingSlotIndex = _SettingSlotIndex;
    m_pWeaponData = std::move(_pWeaponData);
    if (m_Content) m_Content->setActive(m_pWeaponData != nullptr);
    if (m_EmptyMark) m_EmptyMark->setActive(m_pWeaponData == nullptr);
    if (!m_pWeaponData) return;
    if (m_WeaponSlot) m_WeaponSlot->SetData(m_pWeaponData->m_WPTIndex);
    // Without the stats manager the attack reads 0.
    const int attack = Main::m_WeaponStat ? Main::m_WeaponStat->GetATK(*m_pWeaponData, 0) : 0;
    if (m_ATKLabel) m_ATKLabel->setText(std::to_string(attack));
}

// The shared pointer is passed on for a filled slot, while an empty one passes just its number. If
// the window concerned is not registered, the tap does nothing.
void WeaponSettingSlot::ClickBtn() {
    if (m_pWeaponData) {
        if (Main::m_WeaponEnchantWindow)
            Main::m_WeaponEnchantWindow->OpenWindow(m_pWeaponData, m_SettingSlotIndex);
    } else if (Main::m_WeaponSettingInvenWindow) {
        Main::m_WeaponSettingInvenWindow->OpenWindow(m_SettingSlotIndex);
    }
}

// Every measure follows from the icon's side. For size 120 the socket and the hit area are 134
// wide, the caption sits at y 84 and the attack text at y -80.
WeaponSettingSlot& WeaponSettingSlot::Build(engine::GameObject& parent, const Options& options) {
    engine::GameObject& root = parent.createChild(options.name);
    root.setLocalPosition({options.x, options.y, 0});
    auto& slot = root.addComponent<WeaponSettingSlot>();
    const float s = options.size;
    // Caption id 0 means no caption; the sub slots use this, as they share one caption made by the
    // deck screen.
    if (options.captionId != 0) {
        engine::Label& caption = WindowParts::AddLabel(root, {.name = "Caption",
                                                              .fontSize = 24,
                                                              .position = {0, s / 2 + 24, 0},
                                                              .depth = 4,
                                                              .size = {240, 0}});
        caption.setBold(true);
        caption.setColor(GrowthStyle::kSoft);
        WeaponCaptions::Attach(caption, options.captionId);
    }
    WindowParts::AddSprite(
        root, {.name = "Socket", .sprite = "drop_slot_empty", .size = {s + 14, s + 14}, .depth = 2});
    engine::Label& plus = WindowParts::AddLabel(
        root, {.name = "Plus", .text = "+", .fontSize = s * 0.5f, .depth = 3, .size = {s, 0}});
    plus.setBold(true);
    plus.setColor(engine::Color{1, 1, 1, 0.6f});
    slot.m_EmptyMark = &plus.gameObject();
    // Icon and attack hang under one child so that SetData can hide both with a single switch,
    // leaving the socket visible.
    engine::GameObject& content = root.createChild("Content");
    slot.m_Content = &content;
    slot.m_WeaponSlot = &WeaponSlot::Build(content, {.size = s, .depth = 3});
    slot.m_ATKLabel = &WindowParts::AddLabel(
        content,
        {.name = "ATK", .fontSize = 24, .position = {0, -s / 2 - 20, 0}, .depth = 6, .size = {s + 24, 0}});
    slot.m_ATKLabel->setBold(true);
    slot.m_ATKLabel->setColor(GrowthStyle::kCream);
    slot.m_ATKLabel->setShadow(true, GrowthStyle::kTextShadow);
    // The button sits on the root, not on the content, so it still takes taps when the content is
    // hidden.
    auto& button = root.addComponent<engine::Button>();
    button.hitSize = {s + 14, s + 14};
    button.addOnClick([&slot] { slot.ClickBtn(); });
    root.addComponent<ButtonScale>();
    // Starts the slot as empty with number 0; the real number arrives with the deck screen's first
    // UpdateWindow.
    slot.SetData(nullptr, 0);
    return slot;
}
