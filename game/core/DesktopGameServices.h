#pragma once
// The desktop has no game-services sign-in: nobody is ever signed in and every sign-in request fails
// at once, so the device id becomes the account identity.
#include "game/core/GameServices.h"

class DesktopGameServices final : public GameServices {
  public:
    void Activate() override {}
    bool IsSignedIn() const override { return false; }
    void SignIn(SignInCallback done) override {
        if (done) done(false);
    }
    std::string PlayerId() const override { return {}; }
    std::string PlayerDisplayName() const override { return {}; }
};
