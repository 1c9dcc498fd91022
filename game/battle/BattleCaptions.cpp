/*
 * Holds the built-in wording of the result windows and passes every request to one shared caption
 * set. Text, Attach and Refresh keep no state here, so a label's number is the link between
 * attaching it and refreshing it later.
 */
#include "game/battle/BattleCaptions.h"

#include <utility>

#include "game/core/CaptionSet.h"

namespace {

// Each row gives Korean, English, Japanese, Simplified Chinese, Traditional Chinese and Spanish,
// matched by position, so a new row must keep that order. The 50 jewels are plain text, not a
// computed price.
const std::pair<int, Caption> kCaptions[] = {
    {BattleCaptions::kDefeated, {"패배", "Defeated", "敗北", "战败", "戰敗", "Derrota"}},
    {BattleCaptions::kContinue, {"이어하기", "Continue", "コンティニュー", "继续", "繼續", "Continuar"}},
    {BattleCaptions::kContinuePrice,
     {"보석 50개", "50 jewels", "ジュエル50個", "50宝石", "50寶石", "50 joyas"}},
    {BattleCaptions::kGiveUp, {"포기", "Give up", "あきらめる", "放弃", "放棄", "Rendirse"}},
    {BattleCaptions::kContinueQuestion,
     {"보석을 써서 바로 부활하시겠습니까?", "Spend jewels to revive on the spot?",
      "ジュエルを使ってその場で復活しますか？", "花费宝石原地复活吗？", "花費寶石原地復活嗎？",
      "¿Gastar joyas para revivir aquí mismo?"}},
    {BattleCaptions::kChallengeFailed,
     {"도전 실패", "Challenge failed", "挑戦失敗", "挑战失败", "挑戰失敗", "Desafío fallido"}},
    {BattleCaptions::kToLobby,
     {"로비로", "To the lobby", "ロビーへ", "返回大厅", "返回大廳", "Volver al inicio"}},
    {BattleCaptions::kStageClear,
     {"스테이지 클리어!", "Stage clear!", "ステージクリア！", "关卡通关！", "關卡通關！", "¡Fase superada!"}},
    {BattleCaptions::kBossDefeated,
     {"보스 처치!", "Boss defeated!", "ボス撃破！", "击败首领！", "擊敗首領！", "¡Jefe derrotado!"}},
    {BattleCaptions::kRewards, {"획득 보상", "Rewards", "獲得報酬", "获得奖励", "獲得獎勵", "Recompensas"}},
};

// Must stay below kCaptions: statics in one source file are initialised in order of definition.
const CaptionSet kSet{kCaptions};

}  // namespace

std::string BattleCaptions::Text(int id) {
    return kSet.Text(id);
}

engine::Label& BattleCaptions::Attach(engine::Label& label, int id) {
    return kSet.Attach(label, id);
}

void BattleCaptions::Refresh(engine::Label* label) {
    kSet.Refresh(label);
}
