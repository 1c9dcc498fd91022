#pragma once
// Window previews of the mail box, the quests, the ranking windows and the social windows: the
// screens test and `game --window NAME` show each with content, as a player would meet it, even
// without the scene's managers or a login (the shipped tables and numbered texts are read then).
namespace engine {
class GameObject;
}

class SocialPreview {
  public:
    static void ShowMailBox(engine::GameObject& windowRoot);
    static void ShowQuests(engine::GameObject& windowRoot);
    // The input windows while the player types (in Korean, Japanese and Chinese with the input
    // method's composition still open at the caret).
    static void ShowFriendCode(engine::GameObject& windowRoot);
    static void ShowNickName(engine::GameObject& windowRoot);
    static void ShowMessage(engine::GameObject& windowRoot);
    static void ShowPromotion(engine::GameObject& windowRoot);
    static void ShowAnnouncement(engine::GameObject& windowRoot);
    static void ShowTimeAttackRanking(engine::GameObject& windowRoot);
    static void ShowInfinityRanking(engine::GameObject& windowRoot);
};
