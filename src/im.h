#pragma once
// Instant messages in one include: finding, reading and closing them, sending and answering, the on/off
// switches.

#include "automation/im/im_availability.h"
#include "automation/im/im_close.h"
#include "automation/im/im_switches.h"
#include "automation/im/im_text.h"
#include "automation/im/im_window.h"
#include "automation/im/send_im.h"
#include "automation/im/send_im_window.h"
