#pragma once
// The client interface in one include: the window-system seam and its slot, the Windows-1252 codec,
// the client's window-tree names, Pause and the bounded wait, the window primitives and the program's
// controls.

#include "client/ansi_text.h"
#include "client/backend.h"
#include "client/client_dialog.h"
#include "client/client_names.h"
#include "client/client_tree.h"
#include "client/memory_controls.h"
#include "client/nth_child.h"
#include "client/null_window_system.h"
#include "client/pause.h"
#include "client/program_controls.h"
#include "client/real_clock.h"
#include "client/round_half_even.h"
#include "client/text_buffer.h"
#include "client/tracing_window_system.h"
#include "client/unique_handle.h"
#include "client/unique_process.h"
#include "client/utf8_text.h"
#include "client/wait.h"
#include "client/win_constants.h"
#include "client/window_handle.h"
#include "client/window_primitives.h"
#include "client/window_system.h"
