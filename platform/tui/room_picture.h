#pragma once
// What the room pane shows of a chat room, read through a small interface so that the pane knows nothing
// of the client behind it: whether a room is open, its name and members, and its last lines, newest last,
// in a scrollback of bounded size, so that a room idled in for a week costs what one of an hour does.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace AolIdle::Tui {

struct RoomLinePicture {
    std::u16string speaker;
    std::u16string text;
    friend bool operator==(const RoomLinePicture&, const RoomLinePicture&) = default;
};

// The last lines of a room; beyond its capacity the oldest line goes as each new one comes.
class Scrollback {
  public:
    static constexpr std::size_t kDefaultLines = 10000;

    explicit Scrollback(std::size_t capacity = kDefaultLines);

    void Add(RoomLinePicture line);
    std::size_t Size() const { return lines_.size(); }
    std::size_t Capacity() const { return capacity_; }
    // The line `back` lines before the newest (0 is the newest); `back` is below Size().
    const RoomLinePicture& FromNewest(std::size_t back) const;

  private:
    std::size_t capacity_;
    std::deque<RoomLinePicture> lines_;
};

class RoomPicture {
  public:
    virtual ~RoomPicture() = default;
    // Whether a room is open; when none is, the rest is empty.
    virtual bool Open() const = 0;
    virtual std::u16string Name() const = 0;
    virtual std::vector<std::u16string> Members() const = 0;
    // The room's lines, brought up to date with what it has said since the last call.
    virtual const Scrollback& Lines() = 0;
};

}  // namespace AolIdle::Tui
