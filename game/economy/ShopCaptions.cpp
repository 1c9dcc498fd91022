#include "game/economy/ShopCaptions.h"

#include <array>
#include <utility>

#include "game/core/CaptionSet.h"
#include "game/core/ErrorList.h"

namespace {

using Entry = std::pair<int, Caption>;

// Kept equal to the numbered texts of the same ids (tools/gentexts/labels.py).
constexpr std::array<Entry, ShopCaptions::kCount> kCaptions = {{
    {20010,
     {"보석 상점", "Jewel Shop", "ジュエルショップ", "宝石商店", "寶石商店", "Tienda de joyas"}},  // title
    {20011, {"카드 뽑기", "Card Draw", "ガチャ", "抽卡", "抽卡", "Sorteo"}},  // lottery tab
    {20012, {"보석", "Jewels", "ジュエル", "宝石", "寶石", "Joyas"}},         // jewel tab
    {20013, {"구매", "Buy", "購入", "购买", "購買", "Comprar"}},              // row buy button (row template)
    {20014, {"패키지", "Packs", "パック", "礼包", "禮包", "Packs"}},          // package tab
    {20015,
     {"첫 구매 시 보너스 보석을 드립니다.", "Your first purchase of each pack comes with bonus jewels.",
      "各パックの初回購入時はボーナスジュエルつき！", "每档首次购买可获赠额外宝石。",
      "每檔首次購買可獲贈額外寶石。",
      "La primera compra de cada pack incluye joyas extra."}},  // first-purchase note
    {20016,
     {"이미 지급되었습니다.", "This purchase has already been credited.", "すでに付与されています。",
      "该购买已发放。", "該購買已發放。",
      "Esta compra ya se entregó."}},  // already-credited message (message box)
    {20017,
     {"스토어 결제를 사용할 수 없습니다.", "Store purchases are not available.",
      "ストア決済は利用できません。", "无法使用商店支付。", "無法使用商店付款。",
      "Las compras en la tienda no están disponibles."}},  // store unavailable note (row template; message
                                                           // box)
    {20020, {"상점", "Shop", "ショップ", "商店", "商店", "Tienda"}},          // shelf title
    {20021, {"카드 뽑기", "Card Draw", "ガチャ", "抽卡", "抽卡", "Sorteo"}},  // lottery tab
    {20022, {"보석", "Jewels", "ジュエル", "宝石", "寶石", "Joyas"}},         // jewel tab
    {20023, {"패키지", "Packs", "パック", "礼包", "禮包", "Packs"}},          // package tab
    {20024, {"보기", "View", "見る", "查看", "查看", "Ver"}},  // shelf row button (row template)
    {20025,
     {"펫 카드 뽑기", "Pet Card Draw", "ペットカードガチャ", "宠物卡抽取", "寵物卡抽取",
      "Sorteo de cartas"}},                                                   // draw screen title
    {20026, {"1회 뽑기", "Draw 1", "1回引く", "抽1次", "抽1次", "Sacar 1"}},  // draw button
    {20027,
     {"보석 200개", "200 jewels", "ジュエル200個", "200宝石", "200寶石", "200 joyas"}},  // price caption
    {20028,
     {"펫 카드 1장을 뽑습니다.\n높은 등급일수록 드물게 나옵니다.",
      "Draw one pet card.\nThe higher the grade, the rarer the card.",
      "ペットカードを1枚引きます。\n等級が高いほど出にくくなります。", "抽取1张宠物卡。\n品级越高越稀有。",
      "抽取1張寵物卡。\n品級越高越稀有。",
      "Saca una carta de mascota.\nCuanto mayor el grado, más rara."}},  // draw description
    {20030,
     {"카드 획득!", "New card!", "カード獲得！", "获得卡牌！", "獲得卡牌！", "¡Carta nueva!"}},  // title
    {20031,
     {"자동 뽑기", "Auto draw", "オート", "自动抽取", "自動抽取", "Automático"}},  // automatic draw switch
    {20032, {"한 번 더", "Draw again", "もう1回", "再抽一次", "再抽一次", "Otra vez"}},  // draw again button
    {20033, {"닫기", "Close", "閉じる", "关闭", "關閉", "Cerrar"}},                      // close button
    {20034, {"패시브", "Passives", "パッシブ", "被动技能", "被動技能", "Pasivas"}},      // passive header
    {20035, {"등급", "Rank", "ランク", "等级", "等級", "Rango"}},                        // rank caption
    {20036, {"공격력", "ATK", "攻撃力", "攻击力", "攻擊力", "Ataque"}},                  // attack caption
    {20037, {"카드", "Cards", "カード", "卡牌", "卡牌", "Cartas"}},                      // cards caption
    {20040,
     {"패키지 상점", "Pack Shop", "パックショップ", "礼包商店", "禮包商店", "Tienda de packs"}},  // title
    {20041, {"카드 뽑기", "Card Draw", "ガチャ", "抽卡", "抽卡", "Sorteo"}},  // lottery tab
    {20042, {"보석", "Jewels", "ジュエル", "宝石", "寶石", "Joyas"}},         // jewel tab
    {20043, {"패키지", "Packs", "パック", "礼包", "禮包", "Packs"}},          // package tab
    {20044,
     {"1회 한정", "Once only", "1回限り", "限购1次", "限購1次",
      "Solo una vez"}},  // row limit note (row template)
    {20045,
     {"패키지 구성", "Pack Contents", "パック内容", "礼包内容", "禮包內容",
      "Contenido del pack"}},                                             // confirmation title
    {20046, {"포인트", "Points", "ポイント", "积分", "積分", "Puntos"}},  // confirmation points caption
    {20047, {"보석", "Jewels", "ジュエル", "宝石", "寶石", "Joyas"}},     // confirmation jewels caption
    {20048,
     {"구매하기", "Buy now", "購入する", "立即购买", "立即購買", "Comprar"}},  // confirmation buy button
    {20049,
     {"구매 완료!", "Purchase complete!", "購入完了！", "购买成功！", "購買成功！",
      "¡Compra completada!"}},  // result title
    {20050,
     {"카드 뽑기", "Draw a card", "カードを引く", "抽卡", "抽卡", "Sacar carta"}},  // result draw button
    {20051, {"확인", "OK", "OK", "确定", "確定", "Aceptar"}},                       // result close button
    {20052, {"포인트", "Points", "ポイント", "积分", "積分", "Puntos"}},            // result points caption
    {20053, {"보석", "Jewels", "ジュエル", "宝石", "寶石", "Joyas"}},               // result jewels caption
    {20054,
     {"펫 카드 1장", "1 pet card", "ペットカード1枚", "宠物卡1张", "寵物卡1張",
      "1 carta de mascota"}},  // confirmation pet card caption
    {20055,
     {"펫 카드 1장", "1 pet card", "ペットカード1枚", "宠物卡1张", "寵物卡1張",
      "1 carta de mascota"}},  // result pet card caption
    {20056,
     {"구매 완료", "Purchased", "購入済み", "已购买", "已購買",
      "Comprado"}},  // row purchased mark (row template)
    {20060, {"휴식 보상", "Idle Reward", "放置報酬", "离线奖励", "離線獎勵", "Premio de descanso"}},  // title
    {20061,
     {"게임을 쉬는 동안 쌓인 포인트입니다.", "Points earned while you were away.",
      "休んでいる間にたまったポイントです。", "离开期间积累的积分。", "離開期間累積的積分。",
      "Puntos ganados mientras no jugabas."}},                            // description
    {20062, {"받기", "Collect", "受け取る", "领取", "領取", "Recoger"}},  // collect button
    {20063, {"닫기", "Close", "閉じる", "关闭", "關閉", "Cerrar"}},       // close button
    {20064, {"포인트", "Points", "ポイント", "积分", "積分", "Puntos"}},  // waiting points caption
}};

const CaptionSet kSet{kCaptions};

}  // namespace

const Caption* ShopCaptions::Find(int id) {
    return kSet.Find(id);
}

std::string ShopCaptions::Text(int id) {
    return kSet.Text(id);
}

engine::Label& ShopCaptions::Attach(engine::Label& label, int id) {
    return kSet.Attach(label, id);
}

void ShopCaptions::Refresh(engine::Label* label) {
    kSet.Refresh(label);
}

const std::string& ShopCaptions::InLanguage(const LanguageSet& texts) {
    return texts[static_cast<size_t>(ErrorList::CurrentLanguageIndex())];
}
