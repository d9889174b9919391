#pragma once
// The room's transcript painted into a device context as the double's own room window shows it (see
// transcript_layout.h): white paper, each run in its markup's colour (the room's black where the markup
// gives none) and background, bold, italic and underline from the context's font. The context is an HDC
// passed as a plain pointer, so this header needs no <windows.h>.

#include <vector>

#include "fakeclient/model/client_model.h"

namespace AolAutomation::FakeClient {

// Paints the lines that fit, the newest at the bottom, into the `width` by `height` pixels at the
// context's top left.
void PaintTranscript(void* deviceContext, int width, int height, const std::vector<RoomLine>& lines);

}  // namespace AolAutomation::FakeClient
