#pragma once
// Keeps game time and server exchanges in step where game time runs faster than real time (headless
// runs on a manual clock) and lets the last exchange finish when the game ends.
namespace engine {
class Engine;
class ManualClock;
}  // namespace engine

class ExchangePacing {
  public:
    // Runs frames of 1/frame-rate game time until `seconds` of game time. While the server layer has
    // a request in flight, game time holds (frames still run, without time passing, a millisecond
    // of real time apart) so the exchange takes the game time it would take on a device; after
    // `maxHoldSeconds` of real time on one exchange, time runs again and the layer's time-out decides.
    static void RunGameTime(engine::Engine& engine, engine::ManualClock& clock, double seconds,
                            double maxHoldSeconds = 30);

    // Runs frames until no request is in flight (a save sent on the way out reaches the server), for
    // at most `maxRealSeconds` of real time.
    static void FinishExchanges(engine::Engine& engine, double maxRealSeconds = 5);

    // Closes a session as a phone app going to the background does: the pause saves the profile
    // (once the login is done), then the exchanges in flight finish, so progress made since the last
    // automatic save reaches the server before the program ends.
    static void PauseAndFinish(engine::Engine& engine, double maxRealSeconds = 5);

    static bool ExchangeInFlight();
};
