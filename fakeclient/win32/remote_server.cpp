#include "fakeclient/win32/remote_server.h"

#include "fakeclient/win32/wire.h"

namespace AolAutomation::FakeClient {

namespace {

// The instant-message requests.
std::optional<std::string> ServeIM(ClientModel& model, Wire::Command command, Wire::Reader& in) {
    using Wire::Command;
    Wire::Writer out;
    switch (command) {
        case Command::OpenIM: {
            const std::string sender = in.Text();
            const std::string prefix = in.Text();
            if (!in.Whole()) return std::nullopt;
            return out.Number(model.OpenIM(sender, prefix)).Done();
        }
        case Command::IMArrives: {
            const WindowHandle window = in.Number();
            const std::string message = in.Text();
            if (!in.Whole()) return std::nullopt;
            model.IMArrives(window, message);
            return out.Done();
        }
        case Command::IMConversation: {
            const WindowHandle window = in.Number();
            if (!in.Whole()) return std::nullopt;
            return out.Texts(model.IMConversation(window)).Done();
        }
        case Command::SetSendIMReaction: {
            const SendIMReaction reaction = in.SendIM();
            if (!in.Whole()) return std::nullopt;
            model.SetSendIMReaction(reaction);
            return out.Done();
        }
        case Command::IMsSent:
            return out.Sent(model.IMsSent()).Done();
        case Command::IMSwitchState:
            return out.Switches(model.IMSwitchState()).Done();
        default:
            return std::nullopt;
    }
}

// The mail requests.
std::optional<std::string> ServeMail(ClientModel& model, Wire::Command command, Wire::Reader& in) {
    using Wire::Command;
    Wire::Writer out;
    switch (command) {
        case Command::OpenMailbox: {
            const std::vector<std::vector<std::string>> pages = in.Pages();
            if (!in.Whole()) return std::nullopt;
            return out.Number(model.OpenMailbox(pages)).Done();
        }
        case Command::OpenIncomingMailWindow:
        case Command::SetKnownScreenNames: {
            const std::vector<std::string> texts = in.Texts();
            if (!in.Whole()) return std::nullopt;
            if (command == Command::SetKnownScreenNames) {
                model.SetKnownScreenNames(texts);
            } else {
                out.Number(model.OpenIncomingMailWindow(texts));
            }
            return out.Done();
        }
        case Command::MailEntries: {
            const WindowHandle window = in.Number();
            const auto page = static_cast<std::int32_t>(in.Number());
            if (!in.Whole()) return std::nullopt;
            return out.Texts(model.MailEntries(window, page)).Done();
        }
        case Command::SetMailRemoveRefused: {
            const bool refused = in.Number() != 0;
            if (!in.Whole()) return std::nullopt;
            model.SetMailRemoveRefused(refused);
            return out.Done();
        }
        case Command::MailsSent:
            return out.Mails(model.MailsSent()).Done();
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> Serve(ClientSide& side, std::uint32_t command, const std::string& payload) {
    using Wire::Command;
    Wire::Reader in(payload);
    Wire::Writer out;
    ClientModel& model = side.Model();
    // Each request is read whole before the client acts on it; a short one is refused.
    switch (static_cast<Command>(command)) {
        case Command::OpenRoom: {
            const std::string name = in.Text();
            const std::vector<Member> members = in.Members();
            if (!in.Whole()) return std::nullopt;
            return out.Number(model.OpenRoom(name, members)).Done();
        }
        case Command::OpenChild:
        case Command::ShowDialog: {
            const std::string caption = in.Text();
            const std::vector<std::string> list = in.Texts();
            if (!in.Whole()) return std::nullopt;
            out.Number(static_cast<Command>(command) == Command::OpenChild ? model.OpenChild(caption, list)
                                                                           : model.ShowDialog(caption, list));
            return out.Done();
        }
        case Command::SetRoomLinkReaction: {
            const RoomLinkReaction reaction = in.RoomLink();
            if (!in.Whole()) return std::nullopt;
            model.SetRoomLinkReaction(reaction);
            return out.Done();
        }
        case Command::ShowWelcome:
        case Command::OpenStallingWindow: {
            const std::string text = in.Text();
            if (!in.Whole()) return std::nullopt;
            out.Number(static_cast<Command>(command) == Command::ShowWelcome ? model.ShowWelcome(text)
                                                                             : side.OpenStallingWindow(text));
            return out.Done();
        }
        case Command::PlantMemory: {
            const std::vector<std::uint8_t> bytes = in.Bytes();
            if (!in.Whole()) return std::nullopt;
            out.Number(side.PlantMemory(bytes));
            return out.Done();
        }
        case Command::CloseWindow:
        case Command::Transcript:
        case Command::MessagesReceived:
        case Command::InputBox: {
            const WindowHandle window = in.Number();
            if (!in.Whole()) return std::nullopt;
            switch (static_cast<Command>(command)) {
                case Command::CloseWindow:
                    model.CloseWindow(window);
                    break;
                case Command::Transcript:
                    out.Texts(model.Transcript(window));
                    break;
                case Command::MessagesReceived:
                    out.Messages(model.MessagesReceived(window));
                    break;
                default:
                    out.Number(model.InputBox(window));
                    break;
            }
            return out.Done();
        }
        case Command::KeywordsReceived:
            return out.Texts(model.KeywordsReceived()).Done();
        // The menus and the account windows.
        case Command::SetMenuBar: {
            const std::vector<MenuItem> bar = in.Menu();
            if (!in.Whole()) return std::nullopt;
            model.SetMenuBar(bar);
            return out.Done();
        }
        case Command::CommandsRun:
            return out.Numbers(model.CommandsRun()).Done();
        case Command::SetProfile: {
            const std::string name = in.Text();
            const ProfileReaction reaction = in.Profile();
            if (!in.Whole()) return std::nullopt;
            model.SetProfile(name, reaction);
            return out.Done();
        }
        case Command::SetParentalControlsReaction: {
            const ParentalControlsReaction reaction = in.ParentalControls();
            if (!in.Whole()) return std::nullopt;
            model.SetParentalControlsReaction(reaction);
            return out.Done();
        }
        case Command::SetPreferencesReaction: {
            const PreferencesReaction reaction = in.Preferences();
            if (!in.Whole()) return std::nullopt;
            model.SetPreferencesReaction(reaction);
            return out.Done();
        }
        case Command::MailPreferencesApplied:
            return out.FlagLists(model.MailPreferencesApplied()).Done();
        case Command::Frame:
            return out.Number(model.Frame()).Done();
        case Command::KeywordBox:
            return out.Number(model.KeywordBox()).Done();
        default:
            if (auto reply = ServeIM(model, static_cast<Command>(command), in)) return reply;
            return ServeMail(model, static_cast<Command>(command), in);
    }
}

}  // namespace AolAutomation::FakeClient
