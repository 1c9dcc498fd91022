#include "server/core/SaveUserDataCommand.h"

#include "server/core/CommandError.h"
#include "server/core/ProfileKeys.h"
#include "server/core/SessionCheck.h"

namespace {

ProfileStrings readStrings(const Request& request) {
    ProfileStrings profile;
    for (const ProfileKeys::Field& field : ProfileKeys::fields()) {
        std::optional<std::string_view> value = request.get(field.key);
        if (!value) throw CommandError(CommandFailure::Refused, std::string(field.key) + " missing");
        profile.*field.text = std::string(*value);
    }
    return profile;
}

}  // namespace

ProfileSaved SaveUserDataCommand::run(ServiceContext& context, const Request& request) {
    const double now = context.now();
    // The profile is read and checked before the transaction (the check is the costly part and needs
    // no data), but its refusal is only given once the session is known to be valid, as before.
    std::optional<ProfileStrings> profile;
    std::optional<std::string> refusal;
    try {
        profile = readStrings(request);
        refusal = context.validator.check(*profile);
    } catch (const CommandError& missing) {
        refusal = missing.what();
    }
    context.storage.transact([&](StorageTransaction& tx) {
        Account account = SessionCheck::require(tx, request);
        if (refusal) throw CommandError(CommandFailure::Refused, *refusal);
        tx.saveProfile(account.rowId, *profile, now, context.settings.keepProfileVersions);
    });
    return ProfileSaved{};
}
