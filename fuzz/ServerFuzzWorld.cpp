/*
 * Builds the one in-memory server that the fuzz inputs share, and judges its replies. next() hands
 * out the current world and replaces it after a set number of inputs. The store keys, signer and
 * shipped data are function-local statics that outlive each world, so a rebuild repeats just the
 * database, service, handler and login. That login goes through the same envelope as other
 * requests and yields the user id and login key that sessionLive() compares with the stored
 * account. checkAnswer() works from the outside in: status, decryption, head, then records.
 */
#include "fuzz/ServerFuzzWorld.h"

#include <cstdlib>

#include "engine/store/SandboxStore.h"
#include "fuzz/FuzzTarget.h"
#include "server/api/Envelope.h"
#include "server/core/ServerLog.h"
#include "tests/support/SplitText.h"

namespace fuzz {

namespace {

// The count is tested before it is raised, so a world serves inputs 1 to 500 and the 501st call to
// next() builds a new one.
constexpr int kInputsPerWorld = 500;

// Never destroyed at exit: the engine's and the libraries' own statics may be gone by then. A global
// pointer keeps it reachable, so the leak checker does not count it.
ServerFuzzWorld*& current() {
    static ServerFuzzWorld* world = nullptr;
    return world;
}

// One key pair for the whole run: making one takes a while.
const engine::SandboxStoreKeys& storeKeys() {
    static const engine::SandboxStoreKeys keys = engine::SandboxStoreKeys::generate();
    return keys;
}

// Signs with the private half of the pair whose public half the constructor gives to each world,
// so signatures stay valid across rebuilds.
const engine::SandboxStoreSigner& storeSigner() {
    static const engine::SandboxStoreSigner signer(storeKeys().privatePem);
    return signer;
}

// The shipped shop rows and word filter, read once.
struct ShippedData {
    ShopCatalog shop;
    BadWordList badWords;
};

const ShippedData& shippedData() {
    static const ShippedData data = [] {
        std::string error;
        std::optional<ShopCatalog> shop = ShopCatalog::load(PB_FUZZ_DATA_DIR, error);
        std::optional<BadWordList> words = BadWordList::load(PB_FUZZ_DATA_DIR, error);
        Check(shop && words, "the fuzz world cannot read the shipped data: " + error);
        return ShippedData{*shop, *words};
    }();
    return data;
}

bool isBuiltInRefusal(const std::string& command) {
    return command == "error" || command == "keyerror" || command == "banuser" || command == "hackbantime";
}

}  // namespace

// A rebuild ends the lifetime of the old world, so a reference from an earlier call must not be
// kept for the next input.
ServerFuzzWorld& ServerFuzzWorld::next() {
    ServerFuzzWorld*& world = current();
    if (!world || world->served_ >= kInputsPerWorld) {
        delete world;
        // Cleared before the constructor runs: if that throws, the static does not point at the
        // deleted world.
        world = nullptr;
        world = new ServerFuzzWorld();
    }
    ++world->served_;
    return *world;
}

ServerFuzzWorld::ServerFuzzWorld() {
    // PB_FUZZ_LOG=1 shows the server's log (to see why an input was refused).
    ServerLog::setQuiet(std::getenv("PB_FUZZ_LOG") == nullptr);
    storage_ = std::make_unique<SqliteStorage>(":memory:");
    // The slot counts the sample profile of the seeds fits.
    TableSizes tables{3, 8, 5, 4};
    // The order matters: the service is built on the storage and the handler on the service, while
    // logIn() needs the handler and the finished context.
    service_ = std::make_unique<GameService>(ServiceContext{*storage_, tables, {}, [] { return 1.7e9; }});
    ServiceContext& context = service_->context();
    context.shop = shippedData().shop;
    context.badWords = shippedData().badWords;
    context.settings.storePublicKeyPem = storeKeys().publicPem;
    handler_ = std::make_unique<RequestHandler>(*service_, kKey);
    Check(logIn(), "the fuzz world cannot log in");
}

// Reads the account straight from storage, so asking sends no request and uses up no key check. A
// missing account counts as ended.
bool ServerFuzzWorld::sessionLive() {
    return storage_->transact([this](StorageTransaction& tx) {
        std::optional<Account> account = tx.findAccountByUserId(userId_);
        return account && std::to_string(account->loginKey) == loginKey_;
    });
}

bool ServerFuzzWorld::logIn() {
    WireResponse response = call({{"select", "login"},
                                  {"GoogleID", kIdentity},
                                  {"GoogleUserNickName", "G"},
                                  {"UserNickName", "fuzzer"},
                                  {"UserIDLoginKey", ""},
                                  {"LoginKey", "-1"}});
    auto plain = Envelope::decodeReply(response.body, kKey);
    Check(plain.ok(), "the fuzz world's login does not decrypt");
    std::vector<std::string> pieces = testsupport::splitAll(*plain, '&');
    // Success looks like "login?1&record&", which splits into head, record and an empty last
    // piece. Any other count returns before the id and key are touched.
    if (pieces.size() != 3) return false;
    std::vector<std::string> fields = testsupport::splitAll(pieces[1], '`');
    Check(fields.size() == 18, "the fuzz world's login record is not 18 fields");
    userId_ = fields[1];
    loginKey_ = fields[3];
    return true;
}

std::string ServerFuzzWorld::sign(const std::string& text) const {
    return storeSigner().signText(text);
}

WireResponse ServerFuzzWorld::call(const Request::Members& members) {
    auto data = Envelope::encodeRequest(members, kKey);
    Check(data.ok(), "the fuzz world cannot encode a request");
    return handler_->handle(*data);
}

void ServerFuzzWorld::checkAnswer(const WireResponse& response, const std::string& select,
                                  bool envelopeIsValid) const {
    if (response.status != 200) {
        Check(response.status == 400, "status " + std::to_string(response.status));
        Check(!envelopeIsValid, "a readable envelope was refused: " + response.body);
        return;
    }
    Check(envelopeIsValid, "an unreadable envelope was answered");
    auto plain = Envelope::decodeReply(response.body, kKey);
    Check(plain.ok(), "the reply does not decrypt");
    const std::string& text = *plain;
    // For "login?1&a`b&" the head is "login?1" and the body "a`b&"; later separators belong to the
    // records.
    size_t amp = text.find('&');
    Check(amp != std::string::npos, "the reply has no \"&\": " + text);
    std::vector<std::string> head = testsupport::splitAll(text.substr(0, amp), '?');
    Check(head.size() == 2, "the reply head does not split in two at \"?\": " + text);
    const std::string& command = head[0];
    const std::string& result = head[1];
    Check(command == select || isBuiltInRefusal(command),
          "the reply \"" + command + "\" answers neither \"" + select + "\" nor refuses it");
    // The check above also accepts an echoed name, so an unknown command needs this stricter one.
    if (!GameService::knows(select)) Check(command == "error", "an unknown command was not refused");
    const std::string body = text.substr(amp + 1);
    // These two carry free text instead of records, so the closing "&" required below does not
    // apply to them.
    if (command == "banuser" || command == "error") {
        Check(body.find('&') == std::string::npos && body.find('`') == std::string::npos,
              "a refusal's text holds a separator: " + body);
        return;
    }
    Check(body.empty() || body.back() == '&', "a record is not ended by \"&\": " + text);
    std::vector<std::string> records = testsupport::splitAll(body, '&');
    // Drops the empty piece after the closing "&", leaving just the records.
    records.pop_back();
    if (command == "login" && result == "1") {
        Check(records.size() == 1, "a login reply has " + std::to_string(records.size()) + " records");
        Check(testsupport::splitAll(records[0], '`').size() == 18,
              "the login record is not 18 fields: " + text);
    }
    // An empty mail list passes, as there is no record to check.
    if (command == "getmaillist" && result == "1") {
        for (const std::string& record : records)
            Check(testsupport::splitAll(record, '`').size() == 8, "a mail record is not 8 fields: " + record);
    }
}

}  // namespace fuzz
