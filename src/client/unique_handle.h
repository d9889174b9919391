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

template <typename Traits>
class UniqueHandle {
  public:
    using Value = typename Traits::Value;

    UniqueHandle() noexcept : value_(Traits::Invalid()) {}
    explicit UniqueHandle(Value value, Traits traits = Traits()) noexcept
        : value_(value), traits_(std::move(traits)) {}
    ~UniqueHandle() { Close(); }

    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept
        : value_(other.release()), traits_(std::move(other.traits_)) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) {
            Close();
            traits_ = std::move(other.traits_);
            value_ = other.release();
        }
        return *this;
    }

    Value get() const noexcept { return value_; }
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
