#pragma once
// The game-services sign-in as the room-state machine sees it: activate, ask whether the player is
// signed in, request sign-in with a completion callback, the player's id and display name. The
// desktop has no such service (DesktopGameServices); tests install their own.
#include <functional>
#include <string>

class GameServices {
  public:
    using SignInCallback = std::function<void(bool success)>;
    virtual ~GameServices() = default;

    virtual void Activate() = 0;
    virtual bool IsSignedIn() const = 0;
    // Calls done exactly once, now or in a later frame, on the main thread.
    virtual void SignIn(SignInCallback done) = 0;
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerDisplayName() const = 0;
};
