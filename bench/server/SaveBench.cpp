/*
 * Measures how many profile saves per second the server stack handles over loopback HTTP, with a
 * canned handler, with a storage that keeps nothing, or with a real one. The constructor prepares
 * one profile and the exact reply a successful save gives. The storage variants go through
 * serveSaves, which builds the service and handler, prepares a request per client, starts the
 * server and hands the requests to the load generator. Idle connections and a memory reading can
 * be added to that run.
 */
#include "bench/server/SaveBench.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>

#include "bench/server/BenchProfile.h"
#include "bench/server/IdleConnections.h"
#include "bench/server/NullStorage.h"
#include "server/api/Envelope.h"
#include "server/api/RequestHandler.h"
#include "server/core/GameService.h"
#include "server/http/GameHttpServer.h"

namespace {

// Idle connections per source address: under the server's default cap of 64.
constexpr int kIdlePerAddress = 50;

// This process's resident memory (VmRSS).
size_t residentBytes() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    // Stays 0 when the field is not found. The kernel gives the value in kB, hence the factor of
    // 1024.
    size_t kib = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %zu kB", &kib) == 1) break;
    std::fclose(status);
    return kib * 1024;
}

// The bench's own payload key; nothing outside this process ever sees it.
const std::string kBenchKey = "bench-payload-key-0123456789abcd";

double wallClock() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The server's own defaults: an idle or slow connection holds no thread, so the thread count
// does not depend on the number of clients.
HttpEndpointSettings httpSettings() {
    HttpEndpointSettings settings;
    // The environment variable replaces the default thread count; std::stoul throws if its text
    // does not begin with a number.
    if (const char* threads = std::getenv("PB_BENCH_THREADS")) settings.threads = std::stoul(threads);
    return settings;
}

// Both values are kept as text because they go into the request as form members.
struct Session {
    std::string userId;
    std::string loginKey;
};

std::string envelope(const Request::Members& members, const std::string& key) {
    engine::NetResult<std::string> data = Envelope::encodeRequest(members, key);
    if (!data) throw std::runtime_error("cannot build an envelope: " + data.error());
    return *data;
}

// Logs a fresh account in through the request handler and reads its user id and login key.
Session logIn(RequestHandler& handler, const std::string& identity, const std::string& key) {
    // Calls the handler directly, without HTTP, so no server has to be listening yet.
    WireResponse response = handler.handle(envelope({{"select", "login"},
                                                     {"GoogleID", identity},
                                                     {"GoogleUserNickName", "bench"},
                                                     {"UserNickName", ""},
                                                     {"UserIDLoginKey", ""},
                                                     {"LoginKey", "-1"}},
                                                    key));
    engine::NetResult<std::string> text = Envelope::decodeReply(response.body, key);
    if (!text || text->rfind("login?1&", 0) != 0)
        throw std::runtime_error("bench login failed: " + (text ? text->substr(0, 80) : text.error()));
    std::vector<std::string> fields;
    // The 8 is the length of the "login?1&" prefix checked above.
    std::string record = text->substr(8);
    // Reads four fields, each of which must end in a backtick. A record "7`123`x`456`" gives user
    // id 123 and login key 456; one with fewer backticks throws.
    for (size_t start = 0, end; fields.size() < 4; start = end + 1) {
        end = record.find('`', start);
        if (end == std::string::npos) throw std::runtime_error("bench login reply too short");
        fields.push_back(record.substr(start, end - start));
    }
    return Session{fields[1], fields[3]};
}

}  // namespace

SaveBench::SaveBench(SaveBenchSettings settings)
    : settings_(settings),
      profile_(BenchProfile::make(settings.tables)),
      key_(kBenchKey),
      expectedReply_(Envelope::encodeReply("saveuserdata?1&", kBenchKey)) {
    // Checking the profile once here reports the reason for a refusal before any load is run.
    StateValidator validator(settings_.tables);
    if (std::optional<std::string> reason = validator.check(profile_))
        throw std::runtime_error("the bench profile is refused: " + *reason);
}

LoadResult SaveBench::ceiling(int clients) const {
    // The same endpoint and settings with a handler that only sends a canned reply of the real
    // reply's size: the HTTP layer's own cost.
    const std::string reply = expectedReply_;
    HttpRouter router;
    // The handler refers to the local reply, which must therefore outlive the server; the server
    // is stopped before this function returns.
    router.add("POST", "/*", [&reply](const HttpRequest&) { return HttpResponse::text(200, reply); });
    HttpEndpoint server(std::move(router), httpSettings());
    std::string error;
    // Port 0 lets the system choose a free port, and the returned number is what the clients
    // connect to.
    const int port = server.bind("127.0.0.1", 0, error);
    if (port < 0) throw std::runtime_error(error);
    server.start();
    // The canned handler does not look at the body, but a full save request is posted so that
    // receiving it costs as much as in the other runs.
    const std::string body =
        BenchProfile::formBody(envelope(BenchProfile::saveRequest("1", "1", profile_), key_));
    std::vector<ClientScript> scripts(static_cast<size_t>(clients), ClientScript{body, reply});
    LoadResult result = LoadGenerator(port, settings_.warmupSeconds, settings_.seconds).run(scripts);
    server.stop();
    return result;
}

// The summed length of the profile's strings, before any encoding for the request.
size_t SaveBench::profileBytes() const {
    const ProfileStrings& p = profile_;
    return p.charInfo.size() + p.petRank.size() + p.petCard.size() + p.itemCount.size() +
           p.weaponDeck.size() + p.weaponInven.size() + p.questValue.size() + p.questGetValue.size();
}

LoadResult SaveBench::noStorage(int clients) const {
    NullStorage storage;
    // No logins here: NullStorage remembers no accounts, and the made-up sessions of serveSaves
    // already carry the key it gives every user.
    return serveSaves(storage, clients, "", Run{false, 0, nullptr});
}

LoadResult SaveBench::withStorage(Storage& storage, int clients, const std::string& identityPrefix) const {
    return serveSaves(storage, clients, identityPrefix, Run{});
}

LoadResult SaveBench::withIdleConnections(Storage& storage, int clients, const std::string& identityPrefix,
                                          int idle, size_t& rssBytes) const {
    // The size is written by a helper thread inside serveSaves, which is joined before the call
    // returns, so the caller can read it at once.
    return serveSaves(storage, clients, identityPrefix, Run{true, idle, &rssBytes});
}

LoadResult SaveBench::serveSaves(Storage& storage, int clients, const std::string& identityPrefix,
                                 Run run) const {
    const bool logInClients = run.logIn;
    GameService service(ServiceContext{storage, settings_.tables, {}, wallClock});
    RequestHandler handler(service, key_);
    std::vector<ClientScript> scripts;
    for (int i = 0; i < clients; ++i) {
        // Without a login this session is used as it stands, with ids u0, u1 and so on; otherwise
        // the next line replaces it.
        Session session{"u" + std::to_string(i), std::to_string(NullStorage::kLoginKey)};
        if (logInClients) session = logIn(handler, identityPrefix + std::to_string(i), key_);
        // Each request is encoded once, before the load starts, so the clients only post ready
        // bytes and encoding stays out of the measured time.
        std::string data =
            envelope(BenchProfile::saveRequest(session.userId, session.loginKey, profile_), key_);
        scripts.push_back(ClientScript{BenchProfile::formBody(data), expectedReply_});
    }
    HttpEndpointSettings http = httpSettings();
    if (run.idle > 0) http.idleSeconds = 600;  // the held connections stay for the whole run
    GameHttpServer server(handler, http);
    const int port = server.bind("127.0.0.1", 0);
    if (port < 0) throw std::runtime_error("cannot listen on 127.0.0.1");
    server.runInBackground();
    std::optional<IdleConnections> idle;
    // Returns once all idle connections are open, so the load starts with them in place; throws if
    // they cannot be opened.
    if (run.idle > 0) idle.emplace(port, run.idle, kIdlePerAddress);
    std::thread memory;
    if (run.rss) {
        // Half-way through the measured window: every connection open and the clients busy.
        memory = std::thread([&] {
            // With a warm-up of 2 seconds and a window of 10, the reading is taken after 7
            // seconds.
            std::this_thread::sleep_for(
                std::chrono::duration<double>(settings_.warmupSeconds + settings_.seconds / 2));
            *run.rss = residentBytes();
        });
    }
    LoadResult result = LoadGenerator(port, settings_.warmupSeconds, settings_.seconds).run(scripts);
    // The thread writes through the caller's pointer and uses this object's settings, so it has to
    // end before the function returns.
    if (memory.joinable()) memory.join();
    // Ends the holder process, and with it the idle connections, before the server is stopped.
    idle.reset();
    server.stop();
    return result;
}
