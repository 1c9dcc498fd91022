/*
 * Keeps the lobby's built-in captions in one table and passes lookups, text and label set-up on to
 * a single CaptionSet made from it.
 */
#include "game/lobby/LobbyCaptions.h"

#include <array>
#include <utility>

#include "game/core/CaptionSet.h"

namespace {

using Entry = std::pair<int, Caption>;

// Each row is an id and its caption in Korean, English, Japanese, Simplified Chinese, Traditional
// Chinese and Spanish, in that order; 20135 in English is "Battle!". The size must follow the
// rows: a surplus row does not compile, but a missing one does and leaves an entry with id 0. Ids
// match the constants in the class, 20130 to 20148, which makes 19.
constexpr std::array<Entry, 19> kCaptions = {{
    {20130, {"스토리", "Story", "ストーリー", "剧情", "劇情", "Historia"}},
    {20131, {"스테이지", "Stages", "ステージ", "关卡", "關卡", "Fases"}},
    {20132, {"보스 스테이지", "Boss Stages", "ボスステージ", "首领关卡", "首領關卡", "Fases de jefe"}},
    {20133, {"타임 어택", "Time Attack", "タイムアタック", "限时挑战", "限時挑戰", "Contrarreloj"}},
    {20134, {"무한 던전", "Infinity Dungeon", "無限ダンジョン", "无尽地牢", "無盡地牢", "Mazmorra Infinita"}},
    {20135, {"전투 시작", "Battle!", "出撃", "出战", "出戰", "¡A luchar!"}},
    {20136, {"퀘스트", "Quests", "クエスト", "任务", "任務", "Misiones"}},
    {20137, {"우편함", "Mailbox", "メールボックス", "邮箱", "信箱", "Buzón"}},
    {20138, {"펫 교환", "Pet Exchange", "ペット交換", "宠物兑换", "寵物兌換", "Canje de mascotas"}},
    {20139, {"무기 교환", "Weapon Exchange", "武器交換", "武器兑换", "武器兌換", "Canje de armas"}},
    {20140, {"휴식 보상", "Idle Reward", "放置報酬", "离线奖励", "離線獎勵", "Premio de descanso"}},
    {20141, {"이벤트", "Event", "イベント", "活动", "活動", "Evento"}},
    {20142, {"무료 보석", "Free jewels", "無料ジュエル", "免费宝石", "免費寶石", "Joyas gratis"}},
    {20143, {"꾸미기", "Customize", "きせかえ", "装扮", "裝扮", "Personalizar"}},
    {20144, {"BP", "BP", "BP", "BP", "BP", "BP"}},
    {20145, {"로비 꾸미기", "Lobby Style", "ロビーきせかえ", "大厅装扮", "大廳裝扮", "Personalizar inicio"}},
    {20146, {"캐릭터", "Characters", "キャラクター", "角色", "角色", "Personajes"}},
    {20147, {"배경", "Backgrounds", "背景", "背景", "背景", "Fondos"}},
    {20148, {"잠김", "Locked", "ロック中", "未解锁", "未解鎖", "Bloqueado"}},
}};

// Declared after the table it is built from, since objects in one source file are initialized in
// order.
const CaptionSet kSet{kCaptions};

}  // namespace

const Caption* LobbyCaptions::Find(int id) {
    return kSet.Find(id);
}

std::string LobbyCaptions::Text(int id) {
    return kSet.Text(id);
}

engine::Label& LobbyCaptions::Attach(engine::Label& label, int id) {
    return kSet.Attach(label, id);
}
