#pragma once

#include <tuple>

#include "engine/content/Schema.h"

namespace engine {

/// A list with one value for each type.
template <class... T>
struct Codec<std::tuple<T...>> {
    static void Read(std::tuple<T...>& values, const Node& node, Reader& reader) {
        if (!node.IsList() || node.size() != sizeof...(T)) return node.Error("expected a list of {}", sizeof...(T));
        auto item = node.begin();
        std::apply([&](T&... value) { (Codec<T>::Read(value, *item++, reader), ...); }, values);
    }
    static void Copy(std::tuple<T...>& to, const std::tuple<T...>& from, const Remap& remap) {
        [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
            (Codec<T>::Copy(std::get<kIndex>(to), std::get<kIndex>(from), remap), ...);
        }
        (std::index_sequence_for<T...>());
    }
};

namespace detail {

template <auto kMethod, class Result, class Owner, class... Parameter>
constexpr auto Unpacking(Result (Owner::*)(Parameter...)) {
    return +[](Owner& self, const std::tuple<typename Argument<Parameter>::Stored...>& values) {
        std::apply([&](const auto&... value) { (self.*kMethod)(value...); }, values);
    };
}

}  // namespace detail

/// Makes an action of a method with several parameters, which content gives as a list, `with: [0, 1.5, OutQuad]`:
///
///     schema.Action("Fade", kListAction<&Lamp::Fade>);
template <auto kMethod>
inline constexpr auto kListAction = detail::Unpacking<kMethod>(kMethod);

}  // namespace engine
