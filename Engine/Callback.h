#pragma once

#include "Engine/Object.h"

#include <functional>
#include <type_traits>

namespace engine {

namespace detail {

/// Calls `function` with all of the arguments, or without as many leading ones as it does not take.
template <class Function>
void callWithTail(Function& function)
{
    function();
}

template <class Function, class First, class... Rest>
void callWithTail(Function& function, First&& first, Rest&&... rest)
{
    if constexpr (std::is_invocable_v<Function&, First, Rest...>)
        function(std::forward<First>(first), std::forward<Rest>(rest)...);
    else
        callWithTail(function, std::forward<Rest>(rest)...);
}

} // namespace detail

/// A target and one of its members, written `{this, &Screen::onDone}`. Calling it does nothing when it is empty or
/// the target is gone. The member may leave out leading arguments, such as the sender, that it has no use for.
template <class... Args>
class Callback
{
public:
    Callback() = default;

    template <class Target, class Class, class Result, class... Params>
    Callback(Target* target, Result (Class::*member)(Params...))
        : Callback(target, [target, member](Params... params) { (target->*member)(std::forward<Params>(params)...); })
    {}

    /// A function that is only called while `target` lives.
    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) Callback(const Object* target, Function function)
        : m_function([alive = WeakPtr<const Object>(target), function](Args... args) mutable {
              if (alive)
                  detail::callWithTail(function, std::forward<Args>(args)...);
          })
    {}

    /// A function that depends on no object.
    template <class Function>
    requires std::is_class_v<Function> && requires
    {
        &Function::operator();
    } &&(!std::is_same_v<Function, Callback>)Callback(Function function)
        : m_function([function](Args... args) mutable { detail::callWithTail(function, std::forward<Args>(args)...); })
    {}

    explicit operator bool() const { return static_cast<bool>(m_function); }

    void operator()(Args... args) const
    {
        // Through a copy, since the call may replace this callback or destroy its holder.
        if (const auto function = m_function)
            function(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> m_function;
};

} // namespace engine
