#pragma once
// The link to the game server: one address, one request at a time. Every request is a form post of
// one field, "data" = Base64(AES(JSON of the request's members in order)); every reply is the same
// cipher around "command?result&body", handed to the reply handler registered for its command.
//
// A request routine waits in 0.1 s steps while another request is in flight, builds its members only
// then (so a save sends the profile as it is at sending time), posts them and shows the loading
// panel until the request has finished. A request that has not finished after the time-out (20 s
// unless set) counts as failed. A failed request, or a reply that does not decrypt, ends the routine
// without calling any handler and without a message; later requests go ahead.
//
// Reply handlers: the layer's own ("login", "getmaillist" whose mails go to the mail box,
// "reporthack", "saveuserdata") and the four built-in refusals ("error", "banuser", "hackbantime",
// "keyerror", which queue a message box and return the empty text). The windows that own the other
// commands register theirs with SetReplyHandler when they start and before each of their requests.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/routine/Routine.h"
#include "game/core/GameMessageType.h"
#include "game/core/RegisteredComponent.h"
#include "game/net/AES256.h"
#include "game/profile/MailBoxData.h"

namespace engine {
class GameObject;
}
class ServerReply;

// Deployment settings of the server layer: the endpoint address, the 32-byte payload key and the
// request time-out in seconds.
struct PHPServerSettings {
    std::string server;
    std::string key;
    double timeoutSeconds = 20.0;
};

class PHPServerLayer : public RegisteredComponent {
  public:
    static constexpr double kDefaultTimeoutSeconds = 20.0;
    static constexpr float kWaitStepSeconds = 0.1f;
    static constexpr const char* kBanUserText = "ban user  .";
    static constexpr const char* kHackDetectedText = "hack detected";
    static constexpr const char* kDoubleLoginText = "중복로그인";
    // The numbered text shown when the login does not reach the title.
    static constexpr int kLoginFailedText = 107;

    // A handler takes the result code and the body and returns a text (its result code, for the
    // handlers of this game).
    using ReplyHandler = std::function<std::string(const std::string& result, const std::string& body)>;

    using Settings = PHPServerSettings;

    std::string Server1;                       // the endpoint address (setting)
    std::string tempkey;                       // the payload key (setting)
    std::string url;                           // where requests go; Server1 when the layer starts
    std::shared_ptr<engine::HttpRequest> www;  // the current (or last) request
    engine::GameObject* m_LoadingPanel = nullptr;
    bool m_isSending = false;
    double m_TimeoutSeconds = kDefaultTimeoutSeconds;

    // Also installs the profile's save handler (UserData::InstallSaveHandler): a save goes out through
    // the layer in Main::m_PHPServerLayer.
    PHPServerLayer();

    // Takes the settings; url follows the address at once.
    void ApplySettings(const Settings& settings);

    bool isSending() const { return m_isSending; }
    // Marks a request in flight and shows the loading panel.
    void SentPacket();
    // Clears the in-flight mark and hides the loading panel.
    void ReceivePacket();
    // Decrypts the reply of www and dispatches it. "0" for no reply, an undecodable one, a malformed
    // head or an unknown command; otherwise what the command's handler returns.
    std::string ParseDownloadData();
    // Dispatches an already decrypted reply text (the second half of ParseDownloadData).
    std::string DispatchReplyText(const std::string& text);
    // Registers (or replaces) the handler of a reply command; an empty handler removes it.
    void SetReplyHandler(const std::string& command, ReplyHandler handler);
    bool HasReplyHandler(const std::string& command) const { return m_Handlers.count(command) != 0; }

    // One exchange: wait for the layer, build the members ("select" first) with makeFields, send, wait
    // for the end (or the time-out) and dispatch the reply. *outcome (when given) receives what
    // ParseDownloadData returned, or "0" when nothing was dispatched.
    engine::Routine SendRequest(std::string command, std::function<RequestFields()> makeFields,
                                std::string* outcome = nullptr);

    // The login exchange: identity in, whole profile out. A login that does not end in the title
    // state shows a connection message unless the server's own refusal was shown.
    engine::Routine REQ_Login();
    // Fills the profile from the record, sets the server clock, loads the numbered texts, credits the
    // reward points, announces m_LoginApplied (the room state moves to TITLE) and checks the app
    // version. A record the profile refuses (or a reply without a record) changes nothing and leaves
    // the room state as it is. Returns the result code, or "0" when nothing was applied.
    std::string RES_Login(const std::string& result, const std::string& body);
    // Sends the whole profile (UserData::CreateSaveState, encoded when the request is sent).
    engine::Routine REQ_saveuserdata();
    std::string RES_saveuserdata(const std::string& result, const std::string& body);
    engine::Routine REQ_GetMailList();
    std::string RES_GetMailList(const std::string& result, const std::string& body);
    // Reports a detected cheat (its kind) and quits the app when the exchange is over, whatever
    // its outcome.
    engine::Routine REQ_ReportHack(std::string kind);
    std::string RES_ReportHack(const std::string& result, const std::string& body);

    // The mails of a "getmaillist" body, one per record (an empty record is none, so "&" is an empty
    // list); nothing when a record is short or a number field is not a 32-bit decimal (logged).
    static std::optional<std::vector<MailBoxData>> ReadMailList(const std::string& body);
    // A login reply filled the profile; the room-state machine follows it to the title. One per
    // process, like the registry.
    static inline engine::Signal<> m_LoginApplied;
    // The mails of a mail-list reply; the mail box window, which owns the list, takes them. One per
    // process, like the registry.
    static inline engine::Signal<std::vector<MailBoxData>> m_MailListReceived;

    // Builds the layer and its loading panel (hidden) under the interface root, applies the settings
    // and fills Main::m_PHPServerLayer; the returned object carries the component.
    static engine::GameObject& Build(engine::GameObject& uiRoot, const Settings& settings = {});

  protected:
    void Start() override;

  private:
    // The save handler: starts REQ_saveuserdata on the registered layer; false without one.
    static bool StartSave();
    void RegisterOwnHandlers();
    std::string Dispatch(const ServerReply& reply);
    static void QueueMessage(GameMessageType type, std::string text);
    void ShowLoginFailure();

    std::map<std::string, ReplyHandler> m_Handlers;
    engine::HttpClient m_Http;
    // Expires with the layer: a routine waiting on the layer (awaited by another component's
    // routine) ends instead of touching a layer that is gone.
    std::shared_ptr<int> m_AliveToken = std::make_shared<int>(0);
};
