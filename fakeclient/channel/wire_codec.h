#pragma once
// The scenario's values on the control channel by their type, so that a request's arguments and its reply
// are written and read from the operation's own signature: a proxy writes the arguments it was given and
// reads the result, the client's side reads the arguments, calls the model and writes the result.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "fakeclient/channel/wire.h"

namespace AolAutomation::FakeClient::Wire {

// How a value of type T goes on the wire and comes off it.
template <typename T>
struct Codec;

// Handles and numbers as they are.
template <>
struct Codec<std::uint32_t> {
    static void Put(Writer& out, std::uint32_t value) { out.Number(value); }
    static std::uint32_t Get(Reader& in) { return in.Number(); }
};
// A page number by its bits.
template <>
struct Codec<std::int32_t> {
    static void Put(Writer& out, std::int32_t value) { out.Number(static_cast<std::uint32_t>(value)); }
    static std::int32_t Get(Reader& in) { return static_cast<std::int32_t>(in.Number()); }
};
// A switch as 1 or 0.
template <>
struct Codec<bool> {
    static void Put(Writer& out, bool value) { out.Number(value ? 1 : 0); }
    static bool Get(Reader& in) { return in.Number() != 0; }
};

// The others by the writer and the reader of the same name.
#define AOL_WIRE_CODEC(Type, Method)                                           \
    template <>                                                                \
    struct Codec<Type> {                                                       \
        static void Put(Writer& out, const Type& value) { out.Method(value); } \
        static Type Get(Reader& in) { return in.Method(); }                    \
    };
AOL_WIRE_CODEC(std::string, Text)
AOL_WIRE_CODEC(std::vector<std::string>, Texts)
AOL_WIRE_CODEC(std::vector<std::uint8_t>, Bytes)
AOL_WIRE_CODEC(std::vector<Received>, Messages)
AOL_WIRE_CODEC(std::vector<Member>, Members)
AOL_WIRE_CODEC(RoomLinkReaction, RoomLink)
AOL_WIRE_CODEC(SendIMReaction, SendIM)
AOL_WIRE_CODEC(std::vector<SentIM>, Sent)
AOL_WIRE_CODEC(IMSwitches, Switches)
AOL_WIRE_CODEC(std::vector<std::uint32_t>, Numbers)
AOL_WIRE_CODEC(std::vector<MenuItem>, Menu)
AOL_WIRE_CODEC(ProfileReaction, Profile)
AOL_WIRE_CODEC(ParentalControlsReaction, ParentalControls)
AOL_WIRE_CODEC(PreferencesReaction, Preferences)
AOL_WIRE_CODEC(std::vector<std::vector<bool>>, FlagLists)
AOL_WIRE_CODEC(std::vector<std::vector<std::string>>, Pages)
AOL_WIRE_CODEC(std::vector<SentMail>, Mails)
#undef AOL_WIRE_CODEC

// A request's bytes: its arguments one after another.
template <typename... Values>
std::string Encode(const Values&... values) {
    Writer out;
    (Codec<Values>::Put(out, values), ...);
    return out.Done();
}

// A reply's value; none for an operation with no result.
template <typename Result>
Result Decode(const std::string& reply) {
    if constexpr (std::is_void_v<Result>) {
        return;
    } else {
        Reader in(reply);
        return Codec<Result>::Get(in);
    }
}

// The client's side of one operation: reads the arguments whole, runs the operation on `target` and
// returns the reply's bytes; nothing for a request cut short.
template <typename Target, typename Part, typename Result, typename... Parameters>
std::optional<std::string> Answer(Target& target, Result (Part::*operation)(Parameters...), Reader& in) {
    // Braces read the arguments in order.
    std::tuple<std::decay_t<Parameters>...> arguments{Codec<std::decay_t<Parameters>>::Get(in)...};
    if (!in.Whole()) return std::nullopt;
    const auto call = [&](auto&... values) -> Result { return (target.*operation)(values...); };
    Writer out;
    if constexpr (std::is_void_v<Result>) {
        std::apply(call, arguments);
    } else {
        Codec<Result>::Put(out, std::apply(call, arguments));
    }
    return out.Done();
}

}  // namespace AolAutomation::FakeClient::Wire
