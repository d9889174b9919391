#include "frontend/box_texts.h"

namespace AolIdle {

std::u16string GreetingsText() {
    return u"SkaterDude77, xXLiLMiSsXx, DJ Fuzzbox, Rydr0n, KatNip19, MadHatterz, Zer0Kool99, BluJayFlyr, "
           u"SpiffyTee, GrooveMonk, NetRat42, and anyone else who i forgot";
}

std::u16string ReadmeText(std::u16string_view getItAt) {
    std::u16string text =
        u"Thank you for downloading mossydrumz idle 1.0 and for giving it a try. This program is meant for "
        u"useful purposes only: it "
        u"lets the people in your chat room know that you have stepped away and why. The interface is a big "
        u"step up from the beta that came before, and it will get better again in version 2.0, which I "
        u"expect "
        u"to have done by the end of August. The window is kept small on purpose, because when you are "
        u"idle the last thing you want is a big window covering up the room you are "
        u"keeping an eye on. You should only get this "
        u"program from ";
    text += getItAt;
    text +=
        u" or from another member who got it there. If you got it anywhere else, please tell me by instant "
        u"message at MossyDrumz so I can look into it. This program is not meant to harm anyone or anything: "
        u"it does nothing to your account or your computer except post a few lines in the room you are in. "
        u"Have fun, stay idle, and see you in the chat rooms. Later, Drumz";
    return text;
}

}  // namespace AolIdle
