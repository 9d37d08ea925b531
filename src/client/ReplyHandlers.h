#pragma once

#include "client/ClientManager.h"

/// The shapes that most replies of the station server share. Each function wraps an action's callback as the
/// completion of any request. `onSuccess` runs before the callback, and only when there is no error.
namespace Com::Brenmoor::Talvane::Replies {

using SuccessStep = std::function<void()>;

inline auto Error(ClientManager::OnError callback, SuccessStep onSuccess = {}) {
    return [callback = std::move(callback), onSuccess = std::move(onSuccess)](const auto&, const MessageDictionary&,
                                                                              const OptionalError& error) {
        if (!error && onSuccess) {
            onSuccess();
        }
        callback(error);
    };
}

inline auto Text(ClientManager::OnErrorText callback, SuccessStep onSuccess = {}) {
    return Error([callback = std::move(callback)](const OptionalError& error) { callback(ErrorTextOf(error)); },
                 std::move(onSuccess));
}

/// A successful reply must hold the key.
inline auto TextAndRewards(ClientManager::OnErrorTextAndRewards callback, SuccessStep onSuccess = {},
                           const char* key = "rewards") {
    return [callback = std::move(callback), onSuccess = std::move(onSuccess),
            key](const auto&, const MessageDictionary& reply, const OptionalError& error) {
        if (error) {
            callback(ErrorTextOf(error), std::nullopt);
            return;
        }
        if (onSuccess) {
            onSuccess();
        }
        callback(std::nullopt, reply.Nullable<Inventory>(key));
    };
}

/// For a request whose result shows only in the station's next update, but that should still time out.
inline auto Ignored() {
    return [](const auto&, const MessageDictionary&, const OptionalError&) {};
}

/// What a successful reply holds under the key; empty after a failure.
template <class T>
OrNull<T> ResultOf(const MessageDictionary& reply, const OptionalError& error, std::string_view key) {
    return error ? OrNull<T>() : reply.Nullable<T>(key);
}

/// The list that a successful reply holds under the key; empty after a failure.
template <class T>
std::vector<T> ListOf(const MessageDictionary& reply, const OptionalError& error, std::string_view key) {
    return error ? std::vector<T>() : reply.Required<std::vector<T>>(key);
}

/// Rewards that a reply may hold whatever its error.
inline ClientManager::Rewards RewardsIn(const MessageDictionary& reply) {
    return reply.Optional<Inventory>("rewards");
}

} // namespace Com::Brenmoor::Talvane::Replies
