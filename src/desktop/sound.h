#pragma once
// Wave sounds and media files played in the background.

#include <string>

namespace AolAutomation {

// Starts the wave file at `path` and returns at once; no default sound when it cannot be played. A file
// the existence search does not find is not played.
void PlayWave(const std::u16string& path);

// Starts the media file at `path` through the media command `play "path"`, without waiting. The path goes
// inside double quotation marks so that it names that file and nothing else; a path holding a double
// quotation mark, or one the existence search does not find, sends nothing.
void PlayMedia(const std::u16string& path);
// Stops the media file at `path` through the media command `stop "path"`, without waiting; sends nothing
// for a path holding a double quotation mark or one the existence search does not find.
void StopMedia(const std::u16string& path);

}  // namespace AolAutomation
