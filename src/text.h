#pragma once
// The text toolkit in one include: replace, lines, reversing and the line transforms, the chat-art stylers,
// numbers as text.

#include "text/characters.h"
#include "text/flip_text.h"
#include "text/letter_case.h"
#include "text/line_frame.h"
#include "text/line_transforms.h"
#include "text/lines.h"
#include "text/number_text.h"
#include "text/replace_text.h"
#include "text/styler_tables.h"
#include "text/stylers.h"
#include "text/swap_text.h"
