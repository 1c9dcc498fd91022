#include "app/autoplay/AutoPlayer.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/GameOverWindow.h"
#include "game/battle/MyStageSkillManager.h"
#include "game/battle/MyStat.h"
#include "game/battle/SkillSlot.h"
#include "game/battle/SpecialBossGameOverWindow.h"
#include "game/battle/StageManager.h"
#include "game/battle/StageWindow.h"
#include "game/core/Main.h"
#include "game/profile/UserData.h"
#include "game/story/TalkWindowManager.h"

namespace {

// On the battle field, below the character and clear of every button of the battle screen.
constexpr engine::Vec2 kFieldTapPoint{0.f, -50.f};

bool isFightOrItsEnd(STAGESTATE state) {
    return state == STAGESTATE::PLAYING || state == STAGESTATE::SUCCESS;
}

bool isNormalSpawn(STAGESTATE state) {
    return state == STAGESTATE::SPAWN_NMONSTER || state == STAGESTATE::SPAWN_SUB1_NMONSTER;
}

}  // namespace

AutoPlayer::Tally AutoPlayer::GetTally() const {
    Tally tally = tally_;
    tally.specialBosses = lobby_.SpecialBossesEntered();
    tally.rankRuns = lobby_.Social().RankingRuns();
    tally.mails = lobby_.Social().MailsTaken();
    tally.quests = lobby_.Social().QuestSteps();
    tally.character = character_.GetTally();
    tally.levelUps = tally.character.levelUps;
    tally.pets = pets_.GetTally();
    tally.shop = lobby_.Shop().GetTally();
    return tally;
}

AutoPlayer& AutoPlayer::Build(engine::GameObject& parent, bool pets) {
    AutoPlayer& player = parent.createChild("AutoPlayer").addComponent<AutoPlayer>();
    player.petsOn_ = pets;
    player.character_ = AutoCharacter(pets);
    player.lobby_.SetGrowthSteps([&player](int64_t frame) { return player.Grow(frame, true); });
    return player;
}

// Observes every frame (also the frames of a held exchange, when no game time passes) but acts once
// per frame of game time, so the same game time always sees the same taps.
void AutoPlayer::Update() {
    StageManager* stage = Main::m_StageManager;
    if (!stage) return;
    const STAGESTATE state = stage->GetState();
    Observe(state);
    const int64_t frame = std::llround(engine::Engine::current().time().time * Main::kFrameRate);
    if (frame == lastFrame_) return;
    lastFrame_ = frame;
    Act(frame, state);
}

void AutoPlayer::Observe(STAGESTATE state) {
    const bool skillRunning = Main::m_MyStat && Main::m_MyStat->m_isAttacking;
    if (skillRunning && !skillRunning_) ++tally_.skills;
    skillRunning_ = skillRunning;
    if (state == lastState_) return;
    if (isNormalSpawn(state) && isFightOrItsEnd(lastState_)) ++tally_.kills;
    if (state == STAGESTATE::KILLBOSS) ++tally_.bossKills;
    lastState_ = state;
}

void AutoPlayer::Act(int64_t frame, STAGESTATE state) {
    if (lobby_.Act(frame)) return;
    if (AnswerGameOver(frame)) return;
    TalkWindowManager* talk = Main::m_TalkWindowManager;
    if (talk && talk->m_isVisible) {
        if (frame % kFramesPerDialogueTap == 0) TapField();  // the dialogue's tap area covers the field
        return;
    }
    if (state == STAGESTATE::PLAYING && Grow(frame, false)) return;
    LeaveForSpecialBoss(state);
    PressBossButton(state);
    if (frame % kFramesPerTap != 0) return;
    FireSkills(state);
    if (state == STAGESTATE::PLAYING) TapField();
}

// Reads an open game-over window for a moment, then continues while the jewels pay for it, or gives
// up. True while a window is open.
bool AutoPlayer::AnswerGameOver(int64_t frame) {
    GameOverWindow* normal = Main::m_GameOverWindow;
    SpecialBossGameOverWindow* special = Main::m_SpecialBossGameOverWindow;
    const bool normalOpen = normal && normal->m_isVisible;
    const bool specialOpen = special && special->m_isVisible;
    if (!normalOpen && !specialOpen) {
        gameOverSeenAt_ = -1;
        return false;
    }
    if (gameOverSeenAt_ < 0) {
        gameOverSeenAt_ = frame;
        if (normalOpen) levelAtLastDefeat_ = MyStat::GetPlayerLevel();
        if (specialOpen) lobby_.NoteSpecialDefeat(MyStat::GetPlayerLevel());
    }
    if (frame - gameOverSeenAt_ < kFramesBeforeAnswering) return true;
    gameOverSeenAt_ = -1;
    const UserData* user = Main::m_UserData;
    const bool canPay = user && int64_t{user->m_HaveJewel} >= GameOverWindow::kContinueJewels;
    if (normalOpen && canPay) {
        ++tally_.continues;
        normal->ClickContinue();
    } else if (normalOpen) {
        ++tally_.giveUps;
        normal->ClickEnd();
    } else {
        ++tally_.giveUps;
        special->ClickEnd();
    }
    return true;
}

// One growth action every kFramesPerGrowthAction frames, the character's first; between actions the
// screens animate, and the fight (or the lobby) waits while a screen is being worked on.
bool AutoPlayer::Grow(int64_t frame, bool inLobby) {
    if (frame - lastGrowthFrame_ < kFramesPerGrowthAction) return growing_;
    lastGrowthFrame_ = frame;
    growing_ = character_.Act() || (petsOn_ && pets_.Act(inLobby));
    return growing_;
}

// In an ordinary fight of a normal stage (not its boss), the lobby button when a special boss is due.
void AutoPlayer::LeaveForSpecialBoss(STAGESTATE state) {
    StageWindow* window = Main::m_StageWindow;
    StageManager* stage = Main::m_StageManager;
    if (!window || !window->m_isVisible || !stage || state != STAGESTATE::PLAYING) return;
    if (stage->m_StageType != StageType::Normal || !lobby_.WantsSpecialBoss()) return;
    window->ClickLobbyBtn();
}

void AutoPlayer::PressBossButton(STAGESTATE state) {
    StageWindow* window = Main::m_StageWindow;
    if (!window || !window->m_isVisible || state != STAGESTATE::PLAYING) return;
    if (MyStat::GetPlayerLevel() <= levelAtLastDefeat_) return;
    if (window->m_NormalBossBtnObj && window->m_NormalBossBtnObj->activeInHierarchy())
        window->ClickBossSpawnBtn();
}

// Each skill button refuses a skill that is locked, cooling down or short of MP.
void AutoPlayer::FireSkills(STAGESTATE state) {
    MyStageSkillManager* skills = Main::m_MyStageSkillManager;
    if (!skills || state != STAGESTATE::PLAYING) return;
    for (SkillSlot* slot : skills->m_SkillSlot)
        if (slot) slot->ClickBtn();
}

void AutoPlayer::TapField() {
    engine::Engine& engine = engine::Engine::current();
    engine.input().queueTap(engine.screen().canvasToScreen(kFieldTapPoint));
    ++tally_.taps;
}
