#pragma once
// Makes a table row from a routine itself: the kinds of its arguments and result come from its signature,
// so a row names only the routine, its arguments and its help.

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "apps/aolctl/argument_text.h"
#include "apps/aolctl/memory_controls.h"
#include "apps/aolctl/routine.h"
#include "client/utf8_text.h"

namespace AolCtl::Binding {

// How one parameter type is read from its word, handed to the routine and shown after the call.
template <typename P>
struct Arg;

template <>
struct Arg<const std::u16string&> {
    static constexpr ArgKind kKind = ArgKind::Text;
    using Storage = std::u16string;
    static bool Read(std::string_view word, Storage& s) { return s = AolAutomation::FromUtf8(word), true; }
    static const std::u16string& Pass(Storage& s) { return s; }
    static std::optional<Output> Show(Storage&) { return std::nullopt; }
};
template <>
struct Arg<std::u16string_view> : Arg<const std::u16string&> {
    static std::u16string_view Pass(Storage& s) { return s; }
};
template <>
struct Arg<std::string_view> {
    static constexpr ArgKind kKind = ArgKind::Text;
    using Storage = std::string;
    static bool Read(std::string_view word, Storage& s) { return s = word, true; }
    static std::string_view Pass(Storage& s) { return s; }
    static std::optional<Output> Show(Storage&) { return std::nullopt; }
};
template <>
struct Arg<std::u16string&> {
    static constexpr ArgKind kKind = ArgKind::InOutText;
    using Storage = std::u16string;
    static bool Read(std::string_view word, Storage& s) { return s = AolAutomation::FromUtf8(word), true; }
    static std::u16string& Pass(Storage& s) { return s; }
    static std::optional<Output> Show(Storage& s) { return TextOutput{s}; }
};
template <>
struct Arg<std::int32_t> {
    static constexpr ArgKind kKind = ArgKind::Number;
    using Storage = std::int32_t;
    static bool Read(std::string_view word, Storage& s) {
        const auto value = ReadNumber(word);
        return value && (s = *value, true);
    }
    static std::int32_t Pass(Storage& s) { return s; }
    static std::optional<Output> Show(Storage&) { return std::nullopt; }
};
template <>
struct Arg<std::uint32_t> {
    static constexpr ArgKind kKind = ArgKind::Handle;
    using Storage = std::uint32_t;
    static bool Read(std::string_view word, Storage& s) {
        const auto value = ReadHandle(word);
        return value && (s = *value, true);
    }
    static std::uint32_t Pass(Storage& s) { return s; }
    static std::optional<Output> Show(Storage&) { return std::nullopt; }
};
template <>
struct Arg<bool> {
    static constexpr ArgKind kKind = ArgKind::Bool;
    using Storage = bool;
    static bool Read(std::string_view word, Storage& s) {
        const auto value = ReadBool(word);
        return value && (s = *value, true);
    }
    static bool Pass(Storage& s) { return s; }
    static std::optional<Output> Show(Storage&) { return std::nullopt; }
};
template <>
struct Arg<const std::vector<std::uint32_t>&> {
    static constexpr ArgKind kKind = ArgKind::Keys;
    using Storage = std::vector<std::uint32_t>;
    static bool Read(std::string_view word, Storage& s) {
        auto value = ReadKeys(word);
        return value && (s = std::move(*value), true);
    }
    static const Storage& Pass(Storage& s) { return s; }
    static std::optional<Output> Show(Storage&) { return std::nullopt; }
};
template <>
struct Arg<AolAutomation::ProgramList&> {
    static constexpr ArgKind kKind = ArgKind::List;
    using Storage = AolAutomation::MemoryList;
    static bool Read(std::string_view word, Storage& s) { return s = Storage(ReadItems(word)), true; }
    static AolAutomation::ProgramList& Pass(Storage& s) { return s; }
    static std::optional<Output> Show(Storage& s) { return ListOutput{s.Items()}; }
};
template <>
struct Arg<AolAutomation::ProgramCombo&> {
    static constexpr ArgKind kKind = ArgKind::Combo;
    using Storage = AolAutomation::MemoryCombo;
    static bool Read(std::string_view word, Storage& s) { return s = Storage(ReadItems(word), {}), true; }
    static AolAutomation::ProgramCombo& Pass(Storage& s) { return s; }
    static std::optional<Output> Show(Storage& s) { return ComboOutput{s.Items(), s.Text()}; }
};
template <>
struct Arg<AolAutomation::ProgramTextBox&> {
    static constexpr ArgKind kKind = ArgKind::TextBox;
    using Storage = AolAutomation::MemoryTextBox;
    static bool Read(std::string_view word, Storage& s) {
        return s = Storage(AolAutomation::FromUtf8(word)), true;
    }
    static AolAutomation::ProgramTextBox& Pass(Storage& s) { return s; }
    static std::optional<Output> Show(Storage& s) { return TextOutput{s.Text()}; }
};
template <>
struct Arg<AolAutomation::ProgramForm&> {
    static constexpr ArgKind kKind = ArgKind::Form;
    // A form has no default place: it is made from the word.
    using Storage = std::optional<MemoryForm>;
    static bool Read(std::string_view word, Storage& s) {
        const auto edges = ReadEdges(word);
        return edges && (s.emplace(edges->first, edges->second), true);
    }
    static AolAutomation::ProgramForm& Pass(Storage& s) { return *s; }
    static std::optional<Output> Show(Storage& s) { return FormOutput{s->Left(), s->Top()}; }
};

// How a return type becomes a result.
template <typename R>
struct Give;
template <>
struct Give<void> {
    static constexpr ResultKind kKind = ResultKind::None;
};
template <>
struct Give<std::u16string> {
    static constexpr ResultKind kKind = ResultKind::Text;
    static Result Make(std::u16string value) { return value; }
};
template <>
struct Give<std::u16string&> {
    static constexpr ResultKind kKind = ResultKind::Text;
    static Result Make(const std::u16string& value) { return value; }
};
template <>
struct Give<std::int32_t> {
    static constexpr ResultKind kKind = ResultKind::Number;
    static Result Make(std::int32_t value) { return std::int64_t{value}; }
};
template <>
struct Give<std::int16_t> {
    static constexpr ResultKind kKind = ResultKind::Number;
    static Result Make(std::int16_t value) { return std::int64_t{value}; }
};
template <>
struct Give<bool> {
    static constexpr ResultKind kKind = ResultKind::Bool;
    static Result Make(bool value) { return value; }
};
template <>
struct Give<std::uint32_t> {
    static constexpr ResultKind kKind = ResultKind::Handle;
    static Result Make(std::uint32_t value) { return HandleValue{value}; }
};
template <>
struct Give<std::optional<std::u16string>> {
    static constexpr ResultKind kKind = ResultKind::MaybeText;
    static Result Make(std::optional<std::u16string> value) { return value; }
};

template <typename F>
struct Signature;
template <typename R, typename... Ps>
struct Signature<R (*)(Ps...)> {
    using Return = R;
    using Params = std::tuple<Ps...>;
    static constexpr std::size_t kArity = sizeof...(Ps);
};

template <auto F>
using SignatureOf = Signature<decltype(F)>;

template <auto F, std::size_t... I>
Outcome CallWith([[maybe_unused]] std::span<const std::string> words, std::index_sequence<I...>) {
    using Params = typename SignatureOf<F>::Params;
    using Return = typename SignatureOf<F>::Return;
    std::tuple<typename Arg<std::tuple_element_t<I, Params>>::Storage...> storage;
    Outcome outcome;
    const bool read = ([&] {
        if (Arg<std::tuple_element_t<I, Params>>::Read(words[I], std::get<I>(storage))) return true;
        outcome.badArgument = I;
        return false;
    }() && ...);
    if (!read) return outcome;
    if constexpr (std::is_void_v<Return>) {
        F(Arg<std::tuple_element_t<I, Params>>::Pass(std::get<I>(storage))...);
    } else {
        outcome.result =
            Give<Return>::Make(F(Arg<std::tuple_element_t<I, Params>>::Pass(std::get<I>(storage))...));
    }
    (
        [&] {
            // An edited text that the routine also gives back is printed once, as its result.
            if (Arg<std::tuple_element_t<I, Params>>::kKind == ArgKind::InOutText && !std::is_void_v<Return>)
                return;
            if (auto shown = Arg<std::tuple_element_t<I, Params>>::Show(std::get<I>(storage)))
                outcome.outputs.push_back(std::move(*shown));
        }(),
        ...);
    return outcome;
}

template <auto F>
Outcome Call(std::span<const std::string> words) {
    return CallWith<F>(words, std::make_index_sequence<SignatureOf<F>::kArity>{});
}

template <auto F, std::size_t... I>
std::vector<Param> ParamsOf(const std::array<std::string_view, sizeof...(I)>& names,
                            std::index_sequence<I...>) {
    using Params = typename SignatureOf<F>::Params;
    return {Param{Arg<std::tuple_element_t<I, Params>>::kKind, names[I]}...};
}

}  // namespace AolCtl::Binding

namespace AolCtl {

// A row for routine F: its name as the library spells it, its subsystem, a name for each argument, and one
// line of help. Rows are written through AOL_ROW, which takes the name from the routine itself.
template <auto F>
Routine Row(std::string_view name, Group group,
            const std::array<std::string_view, Binding::SignatureOf<F>::kArity>& argumentNames,
            std::string_view help) {
    using Return = typename Binding::SignatureOf<F>::Return;
    return Routine{
        group,
        name,
        Binding::ParamsOf<F>(argumentNames, std::make_index_sequence<Binding::SignatureOf<F>::kArity>{}),
        Binding::Give<Return>::kKind,
        help,
        &Binding::Call<F>};
}

}  // namespace AolCtl

// A row for `routine`, named as it is written here (a namespaced one with its namespace, as in
// "SendIMWindow::In"), then its group, argument names and help:
//     AOL_ROW(ChatSend, Group::Chat, {"text"}, "Types TEXT into the open room and presses Enter."),
#define AOL_ROW(routine, ...) ::AolCtl::Row<&routine>(#routine, __VA_ARGS__)
