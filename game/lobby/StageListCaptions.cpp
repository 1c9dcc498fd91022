/*
 * Serves the list windows' fixed texts from one table that pairs each id declared in the class
 * with a caption in six languages. The table is wrapped once in a CaptionSet, and both public
 * methods only forward to it, so looking up a text and numbering a label share the same data. An
 * id added to the class needs a row here too, or it has no caption to fall back on.
 */
#include "game/lobby/StageListCaptions.h"

#include <utility>

#include "game/core/CaptionSet.h"

namespace {

// Shared by two rows of the table: the boss list and the story list number their tabs differently
// but must show the same words.
constexpr Caption kAreaBosses = {"지역 보스", "Area Bosses", "エリアボス",
                                 "区域首领",  "區域首領",    "Jefes de zona"};
constexpr Caption kBossKings = {"보스 킹", "Boss Kings", "ボスキング", "首领之王", "首領之王", "Reyes jefe"};

// Each caption lists its texts in a fixed language order: Korean, English, Japanese, Simplified
// Chinese, Traditional Chinese, Spanish. A text put in the wrong place would show up under another
// language.
const std::pair<int, Caption> kCaptions[] = {
    {StageListCaptions::kNormalTitle,
     {"스테이지 선택", "Select Stage", "ステージ選択", "选择关卡", "選擇關卡", "Elige una fase"}},
    {StageListCaptions::kNormalTab, {"일반", "Normal", "ノーマル", "普通", "普通", "Normal"}},
    {StageListCaptions::kHardTab, {"어려움", "Hard", "ハード", "困难", "困難", "Difícil"}},
    {StageListCaptions::kHellTab, {"지옥", "Hell", "ヘル", "地狱", "地獄", "Infierno"}},
    {StageListCaptions::kCurrentMarker, {"진행 중", "Current", "挑戦中", "进行中", "進行中", "Actual"}},
    {StageListCaptions::kClearedMarker, {"클리어", "Cleared", "クリア", "已通关", "已通關", "Superada"}},
    {StageListCaptions::kDropPets,
     {"등장 펫", "Pets here", "出現ペット", "出现宠物", "出現寵物", "Mascotas"}},
    {StageListCaptions::kLockPanelText,
     {"앞 스테이지의 보스를 물리치면 다음 스테이지가 열립니다.",
      "Defeat a stage's boss to open the next stage.", "ステージのボスを倒すと次のステージが解放されます。",
      "击败关卡首领即可解锁下一关卡。", "擊敗關卡首領即可解鎖下一關卡。",
      "Derrota al jefe de una fase para abrir la siguiente."}},
    {StageListCaptions::kBossTitle,
     {"보스 스테이지", "Boss Stages", "ボスステージ", "首领关卡", "首領關卡", "Fases de jefe"}},
    {StageListCaptions::kAreaBossTab, kAreaBosses},
    {StageListCaptions::kBossKingTab, kBossKings},
    {StageListCaptions::kBossDrops, {"획득 가능", "Drops", "ドロップ", "掉落", "掉落", "Botín"}},
    {StageListCaptions::kBossInfoTitle,
     {"보스 정보", "Boss Info", "ボス情報", "首领情报", "首領情報", "Info del jefe"}},
    {StageListCaptions::kBossEnter, {"도전", "Challenge", "挑戦", "挑战", "挑戰", "Desafiar"}},
    {StageListCaptions::kBossCost, {"필요 BP", "BP cost", "必要BP", "消耗BP", "消耗BP", "BP necesarios"}},
    {StageListCaptions::kBossRewards, {"보상", "Rewards", "報酬", "奖励", "獎勵", "Recompensas"}},
    {StageListCaptions::kBossTimeLimit,
     {"제한 시간 20초", "Time limit: 20 s", "制限時間20秒", "限时20秒", "限時20秒", "Tiempo límite: 20 s"}},
    {StageListCaptions::kStoryTitle, {"스토리", "Story", "ストーリー", "剧情", "劇情", "Historia"}},
    {StageListCaptions::kStoryAreaBossTab, kAreaBosses},
    {StageListCaptions::kStoryBossKingTab, kBossKings},
    {StageListCaptions::kStoryReplay,
     {"다시 보기", "Replay", "もう一度見る", "重温", "重溫", "Volver a ver"}},
};

// Must stay below kCaptions: objects of one source file are initialised from top to bottom, and
// this one is built from that table.
const CaptionSet kSet{kCaptions};

}  // namespace

std::string StageListCaptions::Text(int id) {
    return kSet.Text(id);
}

engine::Label& StageListCaptions::Attach(engine::Label& label, int id) {
    return kSet.Attach(label, id);
}
