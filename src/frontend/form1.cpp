#include "frontend/form1.h"

#include <algorithm>

#include "automation/chat/chat_room.h"
#include "client/pause.h"
#include "client/window_primitives.h"
#include "frontend/announcements.h"
#include "frontend/box_texts.h"

namespace AolIdle {

using AolAutomation::ChatSend;
using AolAutomation::Pause;

namespace {

constexpr std::u16string_view kBoxTitle = u"Read";

}  // namespace

std::u16string NextCount(std::u16string_view counter) {
    // Decimal arithmetic on the digits themselves, so no count is ever too large.
    const auto digitsEnd =
        std::find_if(counter.begin(), counter.end(), [](char16_t c) { return c < u'0' || c > u'9'; });
    std::u16string number(counter.begin(), digitsEnd);
    number.erase(0, std::min(number.find_first_not_of(u'0'), number.size()));
    if (number.empty()) return u"1";
    for (auto digit = number.rbegin(); digit != number.rend(); ++digit) {
        if (*digit != u'9') {
            ++*digit;
            return number;
        }
        *digit = u'0';
    }
    return u"1" + number;
}

void Form1::StepCounter() {
    engine_.SetText(ControlId::Label1, NextCount(engine_.Text(ControlId::Label1)));
}

void Form1::Load() {
    ChatSend(LoadNotice());
    Pause(1);
    ChatSend(GetItNotice(settings_.getItAt));
    AolAutomation::StayOnTop(engine_.FormWindow());
}

void Form1::CloseRequest() {
    // Never refused, whatever asked for it.
    ChatSend(UnloadNotice());
    Pause(0);
    ChatSend(GetItNotice(settings_.getItAt));
    engine_.EndProgram();
}

void Form1::Click(ControlId control) {
    switch (control) {
        case ControlId::Command1:
            return Command1Click();
        case ControlId::Command2:
            return Command2Click();
        case ControlId::Command3:
            return Command3Click();
        case ControlId::Command4:
            return Command4Click();
        case ControlId::Command5:
            return Command5Click();
        case ControlId::Command6:
            return Command6Click();
        case ControlId::Text1:
        case ControlId::Label1:
            return;
    }
}

void Form1::Command1Click() {
    ChatSend(IdleHeader());
    Pause(1);
    // Text and counter are read after the pause: another event may have changed them meanwhile.
    ChatSend(StartReasonLine(engine_.Text(ControlId::Text1), engine_.Text(ControlId::Label1)));
    StepCounter();
    engine_.SetTimer1Enabled(true);
}

void Form1::Timer1Tick() {
    ChatSend(IdleHeader());
    Pause(0);
    ChatSend(TimerReasonLine(engine_.Text(ControlId::Text1), engine_.Text(ControlId::Label1)));
    StepCounter();
}

void Form1::Command2Click() {
    engine_.SetTimer1Enabled(false);
    ChatSend(NoLongerIdleNotice());
    engine_.SetText(ControlId::Label1, u"0");
}

void Form1::Command3Click() {
    engine_.ShowMessageBox(kBoxTitle, GreetingsText());
    ChatSend(GreetsReadNotice());
}

void Form1::Command4Click() {
    engine_.ShowMessageBox(kBoxTitle, ReadmeText(settings_.getItAt));
    ChatSend(ReadmeReadNotice());
}

void Form1::Command5Click() {
    // Ends without a close request, so the close-request lines are not posted as well.
    ChatSend(UnloadNotice());
    Pause(1);
    ChatSend(GetItNotice(settings_.getItAt));
    engine_.EndProgram();
}

void Form1::Command6Click() {
    engine_.Minimize();
    ChatSend(MiniNotice());
}

}  // namespace AolIdle
