#pragma once
// Writing and sending mail through the client's own windows, and forwarding the mail open for reading.
// Fields are set with WM_SETTEXT and icons pressed with mouse-button messages; no key is typed.

#include <string>

namespace AolAutomation {

// Clicks the toolbar's 2nd icon, waits for a complete "Write Mail" window, sets recipients, subject and
// text and clicks its 14th icon; returns at once after the click. When no complete Write Mail window comes
// within the library's wait limit, returns without filling or pressing anything.
void SendMail(const std::u16string& to, const std::u16string& subject, const std::u16string& body);

// SendMail, telling whether the send icon was clicked: false at once when there is no Write Mail icon to
// press (no client), and when no complete Write Mail window came within the wait limit.
bool SendMailClicked(const std::u16string& to, const std::u16string& subject, const std::u16string& body);

// Forwards the open mail: clicks its 7th icon, waits for a complete mail to send, drops the first five
// characters of the proposed subject when asked (all of a shorter one), sets recipients and text, and
// clicks the forward window's 12th icon about once a second until it has gone (the open mail is then
// closed) or an Error window is open (both stay). Every wait ends at the library's wait limit, leaving the
// windows as they are. Without an open mail, or when it has no 7th icon, it ends at once: nothing is
// clicked, set or waited for, so a mail the user is writing is never filled or sent.
void ForwardMail(const std::u16string& to, const std::u16string& message, bool dropSubjectPrefix);

}  // namespace AolAutomation
