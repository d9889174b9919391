#pragma once
// Instant messages in one include: finding and reading them, sending and answering, the on/off switches.

#include "automation/im/im_availability.h"
#include "automation/im/im_switches.h"
#include "automation/im/im_text.h"
#include "automation/im/im_window.h"
#include "automation/im/send_im.h"
#include "automation/im/send_im_window.h"
