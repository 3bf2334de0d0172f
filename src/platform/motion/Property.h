#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace tovik {

/// A number that a tween drives: read when the tween begins, written on every step.
struct Property {
    std::function<double()> get;
    std::function<void(double)> set;

    /// A getter and setter of `object`, as in `Property::of(sprite, &Sprite::x, &Sprite::setX)`. An object made by
    /// `make<T>()` is held weakly: once it is gone the property reads 0 and writes nothing.
    template <class T, class Getter, class Setter>
    [[nodiscard]] static Property of(T* object, Getter getter, Setter setter) {
        if constexpr (std::is_base_of_v<Object, T>) {
            std::weak_ptr<const Object> life = static_cast<const Object*>(object)->weak_from_this();
            if (!life.expired()) {
                return {[life, object, getter]() -> double {
                            return life.expired() ? 0.0 : static_cast<double>(std::invoke(getter, object));
                        },
                        [life, object, setter](double value) {
                            if (!life.expired()) {
                                std::invoke(setter, object, value);
                            }
                        }};
            }
        }
        return {[object, getter]() -> double { return static_cast<double>(std::invoke(getter, object)); },
                [object, setter](double value) { std::invoke(setter, object, value); }};
    }

    /// A numeric field of `object`, held as above.
    template <class T, class Field>
    requires std::is_arithmetic_v<Field>
    [[nodiscard]] static Property of(T* object, Field T::*field) {
        return of(
            object, [field](T* self) { return self->*field; },
            [field](T* self, double value) { self->*field = static_cast<Field>(value); });
    }

    /// A plain number that outlives the tween, such as a field of the tween's owner.
    template <class Number>
    requires std::is_arithmetic_v<Number>
    [[nodiscard]] static Property of(Number& value) {
        Number* place = &value;
        return {[place]() -> double { return static_cast<double>(*place); },
                [place](double next) { *place = static_cast<Number>(next); }};
    }
};

} // namespace tovik
