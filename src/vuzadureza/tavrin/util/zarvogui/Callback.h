#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace vuzadureza::tavrin::util::zarvogui
{

// A callback in the toolkit's convention: a function value that takes the widget firing it, or takes
// nothing. Either form converts to a Callback; an empty one is skipped when fired.
//
//     button->setOnClick([](Button& aButton) { ... });
//     button->setOnClick([this] { close(); });
template <typename Firing> class Callback
{
  public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <typename F>
    requires(!std::same_as<std::remove_cvref_t<F>, Callback> &&
             (std::invocable<F&, Firing&> || std::invocable<F&>)) Callback(F aFunction)
    {
        // An empty function value (or null function pointer) stays an empty callback. A lambda without
        // captures converts to bool through its function pointer, which is never null: it is not asked.
        if constexpr (std::is_pointer_v<F> || (std::is_class_v<F> && requires { &F::operator bool; }))
        {
            if (!static_cast<bool>(aFunction))
            {
                return;
            }
        }
        if constexpr (std::invocable<F&, Firing&>)
        {
            mFunction = std::move(aFunction);
        }
        else
        {
            mFunction = [function = std::move(aFunction)](Firing&) mutable { function(); };
        }
    }

    explicit operator bool() const { return static_cast<bool>(mFunction); }

    // Calls the function with the firing widget (a function without parameter ignores it); nothing when
    // empty.
    void operator()(Firing& aFiring) const
    {
        if (mFunction)
        {
            mFunction(aFiring);
        }
    }

  private:
    std::function<void(Firing&)> mFunction;
};

} // namespace vuzadureza::tavrin::util::zarvogui
