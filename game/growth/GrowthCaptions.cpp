/*
 * Holds a table of captions in six languages, keyed by text id, and wraps it in one CaptionSet.
 * The four static methods keep no state of their own and pass straight to that set, so the rules
 * for choosing a language, attaching an id and refreshing a label live in CaptionSet. A new text
 * takes a row here and a named constant in the header for callers to use.
 */
#include "game/growth/GrowthCaptions.h"

#include <array>
#include <utility>

#include "game/core/CaptionSet.h"

namespace {

using Entry = std::pair<int, Caption>;

// The strings of a row go in a fixed order: Korean, English, Japanese, Simplified Chinese,
// Traditional Chinese, Spanish. The size 29 counts 10 rows for 20230 to 20239 and 19 for 20300 to
// 20318. One more row without raising it does not compile, while a size too large leaves entries
// with id 0. Ids with the same wording, such as 20236 and 20237, still need a row each, because
// the lookup is by id.
constexpr std::array<Entry, 29> kCaptions = {{
    {20230, {"캐릭터 정보", "Hero", "キャラクター", "角色信息", "角色資訊", "Héroe"}},
    {20231, {"HP", "HP", "HP", "生命值", "生命值", "Vida"}},
    {20232, {"공격력", "ATK", "攻撃力", "攻击力", "攻擊力", "Ataque"}},
    {20233, {"경험치", "EXP", "経験値", "经验值", "經驗值", "Experiencia"}},
    {20234, {"레벨 업", "Level up", "レベルアップ", "升级", "升級", "Subir nivel"}},
    {20235,
     {"누르고 있으면 포인트로 경험치를 삽니다.", "Hold to buy EXP with points.",
      "長押しでポイントを経験値に変えます。", "按住即可用积分购买经验。", "按住即可用積分購買經驗。",
      "Mantén pulsado para comprar EXP con puntos."}},
    {20236, {"스킬", "Skills", "スキル", "技能", "技能", "Habilidades"}},
    {20237, {"스킬", "Skills", "スキル", "技能", "技能", "Habilidades"}},
    {20238, {"룬", "Runes", "ルーン", "符文", "符文", "Runas"}},
    {20239, {"소모 MP", "MP cost", "消費MP", "消耗法力", "消耗法力", "Coste de PM"}},
    {20300, {"펫", "Pets", "ペット", "宠物", "寵物", "Mascotas"}},
    {20301,
     {"수집 선물", "Collection gift", "コレクション報酬", "收集奖励", "收集獎勵", "Regalo de colección"}},
    {20302,
     {"펫을 2마리 더 모을 때마다 보석 100개", "100 jewels for every 2 more pets",
      "ペットが2体増えるごとにジュエル100個", "每多收集2只宠物可得100宝石", "每多收集2隻寵物可得100寶石",
      "100 joyas por cada 2 mascotas más"}},
    {20303, {"등급", "Rank", "ランク", "等级", "等級", "Rango"}},
    {20304, {"공격력", "ATK", "攻撃力", "攻击力", "攻擊力", "Ataque"}},
    {20305, {"카드", "Cards", "カード", "卡牌", "卡牌", "Cartas"}},
    {20306, {"소환", "Summon", "召喚", "召唤", "召喚", "Invocar"}},
    {20307, {"등급 업", "Rank up", "ランクアップ", "进阶", "進階", "Subir rango"}},
    {20308, {"사용", "Use", "使用", "使用", "使用", "Usar"}},
    {20309, {"사용 해제", "Stop using", "使用解除", "取消使用", "取消使用", "Dejar de usar"}},
    {20310,
     {"패시브 해제!", "Passive unlocked!", "パッシブ解放！", "被动技能解锁！", "被動技能解鎖！",
      "¡Pasiva desbloqueada!"}},
    {20311, {"확인", "OK", "OK", "确定", "確定", "Aceptar"}},
    {20312,
     {"펫 카드 교환소", "Pet Card Exchange", "ペットカード交換所", "宠物卡兑换所", "寵物卡兌換所",
      "Canje de cartas"}},
    {20313, {"펫", "Pets", "ペット", "宠物", "寵物", "Mascotas"}},
    {20314, {"무기", "Weapons", "武器", "武器", "武器", "Armas"}},
    {20315, {"교환", "Exchange", "交換", "兑换", "兌換", "Canjear"}},
    {20316,
     {"펫 교환권으로 가진 펫의 카드를 얻을 수 있습니다.",
      "Trade Pet Exchange Tickets for cards of pets you own.",
      "ペット交換券で持っているペットのカードと交換できます。", "可用宠物兑换券换取已拥有宠物的卡牌。",
      "可用寵物兌換券換取已擁有寵物的卡牌。", "Cambia vales de mascota por cartas de tus mascotas."}},
    {20317,
     {"펫 총 공격력", "Total pet ATK", "ペット総攻撃力", "宠物总攻击力", "寵物總攻擊力", "Ataque total"}},
    {20318, {"사용 중", "In use", "使用中", "使用中", "使用中", "En uso"}},
}};

// Must stay below kCaptions, which it is built from.
const CaptionSet kSet{kCaptions};

}  // namespace

const Caption* GrowthCaptions::Find(int id) {
    return kSet.Find(id);
}

std::string GrowthCaptions::Text(int id) {
    return kSet.Text(id);
}

engine::Label& GrowthCaptions::Attach(engine::Label& label, int id) {
    return kSet.Attach(label, id);
}

// The pointer is passed on as it is, so CaptionSet decides what a null label does.
void GrowthCaptions::Refresh(engine::Label* label) {
    kSet.Refresh(label);
}
