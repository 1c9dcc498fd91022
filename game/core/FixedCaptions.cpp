/*
 * Keeps a table of text numbers with a caption in six languages, and wraps it in one CaptionSet
 * that answers every call. Find, Text, Attach and Refresh all forward to that set, so they share
 * the same rows. A window normally calls Attach once while it is built and Refresh whenever it
 * must show the text again, for example on opening. The table is constant, so a change of language
 * alters which column is shown, not the rows.
 */
#include "game/core/FixedCaptions.h"

#include <utility>

#include "game/core/CaptionSet.h"

namespace {

// Kept equal to the numbered texts of the same ids (tools/gentexts/labels.py).
constexpr std::pair<int, Caption> kCaptions[] = {
    {20000, {"예", "Yes", "はい", "是", "是", "Sí"}},                  // Yes button
    {20001, {"아니오", "No", "いいえ", "否", "否", "No"}},             // No button
    {20002, {"확인", "OK", "OK", "确定", "確定", "Aceptar"}},          // OK button
    {20003, {"알림", "Notice", "お知らせ", "提示", "提示", "Aviso"}},  // title
    {20085,
     {"언어 선택", "Language", "言語選択", "选择语言", "選擇語言", "Idioma"}},  // language window title
    {20086, {"닫기", "Close", "閉じる", "关闭", "關閉", "Cerrar"}},  // language window close button
    {20110,
     {"화면을 터치하세요", "Touch to start", "タッチしてスタート", "点击屏幕开始", "點擊螢幕開始",
      "Toca para empezar"}},                                                         // touch prompt
    {20111, {"게임 시작", "START", "スタート", "开始游戏", "開始遊戲", "EMPEZAR"}},  // start button
    {20112, {"닉네임", "Nickname", "ニックネーム", "昵称", "暱稱", "Apodo"}},        // nickname caption
    {20113,
     {"기기 ID", "Device ID", "デバイスID", "设备ID", "裝置ID", "ID del dispositivo"}},  // device id caption
    {20114,
     {"어린 검사의 모험", "A Young Swordsman's Tale", "若き剣士の冒険", "少年剑士的冒险", "少年劍士的冒險",
      "La aventura del joven espadachín"}},                                  // tagline
    {20120, {"다음", "Next", "次へ", "下一页", "下一頁", "Siguiente"}},      // intro next button
    {20121, {"시작하기", "Begin", "はじめる", "开始", "開始", "Comenzar"}},  // intro last page button
    {20122,
     {"등불 군도를 비추던 큰 등불이 어느 밤 꺼져 버렸다.",
      "One night, the Great Lantern that lit the Lantern Isles went dark.",
      "ある夜、灯火の群島を照らしていた大灯火が消えてしまった。", "某天夜里，照耀灯火群岛的大灯火熄灭了。",
      "某天夜裡，照耀燈火群島的大燈火熄滅了。",
      "Una noche, el Gran Farol que iluminaba las Islas del Farol se apagó."}},  // intro page 0
    {20123,
     {"빛을 잃은 생물들은 난폭한 몬스터가 되어 섬을 뒤덮었다.",
      "Without its light, the creatures turned into wild monsters and overran the isles.",
      "光を失った生き物たちは凶暴なモンスターとなり、島々を覆い尽くした。",
      "失去光芒的生物化为狂暴的怪物，占据了各个岛屿。", "失去光芒的生物化為狂暴的怪物，佔據了各個島嶼。",
      "Sin su luz, las criaturas se volvieron monstruos salvajes e invadieron las islas."}},  // intro page 1
    {20124,
     {"젊은 검사 로완은 등불지기의 검을 들고 길을 나선다.",
      "Rowan, a young swordsman, takes up the lantern-keeper's sword and sets out.",
      "若き剣士ローワンは、灯火守りの剣を手に旅立つ。", "年轻的剑士罗文拿起守灯人之剑，踏上了旅途。",
      "年輕的劍士羅文拿起守燈人之劍，踏上了旅途。",
      "Rowan, un joven espadachín, empuña la espada del guardafaros y se pone en marcha."}},  // intro page 2
    {20125,
     {"쓰러뜨린 몬스터는 카드를 남긴다.\n카드를 모으면 펫이 되어 함께 싸워 준다.",
      "Defeated monsters leave cards behind.\nCollect them and they become pets that fight at your side.",
      "倒したモンスターはカードを落とす。\n集めたカードはペットになり、共に戦ってくれる。",
      "被打败的怪物会留下卡牌。\n收集卡牌，它们就会成为宠物与你并肩作战。",
      "被打敗的怪物會留下卡牌。\n收集卡牌，牠們就會成為寵物與你並肩作戰。",
      "Los monstruos vencidos dejan cartas.\nReúnelas y se convertirán en mascotas que luchan a tu "
      "lado."}},  // intro page 3
    {20126,
     {"무기를 모아 덱을 짜고 강화하라.\n새벽별 성소에서 큰 등불을 다시 밝히는 거다!",
      "Gather weapons, build your deck and enchant them.\nRelight the Great Lantern at the Dawnstar Sanctum!",
      "武器を集めてデッキを組み、強化しよう。\n暁星の聖域で大灯火をもう一度灯すのだ！",
      "收集武器，组建卡组并强化它们。\n前往晓星圣所，重新点亮大灯火！",
      "收集武器，組建牌組並強化它們。\n前往曉星聖所，重新點亮大燈火！",
      "Reúne armas, arma tu mazo y encántalas.\n¡Enciende de nuevo el Gran Farol en el Santuario del "
      "Lucero!"}},  // intro page 4
    {20127,
     {"불러오는 중...", "Loading...", "読み込み中...", "加载中...", "載入中...",
      "Cargando..."}},  // loading caption
    {185,
     {"게임을 종료하시겠습니까?", "Quit the game?", "ゲームを終了しますか？", "确定要退出游戏吗？",
      "確定要退出遊戲嗎？", "¿Quieres salir del juego?"}},  // the exit question of the message box
};

// The columns follow the language index: Korean, English, Japanese, Simplified Chinese,
// Traditional Chinese, Spanish. Number 20002 is therefore "OK" at index 1 and "Aceptar" at index
// 5. Rows are not in ascending order, as 185 comes after 20127.
const CaptionSet kSet{kCaptions};

}  // namespace

// Number 20003 has a row and is found; 20004 has none and gives null, so callers must test the
// result.
const Caption* FixedCaptions::Find(int id) {
    return kSet.Find(id);
}

// LanguageSelectWindow passes in the numbers of labels from the whole interface, so numbers
// without a row here are normal input.
std::string FixedCaptions::Text(int id) {
    return kSet.Text(id);
}

// An object holds one number, so a button that switches between two captions needs two label
// objects, as the intro's next button has.
engine::Label& FixedCaptions::Attach(engine::Label& label, int id) {
    return kSet.Attach(label, id);
}

// Windows call this on opening because the language may have changed, or the numbered texts may
// have arrived, since Attach set the label. Accepting null lets them pass label members that were
// not filled.
void FixedCaptions::Refresh(engine::Label* label) {
    kSet.Refresh(label);
}
