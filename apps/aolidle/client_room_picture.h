#pragma once
// The simulated client's chat room as the terminal's room pane reads it. The client greets the member who
// enters before anyone says anything; after that each line the room gets is copied once, into a bounded
// scrollback, when the pane next looks.

#include "client/window_handle.h"
#include "fakeclient/model/client_model.h"
#include "platform/tui/room_picture.h"

namespace AolIdle {

class ClientRoomPicture final : public Tui::RoomPicture {
  public:
    // `room` is the room shown, 0 for none.
    ClientRoomPicture(const AolAutomation::FakeClient::ClientModel& client, AolAutomation::WindowHandle room,
                      std::size_t scrollbackLines = Tui::Scrollback::kDefaultLines);

    bool Open() const override;
    std::u16string Name() const override;
    std::vector<std::u16string> Members() const override;
    const Tui::Scrollback& Lines() override;

  private:
    const AolAutomation::FakeClient::ClientModel& client_;
    AolAutomation::WindowHandle room_;
    Tui::Scrollback lines_;
    std::size_t copied_ = 0;  // the room's lines already in the scrollback, or dropped from it
};

}  // namespace AolIdle
