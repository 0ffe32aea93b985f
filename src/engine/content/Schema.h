#pragma once

#include "engine/content/Codec.h"

namespace engine {
namespace detail {

/// How an action's argument is kept between loading and the call.
template <class Parameter>
struct Argument {
    using Value = std::remove_cvref_t<Parameter>;
    using Stored = std::conditional_t<std::is_same_v<Value, std::string_view>, std::string, Value>;
};
template <class T>
struct Argument<T*> {
    using Stored = Ref<std::remove_const_t<T>>;
};

}  // namespace detail

/// What a class's `static void Describe(Schema<T>&)` fills in. One description serves loading, cloning, the
/// content check and action lists.
template <class T>
class Schema {
public:
    explicit Schema(Type& type) : m_type(type) {}

    /// Takes over the fields and actions of a base class. A class without a Describe of its own does so by itself.
    template <class Base>
    Schema& Inherit() {
        m_type.Add(Type::Base{&TypeOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(&Self(self)); }});
        return *this;
    }

    /// A value that content sets and clones copy. For a text that names something, give the rule that checks it.
    template <class Value, class Owner>
    Schema& Field(std::string_view name, Value Owner::*member, TextRule rule = nullptr) {
        m_type.Add(
            Type::Field{name, &detail::kValueOps<Value>, &Locate<Value Owner::*>, detail::ErasedPointer(member), rule});
        return *this;
    }

    /// An operation with at most one parameter that action lists may call.
    template <class Result, class Owner, class... Parameter>
    Schema& Action(std::string_view name, Result (Owner::*method)(Parameter...)) {
        return AddAction<Parameter...>(name, method);
    }
    template <class Result, class Owner, class... Parameter>
    Schema& Action(std::string_view name, Result (Owner::*method)(Parameter...) const) {
        return AddAction<Parameter...>(name, method);
    }
    /// For overloads and default arguments: `Action("Play", +[](Horn& horn) { horn.Play(); })`.
    template <class Result, class... Parameter>
    Schema& Action(std::string_view name, Result (*function)(T&, Parameter...)) {
        return AddAction<Parameter...>(name, function);
    }

private:
    static T& Self(void* self) { return *static_cast<T*>(self); }

    template <class Member>
    static void* Locate(void* self, detail::ErasedPointer member) {
        return &(Self(self).*member.As<Member>());
    }

    template <class Function, class... Stored>
    static void Invoke(void* self, detail::ErasedPointer function, [[maybe_unused]] const void* argument) {
        std::invoke(function.As<Function>(), Self(self), *static_cast<const Stored*>(argument)...);
    }

    template <class... Parameter, class Function>
    Schema& AddAction(std::string_view name, Function function) {
        static_assert(sizeof...(Parameter) <= 1, "An action takes at most one parameter");
        Type::Action action{name, nullptr, nullptr, &Invoke<Function, typename detail::Argument<Parameter>::Stored...>,
                            detail::ErasedPointer(function)};
        (SetParameter<typename detail::Argument<Parameter>::Stored>(action), ...);
        m_type.Add(action);
        return *this;
    }

    template <class Stored>
    static void SetParameter(Type::Action& action) {
        action.parameter = &detail::kValueOps<Stored>;
        action.newArgument = []() -> std::shared_ptr<void> { return std::make_shared<Stored>(); };
    }

    Type& m_type;
};

namespace detail {

template <class T, class Owner>
void DescribeInto(Type& type, void (*describe)(Schema<Owner>&)) {
    Schema<T> schema(type);
    if constexpr (std::is_same_v<T, Owner>) {
        describe(schema);
    } else {
        schema.template Inherit<Owner>();
    }
}

template <class T>
Object* Create() {
    return new T();
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
    static const Type type = [] {
        Type described;
        if constexpr (detail::Described<T>) detail::DescribeInto<T>(described, &T::Describe);
        return described;
    }();
    return type;
}

}  // namespace engine

#define ENGINE_JOIN_NOW(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_NOW(a, b)

/// Lets content name a component or data asset, and lets it be cloned. Write it once, in the class's .cpp file, with
/// the full name: `ENGINE_TYPE(SL::Windmill);` makes "SL.Windmill".
#define ENGINE_TYPE(Class)                                                           \
    static const ::engine::Types::Registration ENGINE_JOIN(kRegistration, __LINE__)( \
        #Class, typeid(Class), &::engine::TypeOf<Class>, &::engine::detail::Create<Class>)
