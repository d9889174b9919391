#pragma once
// Sole ownership of a handle that must be given back exactly once (a process handle, a GDI object, a device
// context, an event): it is given back when its owner goes, however the owner's scope is left, a thrown
// exception included. The traits say what holds nothing and how the handle is given back:
//
//   struct Traits {
//       using Value = ...;                        // the handle, or a small struct when closing needs more
//       static Value Invalid() noexcept;          // the value that owns nothing
//       void Close(Value value) const noexcept;   // gives a valid value back; may carry state of its own
//   };

#include <utility>

namespace AolAutomation {

// The sole owner of one handle, given back through Traits::Close when the owner goes or takes another.
template <typename Traits>
class UniqueHandle {
  public:
    using Value = typename Traits::Value;  // The handle as the traits hold it.

    // Owns nothing.
    UniqueHandle() noexcept : value_(Traits::Invalid()) {}
    // Owns `value` (nothing when it is Traits::Invalid()), to be given back through `traits`.
    explicit UniqueHandle(Value value, Traits traits = Traits()) noexcept
        : value_(value), traits_(std::move(traits)) {}
    // Gives the owned handle back, if any.
    ~UniqueHandle() { Close(); }

    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    // Takes over what `other` owns, with its traits; `other` owns nothing after.
    UniqueHandle(UniqueHandle&& other) noexcept
        : value_(other.release()), traits_(std::move(other.traits_)) {}
    // Gives back the handle owned so far, then takes over what `other` owns, with its traits; `other` owns
    // nothing after. Assigning a handle to itself changes nothing.
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) {
            Close();
            traits_ = std::move(other.traits_);
            value_ = other.release();
        }
        return *this;
    }

    // The owned handle, still owned; Traits::Invalid() when there is none.
    Value get() const noexcept { return value_; }
    // Whether a handle is owned.
    explicit operator bool() const noexcept { return !(value_ == Traits::Invalid()); }

    // Gives the owned handle back (if any) and takes `value` in its place.
    void reset(Value value = Traits::Invalid()) noexcept {
        Close();
        value_ = value;
    }
    // Hands the handle to the caller, who closes it from now on.
    [[nodiscard]] Value release() noexcept { return std::exchange(value_, Traits::Invalid()); }

  private:
    void Close() noexcept {
        if (!(value_ == Traits::Invalid())) traits_.Close(std::exchange(value_, Traits::Invalid()));
    }

    Value value_;
    [[no_unique_address]] Traits traits_;
};

}  // namespace AolAutomation
