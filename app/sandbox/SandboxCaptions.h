/*
 * Holds the translated texts that the checkout sheet and the advertisement panel pass to
 * WindowParts::Text. Each entry lists Korean, English, Japanese, Simplified Chinese, Traditional
 * Chinese and Spanish by position, so a new text must keep that order. Both panels store pointers
 * to these captions in their label lists; as inline constexpr variables they have one address
 * across the program and last until it ends.
 */
#pragma once
// The desktop sandbox's own texts (its store sheet and its advertisement player), in the six languages
// of the game: like a phone's store, the sandbox speaks the player's language.
#include "game/core/WindowParts.h"

namespace SandboxCaptions {

inline constexpr Caption kStoreName = {"샌드박스 스토어", "Sandbox Store", "サンドボックスストア",
                                       "沙盒商店",        "沙盒商店",      "Tienda de pruebas"};
inline constexpr Caption kAccount = {"테스트 계정 · 실제 요금이 청구되지 않습니다",
                                     "Test account · no real money is charged",
                                     "テストアカウント・実際の料金はかかりません",
                                     "测试账户·不会产生实际费用",
                                     "測試帳戶·不會產生實際費用",
                                     "Cuenta de prueba · no se cobra dinero real"};
inline constexpr Caption kMethod = {"결제 수단", "Payment method", "お支払い方法",
                                    "支付方式",  "付款方式",       "Método de pago"};
// The three test card texts name what a payment will do; RefreshMethod picks one of them from the
// chosen method.
inline constexpr Caption kApproves = {"테스트 카드 (항상 승인)",  "Test card, always approves",
                                      "テストカード（常に承認）", "测试卡（始终批准）",
                                      "測試卡（一律核准）",       "Tarjeta de prueba (siempre aprueba)"};
inline constexpr Caption kDeclines = {"테스트 카드 (항상 거절)",  "Test card, always declines",
                                      "テストカード（常に拒否）", "测试卡（始终拒绝）",
                                      "測試卡（一律拒絕）",       "Tarjeta de prueba (siempre rechaza)"};
// This labels the payment method before buying, while kNotReached is the message shown after the
// attempt.
inline constexpr Caption kUnreachable = {"스토어 연결 불가", "Store unreachable", "ストアに接続できない",
                                         "无法连接商店",     "無法連線商店",      "Tienda no disponible"};
inline constexpr Caption kChange = {"변경", "Change", "変更", "更改", "變更", "Cambiar"};
inline constexpr Caption kBuy = {"구매", "Buy", "購入", "购买", "購買", "Comprar"};
inline constexpr Caption kCancel = {"취소", "Cancel", "キャンセル", "取消", "取消", "Cancelar"};
inline constexpr Caption kProcessing = {"처리 중...", "Processing...", "処理中...",
                                        "处理中...",  "處理中...",     "Procesando..."};
// Together with kDeclined and kNotReached this forms the outcome messages, of which ShowOutcome
// shows one.
inline constexpr Caption kSucceeded = {"결제 완료", "Payment successful", "お支払いが完了しました",
                                       "支付成功",  "付款成功",           "Pago completado"};
inline constexpr Caption kDeclined = {"결제가 거절되었습니다",
                                      "Your payment was declined",
                                      "お支払いが拒否されました",
                                      "支付被拒绝",
                                      "付款遭拒",
                                      "Se rechazó el pago"};
// Also the fallback in ShowOutcome: an outcome that is neither Approved nor Declined shows this
// text.
inline constexpr Caption kNotReached = {"스토어에 연결할 수 없습니다",
                                        "The store could not be reached",
                                        "ストアに接続できませんでした",
                                        "无法连接到商店",
                                        "無法連線到商店",
                                        "No se pudo conectar con la tienda"};

inline constexpr Caption kAdvertisement = {"광고", "Advertisement", "広告", "广告", "廣告", "Anuncio"};
// The {0} is the place for the whole seconds left, so every translation has to keep it; with 5 the
// English text reads "Reward in 5 s".
inline constexpr Caption kRewardIn = {"{0}초 후 보상",   "Reward in {0} s", "あと{0}秒で報酬",
                                      "{0}秒后获得奖励", "{0}秒後獲得獎勵", "Premio en {0} s"};
// Used in place of kRewardIn when the advertisement carries no reward, so the countdown promises
// nothing.
inline constexpr Caption kVideoIn = {"{0}초", "{0} s", "{0}秒", "{0}秒", "{0}秒", "{0} s"};
// Shown only once the countdown is over, and only for a rewarded advertisement.
inline constexpr Caption kRewardEarned = {"보상 획득!",   "Reward earned!", "報酬獲得！",
                                          "已获得奖励！", "已獲得獎勵！",   "¡Premio conseguido!"};
inline constexpr Caption kSkip = {"닫기 (보상 없음)", "Close (no reward)", "閉じる（報酬なし）",
                                  "关闭（无奖励）",   "關閉（無獎勵）",    "Cerrar (sin premio)"};
// Headline and tagline of the made-up product on the poster.
inline constexpr Caption kAdHeadline = {"새벽별 홍차", "Dawnstar Tea", "暁星紅茶",
                                        "晓星红茶",    "曉星紅茶",     "Té Lucero del Alba"};
inline constexpr Caption kAdTagline = {"등불처럼 따뜻한 한 잔",      "A cup as warm as a lantern",
                                       "灯火のようにあたたかい一杯", "如灯火般温暖的一杯",
                                       "如燈火般溫暖的一杯",         "Una taza cálida como un farol"};

}  // namespace SandboxCaptions
