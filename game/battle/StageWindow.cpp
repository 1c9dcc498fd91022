/*
 * Draws the battle screen around the fight: scrolling background, time displays, total damage,
 * boss warning and two buttons. The fight's figures are read from StageManager, and the buttons
 * act by switching its state. The background methods choose a sprite by stage type;
 * BackGroundScroll then grows a stored width, which FitBackground turns into position, scale and
 * size. Update repeats that fit every frame and refreshes the time displays that are switched on.
 */
#include "game/battle/StageWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/battle/MyStageSkillManager.h"
#include "game/battle/StageManager.h"
#include "game/core/CommonFuctions.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/tables/BossStageTable.h"
#include "game/tables/GameTableManager.h"
#include "game/tables/StageTable.h"
#include "game/ui/MyPanelManager.h"

namespace {
constexpr int kRankingBackgroundBase = 7;
constexpr int kRankingBackgroundCount = 7;
}  // namespace

void StageWindow::OpenWindow() {
    // The boss button starts hidden on every opening; StageManager::AddIndexNormalMonster shows it
    // again when a kill leaves the player on the last sub-stage.
    if (m_NormalBossBtnObj) m_NormalBossBtnObj->setActive(false);
    if (Main::m_MyStageSkillManager) Main::m_MyStageSkillManager->UpdateWindow();
    if (m_MainPanel) m_MainPanel->setActive(true);
    m_isVisible = true;
}

void StageWindow::CloseWindow() {
    if (!m_isVisible) return;
    if (m_MainPanel) m_MainPanel->setActive(false);
    m_isVisible = false;
}

void StageWindow::ShowTimeBar(bool _isShow) {
    // The flag is kept apart from the object's active state because Update reads it to decide
    // whether the bar's value needs refreshing.
    m_isTimeBarShow = _isShow;
    if (m_LeftTimeBar) m_LeftTimeBar->gameObject().setActive(_isShow);
}

void StageWindow::ShowPlayTimeBar(bool _isShow) {
    m_isPlayTimeBarShow = _isShow;
    if (m_PlayTimeLabel) m_PlayTimeLabel->gameObject().setActive(_isShow);
}

std::string StageWindow::FormatThousands(long long value) {
    return CommonFuctions::FormatThousands(value);
}

std::string StageWindow::FormatPlayTime(float seconds) {
    return CommonFuctions::FormatClearTime(seconds);
}

void StageWindow::UpdateTotalDamageLabel() {
    if (!m_TotalDamageLabel) return;
    const long long total = Main::m_StageManager ? int64_t{Main::m_StageManager->m_TotalAttackPoint} : 0;
    // A total of zero hides the label instead of printing 0, and a missing stage manager counts as
    // zero.
    m_TotalDamageLabel->gameObject().setActive(total != 0);
    if (total != 0) m_TotalDamageLabel->setText(FormatThousands(total));
}

void StageWindow::UpdatePlayTimeLabel() {
    if (m_PlayTimeLabel && Main::m_StageManager)
        m_PlayTimeLabel->setText(FormatPlayTime(Main::m_StageManager->m_PlayTime));
}

void StageWindow::SetBackground(int bgIndex) {
    if (m_BackGroundSprite) m_BackGroundSprite->setSpriteName("bg" + std::to_string(bgIndex));
}

void StageWindow::ChangeNormalStageBG() {
    GameTableManager* tables = Main::m_GameTableManager;
    const UserData* user = Main::m_UserData;
    const StageTable* row = tables && user ? tables->Find_SST_Table(user->m_CurStageIndex) : nullptr;
    if (!row) {
        engine::Log::warnOnce("StageWindow.bg.normal", "background unchanged: no row for the current stage");
        return;
    }
    if (m_BackGroundSprite) m_BackGroundSprite->setSpriteName("bg" + row->m_bgFileName);
}

void StageWindow::ChangeSpecialBossStageBG() {
    GameTableManager* tables = Main::m_GameTableManager;
    const UserData* user = Main::m_UserData;
    const BossStageTable* row = tables && user ? tables->Find_BST_Table(user->m_CurBossStageIndex) : nullptr;
    if (!row) {
        engine::Log::warnOnce("StageWindow.bg.boss",
                              "background unchanged: no row for the current boss stage");
        return;
    }
    if (m_BackGroundSprite) m_BackGroundSprite->setSpriteName("bg" + row->m_bgFileName);
}

void StageWindow::ChangeRankingBossStageBG() {
    const int week = Main::m_UserData ? Main::m_UserData->m_iWeek : 0;
    // Weeks cycle through seven pictures, bg7 to bg13: week 9 leaves remainder 2 and shows bg9,
    // week 14 starts again at bg7.
    SetBackground(week % kRankingBackgroundCount + kRankingBackgroundBase);
}

void StageWindow::ChangeRankingBoss2StageBG() {
    ChangeRankingBossStageBG();
}

void StageWindow::BackGroundScroll() {
    if (!m_BackGroundSprite) return;
    // Scrolling is done by widening the tiled sprite; scaling by the frame time keeps the speed
    // independent of the frame rate.
    m_fBackgroundWidth += engine::Engine::current().time().deltaTime * kScrollSpeed;
    // Dropping whole tiles from the width leaves the picture unchanged and keeps the tile count (and
    // the float's precision) bounded on long runs.
    const engine::SpriteInfo& info =
        engine::Engine::current().resources().sprite(m_BackGroundSprite->spriteName());
    const float tile = info.found ? info.size.x : 0.f;
    // After a cut the width is one to two tiles above kScrollSpeed. With a speed of 100 and a tile
    // of 1000, a width of 2150 gives floor(2.05 - 1) = 1 tile dropped and leaves 1150. The tile >
    // 0 test avoids dividing by zero when the sprite isn't found.
    if (tile > 0 && m_fBackgroundWidth > kScrollSpeed + 2 * tile)
        m_fBackgroundWidth -= std::floor((m_fBackgroundWidth - kScrollSpeed) / tile - 1) * tile;
    FitBackground();
}

// The field's scenery reaches every edge of the window: its right end follows the window's right
// edge, it is scaled up to a taller window's height and widened by what a wide window shows beyond
// the canvas (the width grows as it scrolls, so the extra is added on top).
void StageWindow::FitBackground() {
    if (!m_BackGroundSprite || !engine::Engine::hasCurrent()) return;
    const engine::Rect visible = engine::Engine::current().screen().visibleRect();
    const float scale = std::max(1.f, visible.h / kBackgroundHeight);
    engine::GameObject& art = m_BackGroundSprite->gameObject();
    art.setLocalPosition({visible.x + visible.w, 0, 0});
    art.setLocalScale({scale, scale, 1});
    // The size is set before scaling, so the visible width is divided by the scale first: 1500
    // visible at scale 1.25 needs 1200, which is 200 extra on a canvas 1000 wide. The extra stays
    // out of m_fBackgroundWidth, or it would pile up each frame.
    const float extra = std::max(0.f, visible.w / scale - engine::Screen::kCanvasWidth);
    m_BackGroundSprite->setSize({m_fBackgroundWidth + extra, kBackgroundHeight});
    if (m_TopShade) m_TopShade->setSize({visible.w, m_TopShade->size().y});
}

void StageWindow::ShowWarningEffect() {
    if (m_BossWarningObj) m_BossWarningObj->setActive(true);
    for (MyPanelManager* panel : m_BossWarningPanels)
        if (panel) panel->BringIn();
    // The delayed call captures this, so it is tied to this game object and OnDestroy can cancel
    // it. It is set to run while inactive, so hiding the window doesn't leave the warning open.
    engine::Engine::current()
        .tweens()
        .delayedCall(
            kWarningSeconds, [this] { CloseBossWarning(); }, &gameObject())
        .runWhileInactive();
}

void StageWindow::CloseBossWarning() {
    for (MyPanelManager* panel : m_BossWarningPanels)
        if (panel) panel->Dismiss();
    if (m_BossWarningObj) m_BossWarningObj->setActive(false);
}

void StageWindow::ClickBossSpawnBtn() {
    StageManager* stage = Main::m_StageManager;
    if (!stage) return;
    // The type is set before the state so that the boss spawn already finds Normal_Boss. It is
    // written directly, not through EnterStage, so m_StageEntered is not raised.
    stage->m_StageType = StageType::Normal_Boss;
    if (m_NormalBossBtnObj) m_NormalBossBtnObj->setActive(false);
    stage->SetState(STAGESTATE::SPAWN_NBOSS);
}

void StageWindow::ClickLobbyBtn() {
    if (Main::m_StageManager) Main::m_StageManager->SetState(STAGESTATE::LOADINGLOBBY);
}

void StageWindow::Update() {
    // Done before the stage manager test, so the background follows a resized window even without
    // one.
    FitBackground();
    const StageManager* stage = Main::m_StageManager;
    if (!stage) return;
    // Runs from 1 at the start down to 0 at kTimeLimit; at half the limit it shows 0.5.
    if (m_isTimeBarShow && m_LeftTimeBar) m_LeftTimeBar->setValue(1.f - stage->m_PlayTime / kTimeLimit);
    if (m_isPlayTimeBarShow) UpdatePlayTimeLabel();
}

void StageWindow::OnDestroy() {
    // Drops a pending warning close before its captured pointer goes stale; the engine test covers
    // a teardown in which the engine has already gone.
    if (engine::Engine::hasCurrent()) engine::Engine::current().tweens().cancelAll(gameObject());
}
