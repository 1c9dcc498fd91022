/*
 * Keeps a growing pool of damage numbers under one show root. AddDamageText takes a free number or
 * builds one, fills it, starts its rise and schedules its Disable, which makes it free again. The
 * pool has no upper limit: its size follows the most numbers shown at once. Build prepares a
 * manager but does not register it in Main, which is left to the caller.
 */
#include "game/battle/DamageTextManager.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/battle/DamageText.h"
#include "game/core/Main.h"

namespace {
// Enough for DamageText::kMaxValue, 999999; a higher limit there needs more places here.
constexpr int kDigitPlaces = 6;
constexpr int kNumberPanelDepth = 57;
// Digit layout inside a number, in its own units (the number is shown at scale 113).
constexpr float kDigitPitch = 0.4425f;
constexpr engine::Vec2 kDigitSize{0.46f, 0.62f};
}  // namespace

// The position in the list is the digit itself, since DamageText looks up names by digit value.
std::vector<std::string> DamageTextManager::DefaultNumberSprites() {
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i) names.push_back("dmg_num_" + std::to_string(i));
    return names;
}

DamageText& DamageTextManager::MakeDefaultNumber(engine::GameObject& showRoot) {
    engine::GameObject& object = showRoot.createChild("DamageText");
    auto& number = object.addComponent<DamageText>();
    // Its own panel, above the bars, so the whole number can fade.
    object.addComponent<engine::Panel>().setDepth(kNumberPanelDepth);
    engine::GameObject& body = object.createChild("Body");
    number.m_Body = &body;
    // Centres the row of six: the first place is at -0.4425 * 5 / 2 = -1.10625. At scale 113 one
    // pitch is about 50, twice DamageText::kDigitStep, so the shift by half a pitch per unused
    // place keeps shorter numbers centred too.
    const float left = -kDigitPitch * (kDigitPlaces - 1) / 2;
    for (int i = 0; i < kDigitPlaces; ++i) {
        engine::GameObject& digit = body.createChild("Num" + std::to_string(i));
        digit.setLocalPosition({left + kDigitPitch * static_cast<float>(i), 0, 0});
        auto& sprite = digit.addComponent<engine::Sprite>();
        sprite.setSize(kDigitSize);
        sprite.setDepth(2);
        // Added from left to right, the order in which DamageText writes its digits.
        number.m_NumPlaces.push_back(&sprite);
    }
    engine::GameObject& mark = body.createChild("Critical");
    mark.setLocalPosition({0, 0.04f, 0});
    auto& markSprite = mark.addComponent<engine::Sprite>();
    markSprite.setSpriteName("dmg_critical");
    markSprite.setSize({3.1f, 1.9f});
    // Below the digits' depth of 2, so the mark lies behind them.
    markSprite.setDepth(1);
    number.m_CriImgObj = &mark;
    return number;
}

// A returned number is not yet taken; m_Enable is set by initialize, so a second call before that
// could return the same one.
DamageText* DamageTextManager::GetEmptyDamageText() {
    for (DamageText* number : m_DamageTextList)
        if (number && !number->m_Enable) return number;
    if (!m_ShowRoot) {
        engine::Log::warnOnce("DamageTextManager.root",
                              "damage number not shown: the manager has no show root");
        return nullptr;
    }
    // A template, when set, replaces the default layout; either way the scale is applied below.
    DamageText& number = m_Template ? m_Template(*m_ShowRoot) : MakeDefaultNumber(*m_ShowRoot);
    number.gameObject().setLocalScale({kNumberScale, kNumberScale, 1});
    m_DamageTextList.push_back(&number);
    return &number;
}

const std::vector<std::string>& DamageTextManager::DigitSprites() const {
    // Both managers draw with the enemy side's digits.
    const DamageTextManager* source = Main::m_EnemyDamageTextManager ? Main::m_EnemyDamageTextManager : this;
    return source->m_NumberSprite;
}

// Does nothing when no number can be had.
void DamageTextManager::AddDamageText(int _Damage, bool _isCritical) {
    DamageText* number = GetEmptyDamageText();
    if (!number) return;
    number->initialize(_Damage, _isCritical, DigitSprites(), _isCritical ? m_CriticalColor : m_NumberColor);
    // Numbers shown close together start at slightly different places so they do not cover each
    // other completely.
    static constexpr engine::Vec2 kStagger[4] = {{0.f, 0.f}, {-0.15f, 0.5f}, {0.15f, -0.5f}, {-0.05f, 1.0f}};
    // The four offsets repeat, so the fifth number starts where the first did.
    number->Rise(kStagger[m_ShowCount % 4].x, kStagger[m_ShowCount % 4].y);
    ++m_ShowCount;
    // Scheduled after initialize, which cancels everything that targets the number and would take
    // this call with it. Having the number's object as target also lets DamageText::OnDestroy
    // cancel it before the captured pointer goes stale. It must run while inactive, or a number
    // hidden with its screen would stay marked as taken.
    engine::Engine::current()
        .tweens()
        .delayedCall(
            kShowSeconds, [number] { number->Disable(); }, &number->gameObject())
        .runWhileInactive();
}

// The manager sits on the show root itself, so its numbers become children of its own object.
DamageTextManager& DamageTextManager::Build(engine::GameObject& showRoot, engine::Color numberColor) {
    auto& manager = showRoot.addComponent<DamageTextManager>();
    manager.m_ShowRoot = &showRoot;
    manager.m_NumberSprite = DefaultNumberSprites();
    manager.m_NumberColor = numberColor;
    return manager;
}
