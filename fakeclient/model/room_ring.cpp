// A room's latest lines in one fixed block: a ring of slots and a ring of bytes.

#include "fakeclient/model/room_ring.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace AolAutomation::FakeClient {

namespace {

// A slot's offsets and sizes are 32 bits wide.
constexpr std::size_t kMostBytes = std::numeric_limits<std::uint32_t>::max();

}  // namespace

RoomRing::RoomRing(std::size_t lines, std::size_t bytes)
    : lines_(std::max<std::size_t>(lines, 1)), bytes_(std::clamp<std::size_t>(bytes, 1, kMostBytes)) {
    const std::size_t slotBytes = lines_ * sizeof(Slot);
    block_.reset(new std::byte[slotBytes + bytes_]);
    // Every page written now, so the room's resident memory does not grow as it fills.
    std::memset(block_.get(), 0, slotBytes + bytes_);
}

void RoomRing::DropOldest() {
    const Slot& oldest = Slots()[oldest_];
    used_ -= oldest.speaker + oldest.text;
    oldest_ = (oldest_ + 1) % lines_;
    --kept_;
    ++dropped_;
}

void RoomRing::Push(std::string_view speaker, std::string_view text) {
    speaker = speaker.substr(0, bytes_);
    text = text.substr(0, bytes_ - speaker.size());
    const std::size_t size = speaker.size() + text.size();
    while (kept_ == lines_ || used_ + size > bytes_)
        DropOldest();
    Slot& slot = Slots()[(oldest_ + kept_) % lines_];
    char* const bytes = Bytes();
    slot = Slot{static_cast<std::uint32_t>(end_), static_cast<std::uint32_t>(speaker.size()),
                static_cast<std::uint32_t>(text.size())};
    for (std::string_view part : {speaker, text}) {
        if (part.empty()) continue;
        // A part that runs past the end of the bytes goes on at their start.
        const std::size_t before = std::min(part.size(), bytes_ - end_);
        std::memcpy(bytes + end_, part.data(), before);
        std::memcpy(bytes, part.data() + before, part.size() - before);
        end_ = (end_ + part.size()) % bytes_;
    }
    used_ += size;
    ++kept_;
}

void RoomRing::CopyOut(std::size_t at, std::size_t size, std::string& into) const {
    const std::size_t before = std::min(size, bytes_ - at);
    const char* const bytes = Bytes();
    into.append(bytes + at, before);
    into.append(bytes, size - before);
}

RoomLine RoomRing::LineOf(const Slot& slot) const {
    RoomLine line;
    CopyOut(slot.at, slot.speaker, line.speaker);
    CopyOut((slot.at + slot.speaker) % bytes_, slot.text, line.text);
    return line;
}

std::vector<RoomLine> RoomRing::From(std::size_t first) const {
    std::vector<RoomLine> lines;
    const std::size_t skip = first > dropped_ ? first - dropped_ : 0;
    if (skip >= kept_) return lines;
    lines.reserve(kept_ - skip);
    for (std::size_t i = skip; i < kept_; ++i)
        lines.push_back(LineOf(SlotOf(i)));
    return lines;
}

RoomLine RoomRing::Latest() const {
    return kept_ == 0 ? RoomLine{} : LineOf(SlotOf(kept_ - 1));
}

std::string RoomRing::Texts(std::string_view separator) const {
    std::string texts;
    for (std::size_t i = 0; i < kept_; ++i) {
        if (i > 0) texts += separator;
        const Slot& slot = SlotOf(i);
        CopyOut((slot.at + slot.speaker) % bytes_, slot.text, texts);
    }
    return texts;
}

}  // namespace AolAutomation::FakeClient
