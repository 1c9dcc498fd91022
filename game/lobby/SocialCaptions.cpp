/*
 * Keeps the built-in captions of the social windows in one constant table, keyed by text id, and
 * answers lookups through a CaptionSet built over it. Find, Text and Attach pass the id straight
 * to that set, so the rule for choosing between a loaded text and the built-in caption lives there
 * and not here. A new caption needs both an id constant in the header and a row in the table.
 */
#include "game/lobby/SocialCaptions.h"

#include <array>
#include <utility>

#include "game/core/CaptionSet.h"

namespace {

using Entry = std::pair<int, Caption>;

// The texts of tools/gentexts/labels.py.
constexpr std::array<Entry, 48> kCaptions = {{
    {20090, {"받기", "Claim", "受け取る", "领取", "領取", "Reclamar"}},
    {20091, {"우편함", "Mailbox", "メールボックス", "邮箱", "信箱", "Buzón"}},
    {20092, {"모두 받기", "Claim all", "一括受け取り", "全部领取", "全部領取", "Reclamar todo"}},
    {20093,
     {"받은 우편이 없습니다.", "Your mailbox is empty.", "メールはありません。", "暂无邮件。", "暫無郵件。",
      "Tu buzón está vacío."}},
    {20094, {"보상", "Reward", "報酬", "奖励", "獎勵", "Premio"}},
    {20100, {"퀘스트", "Quests", "クエスト", "任务", "任務", "Misiones"}},
    {20101, {"받기", "Claim", "受け取る", "领取", "領取", "Reclamar"}},
    {20102,
     {"목표를 달성할 때마다 보석을 받을 수 있습니다.", "Earn jewels each time you reach a goal.",
      "目標を達成するたびにジュエルがもらえます。", "每达成一次目标即可获得宝石。",
      "每達成一次目標即可獲得寶石。", "Gana joyas cada vez que cumplas un objetivo."}},
    {20103, {"보상", "Reward", "報酬", "奖励", "獎勵", "Premio"}},
    {20190, {"타임 어택", "Time Attack", "タイムアタック", "限时挑战", "限時挑戰", "Contrarreloj"}},
    {20191, {"도전", "Start", "挑戦", "开始挑战", "開始挑戰", "Empezar"}},
    {20192, {"오늘", "Today", "今日", "今日", "今日", "Hoy"}},
    {20193, {"어제", "Yesterday", "昨日", "昨日", "昨日", "Ayer"}},
    {20194, {"새로고침", "Refresh", "更新", "刷新", "重新整理", "Actualizar"}},
    {20195, {"순위", "Rank", "順位", "排名", "排名", "Puesto"}},
    {20196, {"닉네임", "Player", "プレイヤー", "玩家", "玩家", "Jugador"}},
    {20197, {"기록", "Time", "タイム", "用时", "用時", "Tiempo"}},
    {20198, {"보상", "Reward", "報酬", "奖励", "獎勵", "Premio"}},
    {20199,
     {"이번 주의 보스를 가장 빨리 쓰러뜨려라!", "Defeat this week's boss as fast as you can!",
      "今週のボスを最速で倒せ！", "以最快速度击败本周首领！", "以最快速度擊敗本週首領！",
      "¡Derrota al jefe de la semana lo antes posible!"}},
    {20200, {"무한 던전", "Infinity Dungeon", "無限ダンジョン", "无尽地牢", "無盡地牢", "Mazmorra Infinita"}},
    {20201, {"도전", "Start", "挑戦", "开始挑战", "開始挑戰", "Empezar"}},
    {20202, {"오늘", "Today", "今日", "今日", "今日", "Hoy"}},
    {20203, {"어제", "Yesterday", "昨日", "昨日", "昨日", "Ayer"}},
    {20204, {"새로고침", "Refresh", "更新", "刷新", "重新整理", "Actualizar"}},
    {20205, {"순위", "Rank", "順位", "排名", "排名", "Puesto"}},
    {20206, {"닉네임", "Player", "プレイヤー", "玩家", "玩家", "Jugador"}},
    {20207, {"점수", "Score", "スコア", "分数", "分數", "Puntuación"}},
    {20208, {"보상", "Reward", "報酬", "奖励", "獎勵", "Premio"}},
    {20209,
     {"끝없이 나타나는 보스에게 최대한 많은 피해를 줘라!",
      "Deal as much damage as you can to an endless chain of bosses!",
      "次々と現れるボスにできるだけ多くのダメージを与えろ！", "对源源不断的首领造成尽可能多的伤害！",
      "對源源不斷的首領造成盡可能多的傷害！",
      "¡Haz todo el daño que puedas a una cadena infinita de jefes!"}},
    {20320, {"추천 코드", "Friend Code", "招待コード", "推荐码", "推薦碼", "Código de amigo"}},
    {20321,
     {"친구의 추천 코드를 입력하고 보상을 받으세요.", "Enter a friend's code to get a reward.",
      "友達の招待コードを入力して報酬をもらおう。", "输入好友的推荐码即可获得奖励。",
      "輸入好友的推薦碼即可獲得獎勵。", "Introduce el código de un amigo y gana un premio."}},
    {20322,
     {"추천 코드 입력", "Enter a friend code", "招待コードを入力", "输入推荐码", "輸入推薦碼",
      "Introduce un código"}},
    {20323, {"등록", "Register", "登録", "登记", "登記", "Registrar"}},
    {20330, {"닉네임 변경", "Change Nickname", "ニックネーム変更", "修改昵称", "修改暱稱", "Cambiar apodo"}},
    {20331,
     {"새 닉네임 입력", "New nickname", "新しいニックネーム", "输入新昵称", "輸入新暱稱", "Nuevo apodo"}},
    {20332, {"변경", "Change", "変更", "修改", "修改", "Cambiar"}},
    {20333,
     {"다른 플레이어에게 보이는 이름입니다.", "This is the name other players see.",
      "ほかのプレイヤーに表示される名前です。", "这是其他玩家看到的名字。", "這是其他玩家看到的名字。",
      "Es el nombre que ven los demás jugadores."}},
    {20340, {"문의하기", "Contact Us", "お問い合わせ", "联系我们", "聯絡我們", "Contacto"}},
    {20341,
     {"운영팀에 전할 내용을 적어 주세요.", "Write your message to our team.",
      "運営チームへのメッセージを入力してください。", "请输入想对运营团队说的话。",
      "請輸入想對營運團隊說的話。", "Escribe tu mensaje para el equipo."}},
    {20342, {"보내기", "Send", "送信", "发送", "傳送", "Enviar"}},
    {20350, {"이벤트", "Event", "イベント", "活动", "活動", "Evento"}},
    {20351,
     {"공식 페이지에서 코드를 확인하고 입력하면 보석 1,000개를 드립니다!",
      "Find the code on our official page and enter it for 1,000 jewels!",
      "公式ページでコードを確認して入力すると、ジュエル1,000個をプレゼント！",
      "在官方页面找到兑换码并输入，即可获得1,000宝石！", "在官方頁面找到兌換碼並輸入，即可獲得1,000寶石！",
      "¡Busca el código en nuestra página oficial e introdúcelo para ganar 1.000 joyas!"}},
    {20352, {"공식 페이지", "Official page", "公式ページ", "官方页面", "官方頁面", "Página oficial"}},
    {20353, {"코드 입력", "Enter code", "コードを入力", "输入兑换码", "輸入兌換碼", "Introduce el código"}},
    {20354, {"확인", "Submit", "送信", "提交", "提交", "Enviar"}},
    {20360, {"공지", "Notice", "お知らせ", "公告", "公告", "Aviso"}},
    {20361, {"닫기", "Close", "閉じる", "关闭", "關閉", "Cerrar"}},
    {20362,
     {"모험가님, 환영합니다!\n타임 어택과 무한 던전은 매주 새 시즌이 열립니다. 순위 보상은 다음 날 "
      "우편함으로 보내 드립니다.",
      "Welcome, adventurer!\nTime Attack and the Infinity Dungeon start a new season every week. Ranking "
      "rewards arrive in your mailbox the next day.",
      "冒険者さん、ようこそ！\nタイムアタックと無限ダンジョンは毎週新しいシーズンが始まります。ランキング報酬"
      "は翌日メールボックスに届きます。",
      "欢迎你，冒险者！\n限时挑战和无尽地牢每周开启新赛季。排名奖励将于次日发送到邮箱。",
      "歡迎你，冒險者！\n限時挑戰和無盡地牢每週開啟新賽季。排名獎勵將於次日發送到信箱。",
      "¡Bienvenido, aventurero!\nLa Contrarreloj y la Mazmorra Infinita empiezan temporada cada semana. Los "
      "premios de clasificación llegan a tu buzón al día siguiente."}},
}};

// Each row of kCaptions holds its translations in the order Korean, English, Japanese, Simplified
// Chinese, Traditional Chinese, Spanish, and a new row has to keep it. The array length is written
// out: a 49th row does not compile until the 48 is raised, while a removed row would leave a
// value-initialised entry with id 0 at the end. The table is constexpr, so it is complete before
// this set is constructed from it.
const CaptionSet kSet{kCaptions};

}  // namespace

// The ids are not contiguous: 20095 or 20210, for example, has no row. Callers have to check the
// result for null before reading a translation.
const Caption* SocialCaptions::Find(int id) {
    return kSet.Find(id);
}

// Returns a plain string that does not follow later changes. A caller that stores it, as
// SocialInputFrame does for the field's hint, has to ask again when the language or the loaded
// texts may have changed.
std::string SocialCaptions::Text(int id) {
    return kSet.Text(id);
}

// Meant for texts shown by a label of their own; the WidgetID placed on the label's object ties it
// to the numbered text. The label passed in is also the one returned, so calls can be chained.
engine::Label& SocialCaptions::Attach(engine::Label& label, int id) {
    return kSet.Attach(label, id);
}

// Taken from the array itself, so it follows the table when rows are added; the cast only turns
// the unsigned size into the int callers get.
int SocialCaptions::Count() {
    return static_cast<int>(kCaptions.size());
}
