#pragma once
// The desktop helpers in one include: files and attributes, text boxes and lists saved to files,
// settings files, sound and window slides, and the desktop slot.

#include "desktop/desktop_backend.h"
#include "desktop/desktop_system.h"
#include "desktop/existence_search.h"
#include "desktop/file_attributes.h"
#include "desktop/input_fields.h"
#include "desktop/list_files.h"
#include "desktop/list_items_text.h"
#include "desktop/null_desktop_system.h"
#include "desktop/platform_desktop.h"
#include "desktop/profile_buffer.h"
#include "desktop/settings_files.h"
#include "desktop/sound.h"
#include "desktop/text_box_files.h"
#include "desktop/tracing_desktop_system.h"
#include "desktop/window_slides.h"
