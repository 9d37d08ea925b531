#pragma once

#include "net/messaging/MessageDictionary.h"

#include <concepts>

namespace Com::Brenmoor {

/// A request that `GameClient::Send` takes: an opcode and a body, built afresh on every call. It is a concept rather
/// than a base class, so that a request stays an aggregate and can be written with designated initialisers:
///
///     struct RenameRequest {
///         static constexpr std::uint8_t Command = 12;
///         std::string name;
///         MessageDictionary Create() const { return {{"name", name}}; }
///     };
///
/// `Command` may also be of an enum type.
template <class T>
concept IClientRequest = std::copy_constructible<T> && requires(const T& request) {
    static_cast<std::uint8_t>(request.Command);
    { request.Create() } -> std::convertible_to<MessageDictionary>;
};

} // namespace Com::Brenmoor
