/*
 * Looks a clip up by searching the list of names the caller supplied.
 */
#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

bool SilentAudio::hasClip(std::string_view name) const {
    return knownClips.empty() || std::find(knownClips.begin(), knownClips.end(), name) != knownClips.end();
}

}  // namespace engine
