#pragma once
// Mail in one include: the mailbox and its lists, mail windows, sending and forwarding, the screen-name
// check and the clean-up sweeps.

#include "automation/mail/compose_controls.h"
#include "automation/mail/error_window.h"
#include "automation/mail/mail_entry.h"
#include "automation/mail/mail_lists.h"
#include "automation/mail/mail_sweeps.h"
#include "automation/mail/mail_windows.h"
#include "automation/mail/mailbox.h"
#include "automation/mail/screen_name_check.h"
#include "automation/mail/send_mail.h"
