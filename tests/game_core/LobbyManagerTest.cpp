// The room-state machine: order of states, start delay, sign-in outcomes and the login hand-over.
#include <vector>

#include "CoreTestFixture.h"
#include "game/core/LobbyManager.h"
#include "game/core/SFXManager.h"
#include "game/tables/SoundDataTable.h"

namespace {

using coretest::CoreTest;

// Stands in for the server layer's login reply: once the machine waits in LOGIN it moves it on to
// TITLE, as the reply handler does on success.
class FakeLoginReply : public engine::Component {
  public:
    // Counts the moves to TITLE. Update acts only while this is zero, so a later return to LOGIN
    // gets no second answer.
    int replies = 0;

  protected:
    void Update() override {
        // m_ActiveOnce stays true until the entry action of the current state has run. Waiting for
        // false keeps the reply from replacing LOGIN before the machine has really entered it.
        if (Main::m_LobbyManager && Main::m_LobbyManager->GetState() == GAMEROOMSTATE::LOGIN &&
            !Main::m_LobbyManager->m_ActiveOnce && replies == 0) {
            ++replies;
            Main::m_LobbyManager->SetState(GAMEROOMSTATE::TITLE);
        }
    }
};

// Sign-in service with a chosen outcome; answers at once or when told.
class ScriptedServices final : public GameServices {
  public:
    bool signedIn = false;
    bool answerLater = false;
    bool outcome = false;
    // Filled only when answerLater is set. The test then decides when to call it, or copies it to
    // call after the machine is gone.
    SignInCallback pending;
    int signInRequests = 0;

    void Activate() override {}
    bool IsSignedIn() const override { return signedIn; }
    void SignIn(SignInCallback done) override {
        ++signInRequests;
        // Without answerLater the callback runs inside SignIn, so the caller has the outcome
        // before this call returns.
        if (answerLater)
            pending = std::move(done);
        else
            done(outcome);
    }
    std::string PlayerId() const override { return "g:player-77"; }
    std::string PlayerDisplayName() const override { return "Aria"; }
};

class RoomStates : public CoreTest {
  protected:
    // The slot is assigned directly, not through Main::Register, so a test that destroys the
    // manager has to set it back to null itself.
    RoomStates() {
        user = &addUserData();
        lobby = &eng.scene().root().createChild("LobbyManager").addComponent<LobbyManager>();
        Main::m_LobbyManager = lobby;
    }
    // Takes the reference before ownership moves to the lobby, so the test can still set outcomes
    // and read counts. Call it before the first frame, because the sign-in entry action already
    // runs at the end of that frame. The reference must not be used once the lobby has been
    // destroyed.
    ScriptedServices& scripted() {
        auto owned = std::make_unique<ScriptedServices>();
        ScriptedServices& ref = *owned;
        lobby->SetGameServices(std::move(owned));
        return ref;
    }
    // The distinct states seen after each frame, for `frames` frames.
    std::vector<GAMEROOMSTATE> statesOver(int frames) {
        std::vector<GAMEROOMSTATE> seen;
        for (int i = 0; i < frames; ++i) {
            stepFrame();
            // Only changes are recorded, so the frames A, A, B, A give A, B, A. A state that comes
            // and goes within one frame is not seen.
            if (seen.empty() || seen.back() != lobby->GetState()) seen.push_back(lobby->GetState());
        }
        return seen;
    }

    UserData* user = nullptr;
    LobbyManager* lobby = nullptr;
};

TEST_F(RoomStates, FromStartUpThroughASuccessfulLoginToTitleLobbyAndStage) {
    auto& reply = eng.scene().root().createChild("Server").addComponent<FakeLoginReply>();
    std::vector<GAMEROOMSTATE> expected = {GAMEROOMSTATE::GOOGLELOGIN, GAMEROOMSTATE::LOGIN,
                                           GAMEROOMSTATE::TITLE};
    // The whole list must match, so an extra state fails as well as a missing one. NONE must
    // already be gone when the first frame has ended.
    EXPECT_EQ(statesOver(20), expected);
    EXPECT_EQ(reply.replies, 1);
    EXPECT_FALSE(lobby->m_ActiveOnce);

    lobby->SetState(GAMEROOMSTATE::LOBBY);
    stepFrame();
    // SetState alone does not run the entry action; a false flag one frame later shows that it has
    // run.
    EXPECT_FALSE(lobby->m_ActiveOnce);
    lobby->SetState(GAMEROOMSTATE::STAGE);
    stepFrame();
    EXPECT_EQ(lobby->GetState(), GAMEROOMSTATE::STAGE);
    EXPECT_FALSE(lobby->m_ActiveOnce);
}

TEST_F(RoomStates, WithoutAServerLayerTheMachineWaitsInLogin) {
    statesOver(90);
    EXPECT_EQ(lobby->GetState(), GAMEROOMSTATE::LOGIN);
    // Tells waiting in LOGIN apart from being stuck before its entry action, which would leave the
    // flag true.
    EXPECT_FALSE(lobby->m_ActiveOnce);
}

TEST_F(RoomStates, FirstEntryActionRunsAtTheEndOfTheFirstFrame) {
    eng.step();
    EXPECT_EQ(lobby->GetState(), GAMEROOMSTATE::GOOGLELOGIN);
    // No services were set here, so the profile falls back to the device id.
    EXPECT_EQ(user->m_GoogleID, platform->deviceId);
}

TEST_F(RoomStates, StartDelayHoldsTheFirstStepForATenthOfASecond) {
    lobby->m_FSMStartDelay = true;
    // Two frames together stay below the tenth of a second, so the state is still NONE with its
    // entry pending. Another 0.1 seconds passes the limit, and the machine then clears the delay
    // flag itself.
    stepFrame();
    stepFrame();
    EXPECT_EQ(lobby->GetState(), GAMEROOMSTATE::NONE);
    EXPECT_TRUE(lobby->m_ActiveOnce);
    runFor(0.1);
    EXPECT_EQ(lobby->GetState(), GAMEROOMSTATE::GOOGLELOGIN);
    EXPECT_FALSE(lobby->m_FSMStartDelay);
}

struct SignInCase {
    const char* name;
    bool alreadySignedIn;
    // Has no effect when alreadySignedIn is true, because SignIn is then not called. The
    // AlreadySignedIn row holds false here and still expects the player's id.
    bool outcome;
    const char* id;  // empty: the device id
    const char* nick;
};

class SignIn : public RoomStates, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(SignIn, IdentityAndNameFollowTheSignInOutcome) {
    auto& services = scripted();
    services.signedIn = GetParam().alreadySignedIn;
    services.outcome = GetParam().outcome;
    runFor(0.5);
    // Tests the first character, so an empty id selects the device id, which is known only at run
    // time and cannot stand in the table.
    std::string id = *GetParam().id ? GetParam().id : platform->deviceId;
    EXPECT_EQ(user->m_GoogleID, id);
    EXPECT_EQ(user->m_GoogleUserNickName, GetParam().nick);
    EXPECT_EQ(user->m_NickName, GetParam().nick);
    EXPECT_EQ(lobby->GetState(), GAMEROOMSTATE::LOGIN);
    EXPECT_EQ(services.signInRequests, GetParam().alreadySignedIn ? 0 : 1);
}

// Refused, for example, makes one request that answers false, which leaves the device id and the
// name NoNamed3v1. AlreadySignedIn makes no request and takes both values from the service.
INSTANTIATE_TEST_SUITE_P(Outcomes, SignIn,
                         ::testing::Values(SignInCase{"Refused", false, false, "", "NoNamed3v1"},
                                           SignInCase{"Accepted", false, true, "g:player-77", "Aria"},
                                           SignInCase{"AlreadySignedIn", true, false, "g:player-77", "Aria"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomStates, ALateSignInAnswerMovesOnToLoginWhenItArrives) {
    auto& services = scripted();
    services.answerLater = true;
    runFor(1);
    EXPECT_EQ(lobby->GetState(), GAMEROOMSTATE::GOOGLELOGIN);
    // The nickname stays empty while the answer is open; the fallback name is given only on a
    // refusal, not on the wait.
    EXPECT_EQ(user->m_NickName, "");
    services.pending(false);
    // The name is set inside the callback itself, while the move to LOGIN is checked only after
    // another frame.
    EXPECT_EQ(user->m_GoogleUserNickName, "NoNamed3v1");
    stepFrame();
    EXPECT_EQ(lobby->GetState(), GAMEROOMSTATE::LOGIN);
}

TEST_F(RoomStates, ASignInAnswerAfterTheMachineIsGoneIsIgnored) {
    auto& services = scripted();
    services.answerLater = true;
    runFor(0.5);
    // A copy is needed because the services belong to the lobby, so the original callback cannot
    // be relied on after the destroy.
    auto callback = services.pending;
    lobby->gameObject().destroy();
    stepFrame();
    Main::m_LobbyManager = nullptr;
    // An accepted answer would normally store g:player-77. The device id must stay, which shows
    // that the callback does not touch the profile once the machine is gone.
    callback(true);
    EXPECT_EQ(user->m_GoogleID, platform->deviceId);
}

TEST_F(RoomStates, FirstLobbyEntryUsesUpTheEventWindowTurnEvenWithoutTheWindow) {
    runFor(0.5);
    lobby->SetState(GAMEROOMSTATE::LOBBY);
    stepFrame();
    EXPECT_FALSE(lobby->m_FirstLobbyOpen);
    // Leaves for STAGE and comes back, so that the second entry to LOBBY is a real one and could
    // set the flag again if the code allowed it.
    lobby->SetState(GAMEROOMSTATE::STAGE);
    stepFrame();
    lobby->SetState(GAMEROOMSTATE::LOBBY);
    stepFrame();
    EXPECT_FALSE(lobby->m_FirstLobbyOpen);
}

TEST_F(RoomStates, StartUpStartsTheTitleMusicAndTheOpeningSound) {
    auto& tables = addTables();
    auto& sfx = eng.scene().root().createChild("SFX").addComponent<SFXManager>();
    Main::m_SFXManager = &sfx;
    // Both names must be listed, since a sound without a clip is not played.
    sfx.m_AudioSource = {"DM-CGS-01", "Casual Theme #3"};
    // The table manager loads on its first frame, before the machine's first step at the frame's end.
    lobby->m_FSMStartDelay = true;
    stepFrame();
    // The shipped rows are replaced only after the first frame has loaded them. Clearing earlier
    // would let the load bring them back.
    tables.m_SDT.clear();
    auto music = std::make_unique<SoundDataTable>();
    music->m_SoundFileName = "Casual Theme #3";
    // This row sends the theme to the music channel. DM-CGS-01 has no row and therefore counts as
    // an effect.
    music->m_isBGM = 1;
    music->m_fDefaultVolume = 0.6f;
    tables.m_SDT.push_back(std::move(music));
    // Runs past the tenth of a second of start delay, so the first step finds the replaced table.
    runFor(0.2);
    EXPECT_EQ(audio->musicClip(), "Casual Theme #3");
    EXPECT_TRUE(audio->isMusicPlaying());
    ASSERT_EQ(audio->effects().size(), 1u);
    EXPECT_EQ(audio->effects()[0].name, "DM-CGS-01");
}

}  // namespace
